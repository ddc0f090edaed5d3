/*
 * Stands between a failed level and the level-fail popup: Open resets and animates the panel, and
 * Close hides it and opens the fail popup.
 */
#include "adsservices/demo/PreLFPage.h"

#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/LevelFailSample.h"
#include "platform/anim/Tween.h"

namespace game {

void PreLFPage::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &PreLFPage::Open);
  m.Add("Close", &PreLFPage::Close);
  m.Add("WatchVideoBtnClick", &PreLFPage::WatchVideoBtnClick);
}

void PreLFPage::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void PreLFPage::Open() {
  demo::ReportPage(common::PageType::PreLF, 1, 0);
  gameObject()->SetActive(true);
  if (Desc) Desc->SetText("You Crashed");
  if (WatchToContinueBtn) WatchToContinueBtn->SetActive(true);
  demo::DropIn(PopUp.get());
  // The delay lets the 0.4 s drop-in finish first; the button grows from 0.5 s to 1 s after
  // opening.
  if (CloseBtn)
    platform::Tween::ScaleFrom(
        CloseBtn.get(),
        {.x = 0.0f, .y = 0.0f, .time = 0.5f, .delay = 0.5f, .easing = platform::Ease::Spring});
}

void PreLFPage::Close() {
  gameObject()->SetActive(false);
  // Hidden first, so the two popups are not shown together.
  if (LevelFailSample* fail = LevelFailSample::instance.get()) fail->Open();
}

void PreLFPage::WatchVideoBtnClick() { gameObject()->SetActive(false); }

}  // namespace game
