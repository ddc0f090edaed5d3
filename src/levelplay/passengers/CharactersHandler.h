#pragma once
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"

namespace game {

class Charactermove;

// The passengers of a level, its children. Coupling starts the current group walking in.
class CharactersHandler : public platform::Behaviour {
 public:
  static inline platform::Ref<CharactersHandler> Obj;
  // The group that boards next; the coupling sets it.
  static inline int CheckCharacterLevel = 0;
  static inline const bool kept_ = common::ClassState::Keep(Obj, CheckCharacterLevel);

  std::vector<platform::Ref<Charactermove>> _Allchars;

  void Awake() override { Obj = this; }
  void Start() override;
  void MoveCharactersIntoBhogie();
};

}  // namespace game
