#pragma once
// Clips made by code, made once per process and shared: every source that asks for the same recipe gets
// the same clip. Clips never change once made, so sharing one between sources and scenes is safe.
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipCache {
 public:
  // The clip of `recipe` (a key naming everything that decides its samples), made by `make` the first
  // time it is asked for. A recipe whose `make` gave null is asked again next time.
  static AudioClipPtr Get(const std::string& recipe, const std::function<AudioClipPtr()>& make);
  // Clips held, and the bytes of their samples.
  static size_t size();
  static size_t bytes();
  static void Clear();
};

}  // namespace platform
