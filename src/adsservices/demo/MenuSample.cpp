/*
 * Sends menu clicks on to the ad manager, the Facebook controller or the scene loader, and shows
 * the demo coin count. The manager and the controller are looked up at the click, so a button
 * whose service is absent does nothing. WatchVideo takes the longer path: it hands over a
 * callback, and VideoCallback later pays the coins, redraws the label and opens the coins-added
 * popup.
 */
#include "adsservices/demo/MenuSample.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/buttons/FacebookController.h"
#include "adsservices/demo/DemoKit.h"
#include "adsservices/admanager/ManagerPages.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace game {

void MenuSample::RegisterMethods(platform::MethodTable& m) {
  m.Add("PlayClick", &MenuSample::PlayClick);
  m.Add("WatchVideo", &MenuSample::WatchVideo);
  m.Add("LBClick", &MenuSample::LBClick);
  m.Add("ACHClick", &MenuSample::ACHClick);
  m.Add("MoreGamesClick", &MenuSample::MoreGamesClick);
  m.Add("SubmitScore", &MenuSample::SubmitScore);
  m.Add("ShowAd", &MenuSample::ShowAd);
  m.Add("ShowRewardVideoAd", &MenuSample::ShowRewardVideoAd);
  m.Add("FBLoginClick", &MenuSample::FBLoginClick);
  m.Add("FBShareClick", &MenuSample::FBShareClick);
  // Registered with empty bodies, so buttons bound to these names still find a method.
  m.Add("ValidateIntegrationClick", &MenuSample::ValidateIntegrationClick);
  m.Add("LoadInterstitialClick", &MenuSample::LoadInterstitialClick);
  m.Add("ShowInterstitialClick", &MenuSample::ShowInterstitialClick);
  m.Add("ShowRewardedVideoClick", &MenuSample::ShowRewardedVideoClick);
}

void MenuSample::Start() {
  demo::ShowMyCoins(CoinsTxt.get());
  demo::ReportPage(common::PageType::Menu, 1, 0);
}

void MenuSample::PlayClick() {
  platform::Log::Info("PlayClick");
  platform::SceneManager::LoadScene(demo::kLevelSelectionScene);
}

void MenuSample::WatchVideo() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  // The page may be gone (another scene) by the time the video answers.
  platform::Ref<MenuSample> self(this);
  // The lambda holds a Ref and not the bare this, so an answer after the page has gone is dropped
  // and pays nothing.
  ads->ShowRewardVideoWithCallback([self](bool isRewarded) {
    if (MenuSample* page = self.get()) page->VideoCallback(isRewarded);
  });
}

void MenuSample::VideoCallback(bool isRewarded) {
  // An unrewarded answer leaves the count, the label and the popup alone.
  if (!isRewarded) return;
  // Paid before the label is drawn, because ShowMyCoins reads the stored count: 100 becomes 1100.
  demo::AddMyCoins(kVideoReward);
  demo::ShowMyCoins(CoinsTxt.get());
  ManagerPages::Call(ManagerPages::OpenCoinsAddedPopUp, kVideoReward, common::RewardDescType::WatchVideo);
}

void MenuSample::LBClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowLeaderBoards();
}

void MenuSample::ACHClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowAchievements();
}

void MenuSample::MoreGamesClick() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowMoreGames();
}

void MenuSample::SubmitScore() {
  if (AdManager* ads = AdManager::instance.get()) ads->SubmitScore(1000);
}

void MenuSample::ShowAd() {
  if (AdManager* ads = AdManager::instance.get()) ads->ShowAd();
}

void MenuSample::ShowRewardVideoAd() {
  // Unlike WatchVideo, this passes the amount and reward type to the manager and gets no answer
  // here.
  if (AdManager* ads = AdManager::instance.get()) ads->ShowRewardVideo(1000, common::RewardType::Coins);
}

void MenuSample::FBLoginClick() {
  if (FacebookController* fb = FacebookController::instance.get()) fb->FBLogIn();
}

void MenuSample::FBShareClick() {
  if (FacebookController* fb = FacebookController::instance.get()) fb->FBShare();
}

}  // namespace game
