#pragma once
// The demo level-complete popup: a coin figure that a rewarded video doubles, and retry, next and close.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class LevelCompleteSample : public platform::Behaviour {
 public:
  static inline platform::Ref<LevelCompleteSample> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::Text> CoinsTxt;
  platform::Ref<platform::GameObject> PopUp;
  // Reported with the page.
  int score = 1000;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void Open();
  void Close();
  void RetryBtnClick();
  void NextBtnClick();
  void WatchVideoDoubleReward();
  // The one-shot answer to WatchVideoDoubleReward's video.
  void DoubleRewardCallback(bool isRewarded);

  int lvlCompleteCoins() const { return LvlCompleteCoins; }

 private:
  void ShowCoins();
  int LvlCompleteCoins = 1000;
};

}  // namespace game
