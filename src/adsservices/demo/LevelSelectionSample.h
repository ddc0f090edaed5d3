#pragma once
// The demo flow's level selection: level buttons set the demo level and go on to the train page.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"

namespace game {

class LevelSelectionSample : public platform::Behaviour {
 public:
  static inline platform::Ref<LevelSelectionSample> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::Text> CoinsTxt;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override { instance = this; }
  void Start() override;

  void BackClick();
  void LevelClick(int LvlIndex);
  void WatchVideo();
  void AddCoins(int value);
};

}  // namespace game
