#pragma once
// A launcher of the theme scenes "Theme" + number; no page uses it.
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

class Menu : public platform::Behaviour {
 public:
  std::vector<int> ThemeNumber;  // by level - 1: the theme scene's number

  static void RegisterMethods(platform::MethodTable& m);
  // Writes the level number and loads "Theme" followed by the level's entry of `ThemeNumber`.
  void LoadLevel(int level);
};

}  // namespace game
