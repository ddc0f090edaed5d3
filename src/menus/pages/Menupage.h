#pragma once
// The main menu panel of the menu scene: makes sure the profile exists, decides whether the scene opens
// on the main menu or on the train page, reports itself to the ad manager, slides its widgets in and out,
// opens the other pages after short delays and owns the menu's sounds.
#include <vector>

#include "common/ClassState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace game {

class Settingspage;

class Menupage : public platform::Behaviour {
 public:
  static inline platform::Ref<Menupage> Obj;
  // The menu scene has started once in this process: every later start is a return from a level.
  static inline bool IsUpgradeshown = false;
  static inline const bool kept_ = common::ClassState::Keep(Obj, IsUpgradeshown);

  static constexpr float kSlide = 0.25f;
  static constexpr float kOffscreenY = 1000;

  platform::Ref<platform::GameObject> Upgradepage;     // the train page panel
  platform::Ref<platform::GameObject> LoadinSet;       // the loading overlay
  platform::Ref<platform::GameObject> Levelselection;  // the level page panel
  platform::Ref<Settingspage> _Settingspageref;
  platform::Ref<platform::AudioSource> Buttonsound, Bgsound, Selectionbuttonsound, Trainpassound1,
      Trainpasssound2;
  std::vector<platform::Ref<platform::GameObject>> Allobjs;  // the widgets that slide
  std::vector<platform::Vector3> ypos;                       // their local places, saved at start

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowUpgradepage();
  void ShowLevelSelection();
  void ShowSettingsPage();
  void Showachievements();
  void Showleaderboard();
  void Showratingnow();
  void MenupageOpen();
  void MenupageClose();
  void ButtonSoundNow();
  void Playselectionbuttonsound();
  void disableitnow();
  // Mutes or unmutes the five sources of the menu.
  void SetSourcesMute(bool mute);

 private:
  void MusicTrigger(const char* trigger);
};

}  // namespace game
