#pragma once
// The main menu's promotion popup: the downloaded image, shown after a delay.
#include "platform/core/Behaviour.h"

class MenuAdPage : public platform::Behaviour {
 public:
  static inline platform::Ref<MenuAdPage> instance;

  void Awake() override { instance = this; }
  void Open();
  void showMenuAd();
  void MenuAdClick();
  void Close();
  void SetMenuAdTexture();
};
