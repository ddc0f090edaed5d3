#pragma once
#include "platform/core/Behaviour.h"

// Sits in a scene and answers the Back key by asking the facade for the quit dialog; also offers rate
// and more-games buttons.
class RateMoreGame : public platform::Behaviour {
 public:
  void OnQuit();
  void RateUs();
  void OpenMoreGame();

  static void RegisterMethods(platform::MethodTable& m);
  void Update() override;
};
