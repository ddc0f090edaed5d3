#pragma once
// A label of the demo scenes that shows how many times the app has started.
#include "platform/core/Behaviour.h"

namespace game {

class Session_N_PageNav_CountDisplay : public platform::Behaviour {
 public:
  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void SetNavigationCountDisplay();
};

}  // namespace game
