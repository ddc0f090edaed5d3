/*
 * Runs a menu panel whose widgets slide along y as a group. Start saves their resting places,
 * MenupageClose slides them away and schedules disableitnow, which puts them back and switches the
 * panel off, and MenupageOpen switches it on again and slides them in. The methods that lead to
 * the upgrade and level pages first close this panel, then invoke the target page's own method
 * after the same delay, while settings opens without closing it.
 */
#include "menus/pages/Menupage.h"

#include "adsservices/admanager/AdManager.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Settingspage.h"
#include "menus/pages/Upgradepage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "publishersdk/sdk/KelmoSdk.h"

namespace game {
using namespace platform;

namespace {
void Play(const Ref<AudioSource>& s) {
  if (AudioSource* a = s.get()) a->Play();
}
}  // namespace

void Menupage::RegisterMethods(MethodTable& m) {
  m.Add("ShowUpgradepage", &Menupage::ShowUpgradepage);
  m.Add("ShowLevelSelection", &Menupage::ShowLevelSelection);
  m.Add("ShowSettingsPage", &Menupage::ShowSettingsPage);
  m.Add("Showachievements", &Menupage::Showachievements);
  m.Add("Showleaderboard", &Menupage::Showleaderboard);
  m.Add("Showratingnow", &Menupage::Showratingnow);
  m.Add("MenupageOpen", &Menupage::MenupageOpen);
  m.Add("MenupageClose", &Menupage::MenupageClose);
  m.Add("ButtonSoundNow", &Menupage::ButtonSoundNow);
  m.Add("Playselectionbuttonsound", &Menupage::Playselectionbuttonsound);
  m.Add("disableitnow", &Menupage::disableitnow);
}

void Menupage::Awake() {
  Obj = this;
  Levelselction::Initializedata();
  if (LoadinSet) LoadinSet->SetActive(false);
}

void Menupage::Start() {
  // Filled before ShowUpgradepage can run below, because closing moves the widgets and
  // disableitnow relies on these places. A null widget keeps a zero entry, so both lists stay
  // aligned by index.
  ypos.assign(Allobjs.size(), Vector3{});
  for (size_t i = 0; i < Allobjs.size(); ++i)
    if (GameObject* w = Allobjs[i].get()) ypos[i] = w->transform()->localPosition();
  if (Settingspage::isMute) SetSourcesMute(true);
  Play(Bgsound);
  // On the first start the flag is false, so the menu stays and the flag becomes true; with it
  // set, a later start goes straight to the upgrade page.
  if (IsUpgradeshown) {
    ShowUpgradepage();
  } else {
    IsUpgradeshown = true;
  }
  Application::UnloadUnusedAssets();
  if (AdManager* ads = AdManager::instance.get())
    ads->RunActions(common::PageType::Menu, Levelselction::AssignTimerIndexvalue + 1, 0);
}

void Menupage::Update() {
  if (Input::GetKeyDown(KeyCode::UpArrow)) MenupageOpen();
  if (Input::GetKeyDown(KeyCode::DownArrow)) MenupageClose();
}

void Menupage::SetSourcesMute(bool mute) {
  for (const Ref<AudioSource>* s :
       {&Buttonsound, &Bgsound, &Selectionbuttonsound, &Trainpassound1, &Trainpasssound2})
    if (AudioSource* a = s->get()) a->SetMute(mute);
}

void Menupage::ShowUpgradepage() {
  MenupageClose();
  if (Upgradepage)
    if (auto* page = Upgradepage->GetComponent<game::Upgradepage>()) page->Invoke("ShowUpgradepage", kSlide);
  ButtonSoundNow();
}

void Menupage::ShowLevelSelection() {
  MenupageClose();
  if (Levelselection)
    if (auto* page = Levelselection->GetComponent<Levelselction>())
      page->Invoke("ShowLevelSelection", kSlide);
  ButtonSoundNow();
}

void Menupage::ShowSettingsPage() {
  if (KelmoSdk* sdk = KelmoSdk::Instance()) sdk->ShowInterstitial();
  if (Settingspage* s = _Settingspageref.get()) s->ShowSettingsPage();
  ButtonSoundNow();
}

void Menupage::Showachievements() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowAchievements();
}

void Menupage::Showleaderboard() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowLeaderBoards();
}

void Menupage::Showratingnow() {}

void Menupage::MenupageOpen() {
  gameObject()->SetActive(true);
  for (auto& w : Allobjs)
    if (w) Tween::MoveFrom(w.get(), {.y = kOffscreenY, .time = kSlide, .local = true});
  MusicTrigger("Increasesound");
}

void Menupage::MenupageClose() {
  for (auto& w : Allobjs)
    if (w) Tween::MoveTo(w.get(), {.y = -kOffscreenY, .time = kSlide, .local = true});
  // The wait equals the slide time, so the widgets are reset and the panel switched off as the
  // slide ends.
  Invoke("disableitnow", kSlide);
  MusicTrigger("Decreasesound");
}

void Menupage::disableitnow() {
  // Both bounds matter: ypos is empty until Start has run, and then no widget is moved.
  for (size_t i = 0; i < ypos.size() && i < Allobjs.size(); ++i)
    if (GameObject* w = Allobjs[i].get()) w->transform()->SetLocalPosition(ypos[i]);
  gameObject()->SetActive(false);
}

void Menupage::ButtonSoundNow() { Play(Buttonsound); }

void Menupage::Playselectionbuttonsound() { Play(Selectionbuttonsound); }

// Fires a trigger on the Animator beside the music source; without a source or Animator nothing
// happens.
void Menupage::MusicTrigger(const char* trigger) {
  if (AudioSource* music = Bgsound.get())
    if (auto* anim = music->gameObject()->GetComponent<Animator>()) anim->SetTrigger(trigger);
}

}  // namespace game
