#pragma once
// The scene that the Home buttons go back to, by name.
inline constexpr const char* kHomeSceneName = "MHome";
