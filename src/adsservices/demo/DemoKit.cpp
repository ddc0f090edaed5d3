/*
 * Reads and writes the demo coin count straight through the key-value store, so pages that use
 * these helpers share one figure with no copy to refresh.
 */
#include "adsservices/demo/DemoKit.h"

#include <algorithm>
#include <climits>
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"
#include "platform/anim/Tween.h"

namespace game::demo {

int MyCoins() { return common::KeyValue::GetInt(kMyCoinsKey, kMyCoinsDefault); }

int AddMyCoins(int value) {
  // Adding in 64 bits avoids int overflow: 2147483600 plus 100 is 2147483700, which the clamp
  // stores as 2147483647.
  long long sum = static_cast<long long>(MyCoins()) + value;
  int coins = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  common::KeyValue::SetInt(kMyCoinsKey, coins);
  return coins;
}

void ShowMyCoins(platform::Text* label) {
  if (label) label->SetText("Coins:" + std::to_string(MyCoins()));
}

void DropIn(platform::GameObject* panel) {
  if (!panel) return;
  // The panel is put at its resting place first, because MoveFrom ends where the panel stands when
  // it is called.
  panel->transform()->SetLocalPosition({0, 0, 0});
  platform::Tween::MoveFrom(panel,
                            {.y = 1000.0f, .time = 0.4f, .easing = platform::Ease::Spring, .local = true});
}

void ReportPage(common::PageType page, int LvlNo, int score) {
  if (AdManager* ads = AdManager::instance.get()) ads->RunActions(page, LvlNo, score);
}

}  // namespace game::demo
