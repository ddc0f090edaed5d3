/*
 * Opens the menu scene at start-up, decides page by page when ads, popups and score reports
 * happen, and passes on the results of rewarded videos. Start goes through LoadFirstScene to the
 * OpenMenuScene coroutine, and OnSceneLoaded then hides the loading overlay and may open the menu
 * ad. RunActions handles a page: it asks SlotOn whether the page has ads and schedules ShowAd,
 * which AdDelay and LastAdShownTime hold back. Interstitials and videos each have a list, an index
 * and a step count, moved by Advance, and SetInitialAdIndex must run before either index points at
 * a slot.
 */
#include "adsservices/admanager/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "adsservices/admanager/CallbacksController.h"
#include "adsservices/admanager/ManagerPages.h"
#include "adsservices/bridge/WebViewController.h"
#include "adsservices/buttons/PlayServicesController.h"
#include "adsservices/buttons/SocialBtnsController.h"
#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/Reachability.h"

namespace game {

namespace {

using common::KeyValue;
using platform::Log;

constexpr int kMenuBuildIndex = 1;
// Used when menuAdImg is not there yet as LoadFirstScene runs; with the image present the menu
// opens on the next frame.
constexpr float kMenuWaitSeconds = 8;
constexpr float kSocialRewardDelay = 2;

const std::string kSessionCountKey = "SessionCount";
// The mere presence of this key marks the gift as given, so a different name would offer it again
// to existing players.
const std::string kWelcomeGiftKey = "IsGotWelcomeGift";

std::string PageName(common::PageType p) {
  switch (p) {
    case common::PageType::Menu:
      return "Menu";
    case common::PageType::LvlSelection:
      return "LvlSelection";
    case common::PageType::Upgrade:
      return "Upgrade";
    case common::PageType::InGame:
      return "InGame";
    case common::PageType::LC:
      return "LC";
    case common::PageType::LF:
      return "LF";
    case common::PageType::PreLF:
      return "PreLF";
  }
  // Reached by a value outside the enumerators, which is printed as its number.
  return std::to_string(static_cast<int>(p));
}

// Also turns away -1, the index a rotation keeps while its list is empty.
bool ValidIndex(int index, const std::vector<int>& list) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// 0 marks an empty slot, and other codes outside 1 to 3 are treated as not activated.
bool KnownNetwork(int code) { return code >= 1 && code <= 3; }

// One step of a rotation: moves on past empty (0) slots, at most three steps in all.
void Advance(const std::vector<int>& list, int& index, int& count) {
  // The index stays as it was, so ValidIndex goes on rejecting it. For a filled list the callers
  // set count to 0 first: {0,2,3} from index -1 steps to 0, finds it empty and stops at 1. With
  // {0,0,0} the third step ends the search on an empty slot.
  if (list.empty()) return;
  do {
    ++count;
    ++index;
    if (static_cast<size_t>(index) >= list.size()) index = 0;
  } while (list[static_cast<size_t>(index)] == 0 && count < 3);
}

// A key that was never stored reads as not done.
bool NotDone(const std::string& key) { return KeyValue::GetString(key, common::kFalse) == common::kFalse; }

}  // namespace

// Invoke and CancelInvoke name their methods by string, so ShowAd, RequestAdWithDelay,
// ShowRatePopUp and ShowSharePopUp must be spelled here as they are in those calls.
void AdManager::RegisterMethods(platform::MethodTable& m) {
  m.Add("LoadFirstScene", &AdManager::LoadFirstScene);
  m.Add("GoToPush", &AdManager::GoToPush);
  m.Add("ShowAd", &AdManager::ShowAd);
  m.Add("RequestAd", &AdManager::RequestAd);
  m.Add("RequestAdWithDelay", &AdManager::RequestAdWithDelay);
  m.Add("RequestRewardVideo", &AdManager::RequestRewardVideo);
  m.Add("ShowRatePopUp", &AdManager::ShowRatePopUp);
  m.Add("ShowSharePopUp", &AdManager::ShowSharePopUp);
  m.Add("SubmitScore", &AdManager::SubmitScore);
  m.Add("UnlockAchievements", &AdManager::UnlockAchievements);
  m.Add("ShowLeaderBoards", &AdManager::ShowLeaderBoards);
  m.Add("ShowAchievements", &AdManager::ShowAchievements);
  m.Add("ShowMoreGames", &AdManager::ShowMoreGames);
  m.Add("ShowSocialBtns", &AdManager::ShowSocialBtns);
  m.Add("HideSocialBtns", &AdManager::HideSocialBtns);
  m.Add("ShowLCMoreGames", &AdManager::ShowLCMoreGames);
  m.Add("HideLCMoreGames", &AdManager::HideLCMoreGames);
  m.Add("VideoWatchedSuccessfully", &AdManager::VideoWatchedSuccessfully);
  // Bound to the wrapper that returns nothing, as FacebookShare itself returns a bool.
  m.Add("FacebookShare", &AdManager::FacebookShareFromScene);
  m.Add("ShareIT", &AdManager::ShareIT);
  m.Add("FBLike", &AdManager::FBLike);
  m.Add("InstagramFollow", &AdManager::InstagramFollow);
  m.Add("YoutubeSubscribe", &AdManager::YoutubeSubscribe);
  m.Add("TwitterFollow", &AdManager::TwitterFollow);
  m.Add("ShowToast", &AdManager::ShowToast);
}

// ------------------------------------------------------------------------------------------ start-up

void AdManager::Awake() {
  instance = this;
  // Puts the last ad one full delay in the past: with AdDelay 90 it becomes -90, so the first ad
  // is due at time 0 and need not wait.
  LastAdShownTime = -static_cast<float>(AdDelay);
}

void AdManager::OnEnable() {
  // The handler captures this, so OnDisable has to remove it before the component goes away; a
  // hook of 0 means none is registered.
  scene_hook_ = platform::SceneManager::sceneLoaded().Add(
      [this](const platform::SceneInfo& scene, platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AdManager::OnDisable() {
  if (scene_hook_) platform::SceneManager::sceneLoaded().Remove(scene_hook_);
  scene_hook_ = 0;
}

void AdManager::Start() {
  ShowLoading(true);
  LoadFirstScene();
  // Holds the number of earlier sessions: the first run sees 0 and stores 1.
  SessionCount = KeyValue::GetInt(kSessionCountKey, 0);
  // A stored count at the top of the range stays there rather than wrapping.
  if (SessionCount < std::numeric_limits<std::int32_t>::max())
    KeyValue::SetInt(kSessionCountKey, SessionCount + 1);
  gameObject()->SetName("AdManager");
  SetInitialAdIndex();
}

void AdManager::ShowLoading(bool on) {
  if (Loading) Loading->SetActive(on);
}

// Runs from Start and can be called again by name. When the gift popup opens, the method returns
// with the overlay hidden and no menu scheduled; a later call finds the key stored and goes on to
// the menu.
void AdManager::LoadFirstScene() {
  ShowLoading(false);
  if (!KeyValue::HasKey(kWelcomeGiftKey)) {
    Log::Info("------Give welcome gift");
    // Stored before the popup is tried, so the gift is offered once even if the popup cannot open.
    KeyValue::SetString(kWelcomeGiftKey, common::kTrue);
    if (ManagerPages::Call(ManagerPages::OpenWelcomeGift)) return;
    // Nothing would ever close a popup that is not there: go on to the menu.
    Log::Warning("no welcome-gift popup in the scene; the menu opens without it");
  }
  if (IsMenuLoaded) return;
  Log::Info("------OpenMenuScene");
  ShowLoading(true);
  StartCoroutine(OpenMenuScene(menuAdImg ? 0.0f : kMenuWaitSeconds, false));
}

platform::Coroutine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
  if (waitTime > 0)
    co_await platform::WaitForSeconds{waitTime};
  else
    co_await platform::NextFrame{};
  // Checked again after the wait, because another run of this coroutine may have opened the menu
  // meanwhile; without it the scene would load twice.
  if (IsMenuLoaded) co_return;
  Log::Info(std::string("-------- CallToOpenMenuScene IsFromXml=") + platform::BoolText(IsFromXml));
  platform::SceneManager::LoadScene(kMenuBuildIndex);
  IsMenuLoaded = true;
}

void AdManager::OnSceneLoaded(const platform::SceneInfo& scene, platform::LoadSceneMode) {
  Log::Info("---- OnSceneLoaded " + scene.name + " mode=Single");
  if (scene.buildIndex != kMenuBuildIndex) return;
  ShowLoading(false);
  // The flag is set only when the page really opened, so a menu load without the image leaves the
  // next one free to try. After a success the ad does not open again for this manager.
  if (SlotOn(0) && menuAdImg && !IsMenuAdOpened && ManagerPages::Call(ManagerPages::OpenMenuAd))
    IsMenuAdOpened = true;
}

bool AdManager::isWifi_OR_Data_Availble() {
  platform::NetworkReachability r = platform::Network::internetReachability();
  return r == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         r == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void AdManager::GoToPush() { platform::SceneManager::LoadScene("PushController"); }

// ------------------------------------------------------------------------------- page rules and rotation

bool AdManager::SlotOn(int slot) const {
  // A slot is on when it holds its own number plus one. The default {1,0,0,4,0,6} turns on slots
  // 0, 3 and 5: the menu ad, LC and LF. A slot outside the array is off.
  return slot >= 0 && static_cast<size_t>(slot) < AdInPages.size() &&
         AdInPages[static_cast<size_t>(slot)] == slot + 1;
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  Log::Info("----- RunActions pageType=" + PageName(CurrentPage));
  switch (CurrentPage) {
    case PageType::Menu:
      if (PlayServicesController::instance) PlayServicesController::instance->CheckAutoSignIn();
      // Menu and InGame only request ahead, for the pages that can follow them; the ad itself is
      // shown by the page that owns the slot.
      if (SlotOn(1) || SlotOn(2)) RequestAd();
      RequestRewardVideo();
      break;
    case PageType::LvlSelection:
      if (SlotOn(1)) Invoke("ShowAd", LsAdDelay);
      break;
    case PageType::Upgrade:
      if (SlotOn(2)) Invoke("ShowAd", UpgradeAdDelay);
      break;
    case PageType::InGame:
      if (SlotOn(3) || SlotOn(4) || SlotOn(5)) RequestAd();
      break;
    case PageType::LC:
      // The popup and the ad run on separate timers, so a level can get both; the returned bool is
      // not used here.
      CheckAndDisplayPopUp(LvlNo);
      if (SlotOn(3)) Invoke("ShowAd", LcAdDelay);
      UnlockAchievements(LvlNo);
      // A score of 0 or less is not submitted.
      if (score >= 1) SubmitScore(score);
      break;
    case PageType::LF:
      if (SlotOn(5)) Invoke("ShowAd", LfAdDelay);
      break;
    case PageType::PreLF:
      if (SlotOn(4)) Invoke("ShowAd", PreLfAdDelay);
      break;
  }
}

void AdManager::ShowAd() {
  const int index = AdIndexAtRAdsList;
  const bool valid = ValidIndex(index, RotationAdsList);
  const double now = platform::Runtime::Current().time();
  // With an ad shown at 100 s and AdDelay 90, the next is due at 190 s. A call at 150 s is dropped
  // rather than postponed, and neither the rotation nor the time changes.
  const float due = LastAdShownTime + static_cast<float>(AdDelay);
  Log::Info("------------ Show Ad ----------- AdIndexAtRAdsList=" + std::to_string(index));
  std::string line = "ShowAd time=" + std::to_string(now) + " ReqTime To AdDisplay=" + std::to_string(due) +
                     " :::Adindex=" + std::to_string(index);
  if (valid) line += " :::AdType=" + std::to_string(RotationAdsList[static_cast<size_t>(index)]);
  line += " :::count=" + std::to_string(RotationAdsList.size());
  Log::Info(line);
  if (!valid || now < static_cast<double>(due)) {
    Log::Error("------- Wait for addelay or Ads Not Activated");
    return;
  }
  int code = RotationAdsList[static_cast<size_t>(index)];
  if (KnownNetwork(code))
    Log::Info("----------- Show interstitial of ad network " + std::to_string(code));
  else
    Log::Error("----------- Ads Not Activated");
  // Written for an unknown code too, so such a slot uses up its turn and starts the delay again.
  LastAdShownTime = static_cast<float>(now);
  RotationAdCheckCount = 0;
  setNextInterstitialAdIndex();
}

void AdManager::RequestAd() {
  Log::Info("-------Gameconcontroller RequestAd");
  if (!isWifi_OR_Data_Availble()) return;
  // Leaves at most one delayed request waiting, however many pages ask.
  CancelInvoke("RequestAdWithDelay");
  const double now = platform::Runtime::Current().time();
  const double due = static_cast<double>(LastAdShownTime) + AdDelay;
  if (now < due) {
    // Waits half of the remaining time, so the request comes before the ad is due: at 30 s with 90
    // s due it runs 30 s later, at 60 s. RequestAdWithDelay does not check the delay again.
    Invoke("RequestAdWithDelay", static_cast<float>((due - now) * 0.5));
    return;
  }
  RequestAdWithDelay();
}

void AdManager::RequestAdWithDelay() {
  // Preloading is bookkeeping only: the pages' real interstitials go through the publisher SDK.
  if (ValidIndex(AdIndexAtRAdsList, RotationAdsList))
    Log::Info("------- Request interstitial of ad network " +
              std::to_string(RotationAdsList[static_cast<size_t>(AdIndexAtRAdsList)]));
}

void AdManager::RequestRewardVideo() {}

void AdManager::SetInitialAdIndex() {
  Log::Info("---- SetInitialAdIndex");
  // Starting at -1 makes the first step land on slot 0. Only this method restarts a rotation, so a
  // list replaced later keeps the old index until it runs again.
  AdIndexAtRAdsList = -1;
  AdIndexAtVideoRAdsList = -1;
  RotationAdCheckCount = 0;
  setNextInterstitialAdIndex();
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() {
  Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::setNextVideoAdIndex() {
  Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
  auto listed = [LvlNo](const std::vector<int>& levels) {
    return std::find(levels.begin(), levels.end(), LvlNo) != levels.end();
  };
  // Rating goes first: a level in both lists gets the rate popup until IsRated is stored, and the
  // share popup from then on. Offline, neither is scheduled.
  if (isWifi_OR_Data_Availble() && listed(RatingPopInLevels) && NotDone("IsRated")) {
    Invoke("ShowRatePopUp", PopUpDelayTime);
    return true;
  }
  if (isWifi_OR_Data_Availble() && listed(SharingPopInLevels) && NotDone("IsFBShared")) {
    Invoke("ShowSharePopUp", PopUpDelayTime);
    return true;
  }
  return false;
}

void AdManager::ShowRatePopUp() {
  ManagerPages::Call(ManagerPages::OpenRatePopUp);
}

void AdManager::ShowSharePopUp() {
  ManagerPages::Call(ManagerPages::OpenSharePopUp);
}

void AdManager::SubmitScore(int score) {
  if (PlayServicesController::instance) PlayServicesController::instance->SubmitScoreToLB(score);
}

void AdManager::UnlockAchievements(int LvlNo) {
  if (PlayServicesController::instance) PlayServicesController::instance->Check_UnlockAchievement(LvlNo);
}

void AdManager::ShowLeaderBoards() {
  if (PlayServicesController::instance) PlayServicesController::instance->ShowLeaderBoards();
}

void AdManager::ShowAchievements() {
  if (PlayServicesController::instance) PlayServicesController::instance->ShowAchievements();
}

void AdManager::ShowMoreGames() {
  if (WebViewController::instance) WebViewController::instance->ShowMoreGames();
}

void AdManager::ShowSocialBtns() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Open();
}

void AdManager::HideSocialBtns() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Close();
}

void AdManager::ShowLCMoreGames() {
  ManagerPages::Call(ManagerPages::OpenLCMoreGames);
}

void AdManager::HideLCMoreGames() {
  ManagerPages::Call(ManagerPages::CloseLCMoreGames);
}

// ------------------------------------------------------------------------------------------- rewards

void AdManager::TakeNextVideo() {
  if (!ValidIndex(AdIndexAtVideoRAdsList, RotationVideoAdsList)) return;
  int code = RotationVideoAdsList[static_cast<size_t>(AdIndexAtVideoRAdsList)];
  if (KnownNetwork(code)) Log::Info("----------- Show rewarded video of ad network " + std::to_string(code));
  // The rotation moves on before the video plays, so its outcome has no effect on which network
  // comes next.
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
  if (!PlayRewardedVideo) return;
  platform::Ref<AdManager> self = this;
  PlayRewardedVideo([self](bool rewarded) {
    // The Ref is checked when the report arrives, so a result that comes after the manager is gone
    // is dropped.
    if (AdManager* m = self.get()) m->VideoWatchedSuccessfully(rewarded);
  });
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
  Log::Info("------------ ShowRewardVideo Ad ----------- AdIndexAtVideoRAdsList=" +
            std::to_string(AdIndexAtVideoRAdsList));
  // Set before the video starts, since a player that reports at once reaches
  // VideoWatchedSuccessfully before this method returns.
  VideoRewardCoins = coins;
  VideoRewardType = type;
  TakeNextVideo();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  Log::Info("------------ ShowRewardVideoWithCallback Ad ----------- AdIndexAtVideoRAdsList=" +
            std::to_string(AdIndexAtVideoRAdsList));
  RewardSuccessEvent = std::move(SuccessCallback);
  TakeNextVideo();
}

// A pending callback gets the result, paid or not, and CallbacksController is then left out; it
// hears only of videos started without one.
void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  if (RewardSuccessEvent) {
    // Called from a copy: the callback may replace the pending one while it runs.
    RewardVideoCallback callback = RewardSuccessEvent;
    callback(isRewarded);
    RewardSuccessEvent = nullptr;
    return;
  }
  if (CallbacksController::instance) CallbacksController::instance->VideoRewardCallback(isRewarded);
}

platform::Coroutine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await platform::WaitForSeconds{waitTime};
  // Looked up after the wait, because the controller may have gone in the meantime.
  if (CallbacksController::instance)
    CallbacksController::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

bool AdManager::FacebookShare(int rewardCoins) {
  if (ShareUrl.empty()) {
    // Offline, or before the configuration arrived, there is nothing to share.
    Log::Warning("share: no link to share yet");
    ShowToast(kNoShareLinkToast);
    return false;
  }
  if (!WebViewController::CallHost("FBShare", ShareUrl)) return false;
  // With 0 coins the share still counts as done and nothing is paid. Otherwise the coins follow 2
  // s after the host took the call, without waiting for word that the post was made.
  if (rewardCoins >= 1)
    StartCoroutine(AddCoinsWithDelay(kSocialRewardDelay, rewardCoins, RewardDescType::Sharing));
  return true;
}

void AdManager::ShareIT() {
  // The host receives the reward kind as a number; no coins are added here.
  WebViewController::CallHost("shareIt", static_cast<int>(RewardDescType::Sharing));
}

void AdManager::FBLike(int rewardCoins) {
  // The mark is written but not read here, so every call with at least 1 coin schedules a payment.
  KeyValue::SetString("FacebookUsed", common::kTrue);
  if (rewardCoins >= 1)
    StartCoroutine(AddCoinsWithDelay(kSocialRewardDelay, rewardCoins, RewardDescType::Sharing));
}

void AdManager::InstagramFollow(int rewardCoins) {
  KeyValue::SetString("InstagramUsed", common::kTrue);
  if (rewardCoins >= 1)
    StartCoroutine(AddCoinsWithDelay(kSocialRewardDelay, rewardCoins, RewardDescType::Sharing));
}

void AdManager::YoutubeSubscribe(int) {}
void AdManager::TwitterFollow(int) {}

void AdManager::ShowToast(const std::string& msg) {
  if (WebViewController::instance) WebViewController::instance->ShowToastMsg(msg);
}

}  // namespace game
