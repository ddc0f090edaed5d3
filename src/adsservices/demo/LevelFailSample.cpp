/*
 * Opens from the pre-fail popup's Close, then leaves by loading a scene: the active one again for
 * retry, which keeps the demo level, or the demo menu.
 */
#include "adsservices/demo/LevelFailSample.h"

#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/InGameSample.h"
#include "platform/core/SceneManager.h"

namespace game {

void LevelFailSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &LevelFailSample::Open);
  m.Add("Close", &LevelFailSample::Close);
  m.Add("RetryBtnClick", &LevelFailSample::RetryBtnClick);
}

void LevelFailSample::Awake() {
  // Set before the object is switched off, so the pre-fail popup can still find it.
  instance = this;
  gameObject()->SetActive(false);
}

void LevelFailSample::Open() {
  gameObject()->SetActive(true);
  demo::DropIn(PopUp.get());
  demo::ReportPage(common::PageType::LF, InGameSample::CurrentLvl, 0);
}

void LevelFailSample::Close() { platform::SceneManager::LoadScene(demo::kMenuScene); }

void LevelFailSample::RetryBtnClick() {
  platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

}  // namespace game
