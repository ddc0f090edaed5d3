#pragma once
#include "platform/core/Runtime.h"

namespace platform {

// Text asset: lines of data shipped with the game.
struct TextAsset {
  std::string text;
};

struct Resources {
  template <class T = Prefab>
  static std::shared_ptr<T> Load(const std::string& path) {
    return Runtime::Current().LoadResource<T>(path);
  }
};

}  // namespace platform
