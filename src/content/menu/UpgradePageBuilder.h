#pragma once
// The train page of the menu scene: its panel on the menu canvas and its 3D set of trains with the
// gliding camera. The scene wires the menu's own camera and the two neighbouring pages into the page:
// `Menucam`, `_Menupageobj`, `_Levelselectionobj`.
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace game {
class Upgradepage;
}

namespace content {

struct UpgradePageLayout {
  // The set stands far from the menu's backdrop; trains side by side along x.
  static constexpr platform::Vector3 kSetOrigin{-3000, 0, 3000};
  static constexpr float kTrainSpacing = 20;
  static constexpr platform::Vector3 kViewOffset{7, 5, -14};  // viewpoint from each train
  static constexpr float kTurnPerFrame = 0.4f;                 // the turntables' turn, degrees a frame
  // Coin prices per train and the trains unlocked by sharing instead.
  static constexpr int kPrices[5] = {0, 5000, 0, 15000, 25000};
  static constexpr int kShareUnlock[5] = {0, 0, 1, 0, 0};
};

// Builds the page panel "Upgradepage" under `canvasRoot` and the set "Upgradeset" in the world; the page
// switches itself off at creation.
game::Upgradepage* BuildUpgradePage(platform::GameObject* canvasRoot);

}  // namespace content
