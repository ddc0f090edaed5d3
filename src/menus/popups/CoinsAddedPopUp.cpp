/*
 * Fills and animates a reward popup, and pays for a further video watched from it. Open sets both
 * texts and starts the panel and close-button tweens. WatchVideoClick hands the ad manager a
 * callback that leads to the static WatchVideoCompleted, which credits coins through
 * CallbacksController, closes the popup if it still exists and then shows a toast.
 */
#include "menus/popups/CoinsAddedPopUp.h"

#include <exception>
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"

namespace game {
using common::RewardDescType;
using common::RewardType;
using platform::Ease;
using platform::Tween;

namespace {

// Null: the kind has no line of its own and the previous one stays.
const char* ThankYouLine(RewardDescType kind) {
  switch (kind) {
    case RewardDescType::WatchVideo:
      return "Thank you for Watching!";
    case RewardDescType::Sharing:
      return "Thank you for Sharing!";
    case RewardDescType::Rating:
      return "Thank you for Rating!";
    case RewardDescType::Notification:
    case RewardDescType::Other:
      // Unlike null, an empty string makes Open blank the line, so no earlier thanks remain.
      return "";
    default:
      return nullptr;
  }
}

}  // namespace

void CoinsAddedPopUp::RegisterMethods(platform::MethodTable& m) {
  m.Add("Close", &CoinsAddedPopUp::Close);
  m.Add("WatchVideoClick", &CoinsAddedPopUp::WatchVideoClick);
}

void CoinsAddedPopUp::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
  gameObject()->SetActive(true);
  if (Desc) {
    if (const char* line = ThankYouLine(rewardType)) Desc->SetText(line);
  }
  if (RewardDesc) RewardDesc->SetText("Your reward " + std::to_string(Coins) + " Coins");
  if (PopUp) {
    // The slide ends wherever the panel stands when it starts, so an interrupted earlier drop must
    // not leave it off centre.
    PopUp->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(PopUp.get(), {.y = 1000, .time = 0.4f, .easing = Ease::Spring, .local = true});
  }
  if (CloseBtn) {
    // Reopening can interrupt the previous pop-in. Stopping it and restoring full scale gives
    // ScaleFrom its end value; the button then waits 2.5 s and is full size at about 3 s.
    Tween::Stop(CloseBtn.get());
    CloseBtn->transform()->SetLocalScale({1, 1, 1});
    Tween::ScaleFrom(CloseBtn.get(), {.x = 0, .y = 0, .time = 0.5f, .delay = 2.5f, .easing = Ease::Spring});
  }
}

void CoinsAddedPopUp::Close() { gameObject()->SetActive(false); }

void CoinsAddedPopUp::WatchVideoClick() {
  AdManager* ad = AdManager::instance.get();
  if (!ad) return;
  // The popup may be gone by the time the video ends; the reward is paid all the same.
  platform::Ref<CoinsAddedPopUp> self(this);
  ad->ShowRewardVideoWithCallback([self](bool rewarded) { WatchVideoCompleted(self.get(), rewarded); });
}

void CoinsAddedPopUp::WatchVideoCompleted(CoinsAddedPopUp* popup, bool rewarded) {
  // An unrewarded video pays nothing and leaves the popup open.
  if (!rewarded) return;
  AdManager* ad = AdManager::instance.get();
  if (!ad) return;
  const int coins = ad->RewardToWatchAnotherVideo;
  if (CallbacksController* sink = CallbacksController::instance.get())
    sink->AddCoins(coins, RewardDescType::WatchVideo, RewardType::WatchVideoAgain);
  else
    platform::Log::Warning("CoinsAddedPopUp: no CallbacksController; watch-again reward not credited");
  if (popup) popup->Close();
  // The toast comes last: a host that fails to show it costs only the toast.
  try {
    ad->ShowToast(std::to_string(coins) + " Coins added successfully");
  } catch (const std::exception& e) {
    platform::Log::Warning(std::string("CoinsAddedPopUp: toast failed: ") + e.what());
  }
}

}  // namespace game
