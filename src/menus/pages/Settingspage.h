#pragma once
// The settings panel with the process-wide mute switch, which the level scenes read when they start.
#include "common/HandOver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class Menupage;

class Settingspage : public platform::Behaviour {
 public:
  // Never stored: every start of the application begins with sound.
  static inline bool& isMute = common::HandOver::isMute;
  static constexpr float kSlide = 0.15f;
  static constexpr float kOffscreenX = 1500;

  platform::Ref<Menupage> _Menupage;
  platform::Ref<platform::GameObject> Mutetex;    // shown while sound is on
  platform::Ref<platform::GameObject> Unmutetex;  // shown while muted

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void ShowSettingsPage();
  void ShowMenu();
  void Mutenow();
  void Subscribenow();
  void Disableit();

 private:
  void RefreshFaces();
};

}  // namespace game
