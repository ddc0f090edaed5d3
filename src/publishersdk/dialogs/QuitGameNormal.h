#pragma once
#include "platform/core/GameObject.h"

// The quit dialog.
class QuitGameNormal : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> quitgameObj;

  static platform::Ref<QuitGameNormal> _instance;
  // None while no quit dialog component was created.
  static QuitGameNormal* Instance() { return _instance.get(); }

  void Awake() override;
  void ShowUI();
};
