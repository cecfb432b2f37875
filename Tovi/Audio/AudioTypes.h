#pragma once
// Makes the audio manager's asset and listener components known by name, and gives the close
// buttons the button sound.

namespace Tovi {

void RegisterAudioTypes();

}  // namespace Tovi
