#include "adsservices/admanager/CallbacksController.h"

#include "adsservices/admanager/AdManager.h"
#include "menus/pages/Storepage.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "platform/core/Log.h"

namespace game {

using common::RewardType;

void CallbacksController::AddCoins(int coins, common::RewardDescType rewardDescType, RewardType rewardType) {
  Storepage::Addcoins(coins);
  // The welcome gift and the watch-again reward show the result on their own pages.
  if (rewardType == RewardType::WelcomeGift || rewardType == RewardType::WatchVideoAgain) return;
  if (CoinsAddedPopUp::instance) CoinsAddedPopUp::instance->Open(coins, rewardDescType);
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
  if (!isRewarded || !AdManager::instance) return;
  AdManager& m = *AdManager::instance;
  switch (m.VideoRewardType) {
    case RewardType::Coins:
      platform::Log::Info("------ Give coins as reward");
      AddCoins(m.VideoRewardCoins, common::RewardDescType::WatchVideo, RewardType::Coins);
      break;
    case RewardType::DoubleCoins:
      platform::Log::Info("----- Give Double coins as reward");
      break;
    case RewardType::Resume:
      platform::Log::Info("----- Resume Game play");
      break;
    case RewardType::WelcomeGift:
    case RewardType::WatchVideoAgain:
      break;
  }
}

}  // namespace game
