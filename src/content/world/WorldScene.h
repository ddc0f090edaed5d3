#pragma once
// The level scene of every level from 2 on: the track round the country with its passing loops,
// junctions, group triggers, save points and trap sidings; the stations; traffic and scenery; the camera
// rig, the map camera and the HUD; and one content object per level ("Level" + N) holding that level's
// train spawner, counter triggers and computer-driven trains.
#include "platform/core/Runtime.h"
#include "platform/math/Vector.h"

namespace content::world {

struct WorldHudLayout {
  // The map camera looks down on the middle of the country, north up.
  static constexpr platform::Vector3 kMapCamera{0, 3000, -4800};
  static constexpr float kMapSize = 5000;
  // The map's own markers float high above the world on a layer the main camera leaves out.
  static constexpr int kMapLayer = 20;
  static constexpr float kMapObjectsY = 2000;
};

// Data assets, scenery templates, station sounds and the scene itself.
void RegisterWorld(platform::Runtime& rt);
// The scene builder.
void BuildWorldScene();

}  // namespace content::world
