#pragma once
// The first-run gift popup of the start-up scene: its claim button credits the gift once, and closing it
// hands back to the start-up, which goes on to the menu scene. Switches itself off at creation.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class WelcomeGiftPage : public platform::Behaviour {
 public:
  static inline platform::Ref<WelcomeGiftPage> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::GameObject> PopUp;     // the panel that drops in
  platform::Ref<platform::GameObject> ClaimBtn;  // carries the claim button
  platform::Ref<platform::Text> Desc;            // the gift text, set by the scene

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void claimBtnClick();
  void Close();
};

}  // namespace game
