#pragma once
// The demo level-fail popup: retry or back to the demo menu.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelFailSample : public platform::Behaviour {
 public:
  static inline platform::Ref<LevelFailSample> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::GameObject> PopUp;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void Close();
  void RetryBtnClick();
};

}  // namespace game
