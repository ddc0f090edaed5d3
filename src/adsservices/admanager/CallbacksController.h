/*
 * Declares the component that pays reward coins, reached through a shared instance reference that
 * Awake points at the latest awakened object and that is registered with ClassState.
 */
#pragma once
// The one coin sink of every reward.
#include "common/ClassState.h"
#include "common/GameTypes.h"
#include "platform/core/Behaviour.h"

namespace game {

class CallbacksController : public platform::Behaviour {
 public:
  static inline platform::Ref<CallbacksController> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  void Awake() override { instance = this; }
  void AddCoins(int coins, common::RewardDescType rewardDescType, common::RewardType rewardType);
  void VideoRewardCallback(bool isRewarded);
};

}  // namespace game
