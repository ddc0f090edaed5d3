#pragma once
// Sits on a rate button of the menus: the button stays usable until the player has rated, and greys
// out as soon as the rate popup reports a rating.
#include "platform/core/Behaviour.h"

namespace game {

class RateBtnHandler : public platform::Behaviour {
 public:
  static void RegisterMethods(platform::MethodTable& m);
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void RateClicked();
  void SuccessCallBack();
  void FailCallBack();

 private:
  int subscription_ = 0;
};

}  // namespace game
