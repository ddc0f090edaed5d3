/*
 * Slides a settings panel in and out along x and flips the shared mute flag. ShowSettingsPage
 * activates and animates it, and ShowMenu slides it out and schedules Disableit. Mutenow updates
 * the two faces, then passes the new state to the menu's audio sources.
 */
#include "menus/pages/Settingspage.h"

#include "menus/pages/Menupage.h"
#include "platform/anim/Tween.h"

namespace game {
using namespace platform;

void Settingspage::RegisterMethods(MethodTable& m) {
  m.Add("ShowSettingsPage", &Settingspage::ShowSettingsPage);
  m.Add("ShowMenu", &Settingspage::ShowMenu);
  m.Add("Mutenow", &Settingspage::Mutenow);
  m.Add("Subscribenow", &Settingspage::Subscribenow);
  m.Add("Disableit", &Settingspage::Disableit);
}

void Settingspage::Awake() { gameObject()->SetActive(false); }

void Settingspage::ShowSettingsPage() {
  gameObject()->SetActive(true);
  Tween::MoveFrom(gameObject(), {.x = kOffscreenX, .time = kSlide, .local = true});
  RefreshFaces();
}

void Settingspage::ShowMenu() {
  Tween::MoveTo(gameObject(), {.x = kOffscreenX, .time = kSlide, .local = true});
  Invoke("Disableit", kSlide);
  if (Menupage* m = _Menupage.get()) m->ButtonSoundNow();
}

void Settingspage::Disableit() {
  // Back at the local origin before hiding, so the next MoveFrom ends at the centre rather than at
  // x 1500.
  transform()->SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(false);
}

void Settingspage::RefreshFaces() {
  if (Mutetex) Mutetex->SetActive(!isMute);
  if (Unmutetex) Unmutetex->SetActive(isMute);
}

void Settingspage::Mutenow() {
  isMute = !isMute;
  RefreshFaces();
  if (Menupage* m = _Menupage.get()) {
    m->SetSourcesMute(isMute);
    m->ButtonSoundNow();
  }
}

void Settingspage::Subscribenow() {}

}  // namespace game
