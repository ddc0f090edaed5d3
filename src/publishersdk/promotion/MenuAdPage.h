#pragma once
// The main menu's promotion popup: the downloaded image, shown after a delay.
#include "common/ClassState.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class MenuAdPage : public platform::Behaviour {
 public:
  static inline platform::Ref<MenuAdPage> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::Image> MenuAdImg;  // the picture; its button opens the link
  platform::Ref<platform::GameObject> CloseBtn;

  void Awake() override;
  // Shows the popup after the manager's menuAdDelay seconds.
  void Open();
  void showMenuAd();
  void MenuAdClick();
  void Close();
  // Puts the downloaded image on the picture.
  void SetMenuAdTexture();

  static void RegisterMethods(platform::MethodTable& m);
};
