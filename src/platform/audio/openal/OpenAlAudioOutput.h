#pragma once
// Sound output through OpenAL Soft: each voice is an OpenAL source, placed where the audio system puts it
// relative to the listener, so the device pans it; the gain the audio system computed is applied as is.
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"

namespace platform {

// Opens the default device. Null with a one-line reason when there is none; the sound libraries' own
// messages are kept off the terminal.
std::unique_ptr<AudioOutput> OpenOpenAlAudioOutput(std::string* error);

}  // namespace platform
