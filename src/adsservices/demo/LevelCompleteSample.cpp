/*
 * Shows a hidden popup when the in-game page calls Open, reports the page and leads on by loading
 * a scene. Awake must have run before the popup can be opened, since that is where the instance is
 * set. Retry and next both reload the active scene and differ only in the demo level, which
 * outlives the load because it is static.
 */
#include "adsservices/demo/LevelCompleteSample.h"

#include <climits>
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/InGameSample.h"
#include "platform/core/SceneManager.h"

namespace game {

void LevelCompleteSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &LevelCompleteSample::Open);
  m.Add("Close", &LevelCompleteSample::Close);
  m.Add("RetryBtnClick", &LevelCompleteSample::RetryBtnClick);
  m.Add("NextBtnClick", &LevelCompleteSample::NextBtnClick);
  m.Add("WatchVideoDoubleReward", &LevelCompleteSample::WatchVideoDoubleReward);
}

void LevelCompleteSample::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void LevelCompleteSample::ShowCoins() {
  if (CoinsTxt) CoinsTxt->SetText(std::to_string(LvlCompleteCoins));
}

void LevelCompleteSample::Open() {
  gameObject()->SetActive(true);
  ShowCoins();
  demo::DropIn(PopUp.get());
  demo::ReportPage(common::PageType::LC, InGameSample::CurrentLvl, score);
}

void LevelCompleteSample::Close() { platform::SceneManager::LoadScene(demo::kMenuScene); }

void LevelCompleteSample::RetryBtnClick() {
  platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void LevelCompleteSample::NextBtnClick() {
  // Raised before the load, as the reloaded page reads the level in Start; at INT_MAX it stays
  // put.
  if (InGameSample::CurrentLvl < INT_MAX) ++InGameSample::CurrentLvl;
  platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void LevelCompleteSample::WatchVideoDoubleReward() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  // A retry or next may have replaced the popup by the time the video answers.
  platform::Ref<LevelCompleteSample> self(this);
  ads->ShowRewardVideoWithCallback([self](bool isRewarded) {
    if (LevelCompleteSample* page = self.get()) page->DoubleRewardCallback(isRewarded);
  });
}

void LevelCompleteSample::DoubleRewardCallback(bool isRewarded) {
  if (!isRewarded) return;
  // Checked before multiplying so that int cannot overflow: 1000 gives 2000, while 1073741824
  // gives INT_MAX.
  LvlCompleteCoins = LvlCompleteCoins > INT_MAX / 2 ? INT_MAX : LvlCompleteCoins * 2;
  ShowCoins();
}

}  // namespace game
