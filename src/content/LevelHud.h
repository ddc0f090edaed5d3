#pragma once
// The HUD both level scenes share: the HUD camera, both lever sliders, the buttons with their pictures,
// the clock and the station messages on their panels, the stop meter, the indicators, the map's train
// marker and the pages, fitted to the screen's shape.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"

namespace game {
class Controlsdrag;
class UIcontrols;
}  // namespace game

namespace content {

struct LevelHudLayout {
  // On the world's x = 0 axis, about which the screen fitting scales, far behind every world camera's
  // reach, on a layer of its own; its objects lie in the plane 10 in front of its camera. The throttle
  // knob starts at the bottom of its travel, as the slider expects.
  static constexpr platform::Vector3 kHudCamera{0, 0, -20010};
  static constexpr platform::Vector3 kPlane{0, 0, -20000};
  static constexpr platform::Vector2 kThrottleKnob{7.6f, -4.12f};
  static constexpr platform::Vector2 kTrackKnob{-6.0f, -4.0f};
  // How much less than their share of the width the sliders move in: their travel is fixed in HUD units,
  // so on a narrow screen they must stand nearer the middle.
  static constexpr float kTrackFit = 0.3f;
  static constexpr float kThrottleFit = 0.02f;
  // Where the resume page's watch-video button is centred, pixels at 1280 x 720.
  static constexpr platform::Vector3 kResumeButtonScreen{640, 390, 0};
  // The map page's train marker, above the world on the layer only the map camera draws.
  static constexpr int kMapLayer = 20;
  static constexpr float kMarkerY = 2010;
};

struct LevelHud {
  game::UIcontrols* ui = nullptr;
  platform::GameObject* root = nullptr;
  platform::Camera* cam = nullptr;
  game::Controlsdrag* throttle = nullptr;
  game::Controlsdrag* track = nullptr;
};

// `map_camera` may be null (the controller then takes the rig's). Objects added under `root` later are
// put on the HUD's layer by HudLayer.
LevelHud BuildLevelHud(platform::GameObject* main_cam, platform::Camera* main_camera,
                       platform::Camera* map_camera, const std::vector<int>& level_targets);
// Puts `go` and everything under it on the HUD's layer.
void HudLayer(platform::GameObject* go);
// The HUD plane's kit, for the scenes' own HUD additions.
struct HudKit;
const HudKit& LevelHudKit();

}  // namespace content
