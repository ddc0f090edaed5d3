#pragma once
#include "platform/core/GameObject.h"

// Dims the screen while any of the three promotion panels is up (by its own flag).
class PanelMask : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> popad, moreGame, quitGame;
  platform::Ref<platform::GameObject> mask;

  void Update() override;
};
