#pragma once
// The reward popup: thanks the player for the reward's kind and offers another video.
#include "common/GameTypes.h"
#include "platform/core/Behaviour.h"

namespace game {

class CoinsAddedPopUp : public platform::Behaviour {
 public:
  static inline platform::Ref<CoinsAddedPopUp> instance;

  void Awake() override { instance = this; }
  void Open(int Coins, common::RewardDescType rewardType);
  void Close();
  void WatchVideoClick();
};

}  // namespace game
