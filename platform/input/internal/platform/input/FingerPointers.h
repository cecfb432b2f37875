#pragma once
// Fingers as pointers: a finger that touches down takes the smallest pointer id that no other
// finger holds and keeps it until it lifts, so two fingers never share a pointer.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace platform {

class FingerPointers {
public:
    // A finger already down keeps its id.
    int Down(std::int64_t touchDevice, std::int64_t finger);
    // The id of a finger that is down; nullopt for one that is not.
    std::optional<int> Held(std::int64_t touchDevice, std::int64_t finger) const;
    // Frees the finger's id; nullopt for a finger that is not down.
    std::optional<int> Up(std::int64_t touchDevice, std::int64_t finger);

private:
    std::map<std::pair<std::int64_t, std::int64_t>, int> ids_;
};

}  // namespace platform
