/*
 * Credits reward coins and reports them to the player. The result of a rewarded video is matched
 * against the reward type held by the ad manager, and the coin case goes through AddCoins, which
 * pays the profile first and then opens the popup through ManagerPages. Type and amount are read
 * when the callback runs, so the manager must hold them by then.
 */
#include "adsservices/admanager/CallbacksController.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/ManagerPages.h"
#include "common/Profile.h"
#include "platform/core/Log.h"

namespace game {

using common::RewardType;

void CallbacksController::AddCoins(int coins, common::RewardDescType rewardDescType, RewardType rewardType) {
  common::Profile::Addcoins(coins);  // Storepage::Addcoins
  // The welcome gift and the watch-again reward show the result on their own pages.
  if (rewardType == RewardType::WelcomeGift || rewardType == RewardType::WatchVideoAgain) return;
  // With no popup wired, Call does nothing here; the coins are already credited.
  ManagerPages::Call(ManagerPages::OpenCoinsAddedPopUp, coins, rewardDescType);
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
