#pragma once
// Makes the audio manager's asset and listener components known by name.

namespace Tovi {

void RegisterAudioTypes();

}  // namespace Tovi
