#pragma once
// Sound output through SDL's audio device: mixes the voices the audio system submits.
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"

namespace platform {

// Opens the default device (stereo float). Null with a reason when there is none.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::string* error);

}  // namespace platform
