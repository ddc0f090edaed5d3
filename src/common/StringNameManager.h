#pragma once
// The data asset naming the scene that every level from 2 on loads.
#include <string>

namespace game {

struct StringNameManager {
  std::string LevelName;
};

}  // namespace game
