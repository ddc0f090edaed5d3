#pragma once
// The answer to the Back key in the menu scene: the host's own handling while the device is online or a
// host view is up, otherwise an exit popup with Yes and No.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class ExitPopUp : public platform::Behaviour {
 public:
  static inline platform::Ref<ExitPopUp> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);
  static constexpr float kDrop = 0.4f;
  static constexpr float kDropFromY = 1000;
  static constexpr float kButtonGrow = 0.5f;
  static constexpr float kYesDelay = 0.4f, kNoDelay = 0.5f;

  platform::Ref<platform::GameObject> ExitInNoNet;  // the popup's root
  platform::Ref<platform::GameObject> PopUp;        // the panel that drops in
  platform::Ref<platform::GameObject> YesBtn, NoBtn;
  bool isNativeExtiOpened = false;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Update() override;

  void YesClick();
  void NoClick();

 private:
  void Open();
  void Close();
};

}  // namespace game
