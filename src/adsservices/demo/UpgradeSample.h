#pragma once
// The demo flow's train page: any train goes on to the in-game page.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"

namespace game {

class UpgradeSample : public platform::Behaviour {
 public:
  static inline platform::Ref<UpgradeSample> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::Text> CoinsTxt;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override { instance = this; }
  void Start() override;

  void BackClick();
  void CarClick(int lvlIndex);
  void WatchVideo();
  void AddCoins(int value);
};

}  // namespace game
