#pragma once
// Makes the audio component and asset types known by name for scene and resource files.
namespace platform {

void RegisterAudioTypes();

}  // namespace platform
