#pragma once
// What the demo pages share: their scenes' names, their own coin count (kept apart from the game's
// wallet), the popups' drop-in and the page report.
#include "common/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game::demo {

inline constexpr const char* kMenuScene = "MenuSample";
inline constexpr const char* kLevelSelectionScene = "LevelSelectionSample";
inline constexpr const char* kUpgradeScene = "UpgradeSample";
inline constexpr const char* kInGameScene = "InGameSample";

inline constexpr const char* kMyCoinsKey = "MyCoins";
inline constexpr int kMyCoinsDefault = 100;

int MyCoins();
// Adds to the stored count, held at the int range, and returns the new count.
int AddMyCoins(int value);
// "Coins:" and the count; nothing without a label.
void ShowMyCoins(platform::Text* label);

// Drops a popup panel in: from local height 1000 back to local zero in 0.4 s with spring easing.
void DropIn(platform::GameObject* panel);
// Reports a page to the run-long manager when it exists.
void ReportPage(common::PageType page, int LvlNo, int score);

}  // namespace game::demo
