#pragma once
// The first-run gift popup.
#include "platform/core/Behaviour.h"

namespace game {

class WelcomeGiftPage : public platform::Behaviour {
 public:
  static inline platform::Ref<WelcomeGiftPage> instance;

  void Awake() override { instance = this; }
  void Open();
  void claimBtnClick();
  void Close();
};

}  // namespace game
