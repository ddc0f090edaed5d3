#pragma once
// The demo flow's four scenes, which exercise the ad and reward framework without the game. They expect
// the start-up scene's run-long objects to be alive; without them every button quietly does nothing.
#include "platform/core/Runtime.h"

namespace content {

struct DemoPagesLayout {
  static constexpr int kMenuBuildIndex = 30;
  static constexpr int kLevelSelectionBuildIndex = 31;
  static constexpr int kUpgradeBuildIndex = 32;
  static constexpr int kInGameBuildIndex = 33;
  // Numbers of the level selection's level buttons and of the train page's cars.
  static constexpr int kLevels = 6;
  static constexpr int kCars = 3;
  // What the coin buttons of the level selection and train pages add.
  static constexpr int kAddCoins = 100;
};

void BuildMenuSample();
void BuildLevelSelectionSample();
void BuildUpgradeSample();
void BuildInGameSample();

// "MenuSample", "LevelSelectionSample", "UpgradeSample" and "InGameSample".
void RegisterDemoPages(platform::Runtime& rt);

}  // namespace content
