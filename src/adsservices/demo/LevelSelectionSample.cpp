/*
 * Passes the chosen level to the later pages through a static field, then loads the upgrade scene,
 * and keeps the coin label in step with the stored count.
 */
#include "adsservices/demo/LevelSelectionSample.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/InGameSample.h"
#include "platform/core/SceneManager.h"

namespace game {

void LevelSelectionSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("BackClick", &LevelSelectionSample::BackClick);
  m.Add("LevelClick", &LevelSelectionSample::LevelClick);
  m.Add("WatchVideo", &LevelSelectionSample::WatchVideo);
  m.Add("AddCoins", &LevelSelectionSample::AddCoins);
}

void LevelSelectionSample::Start() {
  demo::ShowMyCoins(CoinsTxt.get());
  demo::ReportPage(common::PageType::LvlSelection, 1, 0);
}

void LevelSelectionSample::BackClick() { platform::SceneManager::LoadScene(demo::kMenuScene); }

void LevelSelectionSample::LevelClick(int LvlIndex) {
  // Stored before the scene changes; being static, it is still there when the in-game page reads
  // it after the upgrade page.
  InGameSample::CurrentLvl = LvlIndex;
  platform::SceneManager::LoadScene(demo::kUpgradeScene);
}

void LevelSelectionSample::WatchVideo() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowRewardVideo(1000, common::RewardType::Coins);
}

void LevelSelectionSample::AddCoins(int value) {
  demo::AddMyCoins(value);
  // The label holds plain text, so it is redrawn after each change.
  demo::ShowMyCoins(CoinsTxt.get());
}

}  // namespace game
