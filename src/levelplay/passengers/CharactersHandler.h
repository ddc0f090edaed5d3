#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The passengers of a level. Coupling starts the group-1 passengers walking in.
class CharactersHandler : public platform::Behaviour {
 public:
  static inline platform::Ref<CharactersHandler> Obj;
  static inline int CheckCharacterLevel = 0;

  void Awake() override { Obj = this; }
  // Starts the passengers of the current group walking in.
  void MoveCharactersIntoBhogie() {}
};

}  // namespace game
