/*
 * Holds both end buttons locked at the start of the level, then sends the player to the
 * level-complete popup or the pre-fail popup, each reached through its static instance.
 */
#include "adsservices/demo/InGameSample.h"

#include <string>

#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/LevelCompleteSample.h"
#include "adsservices/demo/PreLFPage.h"

namespace game {

void InGameSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("EnableBtns", &InGameSample::EnableBtns);
  m.Add("LCClick", &InGameSample::LCClick);
  m.Add("LFClick", &InGameSample::LFClick);
}

void InGameSample::Awake() {
  // Locked in Awake, so the buttons are already off when Start sets the timer.
  if (LCBtn) LCBtn->SetInteractable(false);
  if (LFBtn) LFBtn->SetInteractable(false);
}

void InGameSample::Start() {
  if (LvlNo) LvlNo->SetText("Level" + std::to_string(CurrentLvl));
  demo::ReportPage(common::PageType::InGame, CurrentLvl, 0);
  // The text must match a name added in RegisterMethods.
  Invoke("EnableBtns", 3.0f);
}

void InGameSample::EnableBtns() {
  if (LCBtn) LCBtn->SetInteractable(true);
  if (LFBtn) LFBtn->SetInteractable(true);
}

void InGameSample::LCClick() {
  if (LevelCompleteSample* page = LevelCompleteSample::instance.get()) page->Open();
}

void InGameSample::LFClick() {
  if (PreLFPage* page = PreLFPage::instance.get()) page->Open();
}

}  // namespace game
