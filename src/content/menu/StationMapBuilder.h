#pragma once
// The station map of the level page: the state list with its drop-down buttons and hints, the start and
// destination steppers, the pair panel with Play and Buy, and in the world the map of the ten states with
// its markers, its camera and the small train with its trail.
#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace game {
class Levelselction;
}

namespace content {

struct StationMapLayout {
  // The map lies flat far from the menu's backdrop and is seen from above through its own camera, drawn
  // in the right half of the screen.
  static constexpr platform::Vector3 kMapOrigin{3000, 0, 3000};
  static constexpr float kCameraHeight = 60;
  static constexpr float kCameraSize = 14;
  // The map camera's part of the screen (normalised, origin bottom-left): the right half, between the
  // drop-down above and the pair panel below. The page leaves it clear of opaque fills.
  static constexpr platform::Rect kViewport{0.51f, 0.16f, 0.46f, 0.66f};
  // Where each state's markers stand on the map (x east, z north), by state number.
  static constexpr platform::Vector3 kStatePoints[10] = {
      {0, 0.5f, 0},   {6, 0.5f, 3},   {-2, 0.5f, -11}, {1, 0.5f, -5}, {8, 0.5f, 1},
      {-3, 0.5f, 11}, {-7, 0.5f, -1}, {-3, 0.5f, -8},  {-5, 0.5f, 4}, {-1, 0.5f, 7}};
};

// Builds the map's widgets under `pageRoot` (the level page's panel, which covers the screen) around the
// map's part of it, kViewport, and the map in the world, and wires them into `page`. A `Mapobj` or `Maincam`
// the page already has is used and fitted (the camera looks straight down on the map); otherwise they are
// made at kMapOrigin. On a profile whose start-state hint has not run yet ("Leveltutorialcheck" not "true")
// the first hint shows and the Play button and the page's `Backbutton`, when already set, wait for the first
// start choice.
void BuildStationMap(game::Levelselction* page, platform::GameObject* pageRoot);

}  // namespace content
