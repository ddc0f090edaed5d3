#pragma once
// The demo flow's level: shows the demo level and, 3 s after it starts, lets the player end it either way.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

class InGameSample : public platform::Behaviour {
 public:
  // The demo level, for the whole process.
  static inline int CurrentLvl = 0;
  static inline const bool kept_ = common::ClassState::Keep(CurrentLvl);

  platform::Ref<platform::Text> LvlNo;
  platform::Ref<platform::Button> LCBtn, LFBtn;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;

  void EnableBtns();
  void LCClick();
  void LFClick();
};

}  // namespace game
