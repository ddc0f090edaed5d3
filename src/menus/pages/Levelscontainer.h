#pragma once
// In a level scene: switches on the content object of the level being played. Each entry is named with
// five characters followed by its decimal level number ("Level12").
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class Levelscontainer : public platform::Behaviour {
 public:
  static constexpr size_t kNamePrefix = 5;
  std::vector<platform::Ref<platform::GameObject>> Alllevels;  // all inactive in the scene

  void Awake() override;
  // The level number in an entry's name; -1 when the rest of the name is not a plain decimal number.
  static int LevelOf(const std::string& name);
};

}  // namespace game
