#pragma once
#include "platform/core/GameObject.h"

// The quit dialog: a persistent singleton that shows or hides one dialog object, whose buttons rate the
// app, open the developer page or quit.
class QuitGameNormal : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> quitgameObj;

  static platform::Ref<QuitGameNormal> _instance;
  // None while no quit dialog component was created.
  static QuitGameNormal* Instance() { return _instance.get(); }

  void ShowUI();
  void UnShowUI();
  void RateApp();
  void MoreGame();
  void QuitGame();

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;
};
