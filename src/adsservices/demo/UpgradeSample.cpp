/*
 * Sits between level selection and the in-game scene, showing the demo coin count and leaving the
 * chosen level as it is.
 */
#include "adsservices/demo/UpgradeSample.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/demo/DemoKit.h"
#include "platform/core/SceneManager.h"

namespace game {

void UpgradeSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("BackClick", &UpgradeSample::BackClick);
  m.Add("CarClick", &UpgradeSample::CarClick);
  m.Add("WatchVideo", &UpgradeSample::WatchVideo);
  m.Add("AddCoins", &UpgradeSample::AddCoins);
}

void UpgradeSample::Start() {
  demo::ShowMyCoins(CoinsTxt.get());
  demo::ReportPage(common::PageType::Upgrade, 1, 0);
}

void UpgradeSample::BackClick() { platform::SceneManager::LoadScene(demo::kLevelSelectionScene); }

// The index is taken but not used; the level was already set on the selection page.
void UpgradeSample::CarClick(int) { platform::SceneManager::LoadScene(demo::kInGameScene); }

void UpgradeSample::WatchVideo() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowRewardVideo(1000, common::RewardType::Coins);
}

void UpgradeSample::AddCoins(int value) {
  demo::AddMyCoins(value);
  // Read back from the store, so the label shows the clamped count.
  demo::ShowMyCoins(CoinsTxt.get());
}

}  // namespace game
