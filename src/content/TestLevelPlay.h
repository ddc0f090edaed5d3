#pragma once
// What the test level holds for playing it to an end: its HUD's level targets, the map camera's pose, and
// along the track scenery pieces, save points, a station-reach marker, the main station GOA on the way to
// the intermediate station NAGPUR, a counter stretch, an obstacle on the branch past its station, and the
// track as the map shows it.
#include <string>

#include "content/LevelHud.h"
#include "platform/core/Runtime.h"
#include "platform/math/Vector.h"

namespace content {

struct TestLevelPlayLayout {
  // Track positions (z on the main line).
  static constexpr float kHillsZ = -96;  // a scenery trigger the locomotive stands in at the start
  static constexpr float kLakesZ = 150;
  static constexpr float kDesertZ = 160;  // a scenery trigger with no template
  static constexpr float kSavepointZ = 0;
  static constexpr float kJunctionSavepointZ = 60;
  static constexpr float kCounterZ[2] = {180, 320};
  static constexpr float kStationReachZ = 370;
  static constexpr float kGoaZ = 400;
  static constexpr float kNagpurZ = 700;
  // GOA's standing train: which of the locomotive models leads it, and its siding right of the line.
  static constexpr int kStandingModel = 3;
  static constexpr float kSidingX = 8;
  static constexpr float kSidingLength = 50;
  // On the branch just past the stop zone of its station GUJARAT: a train that stops in the zone never
  // reaches it, one that runs through meets it before it counts as having missed the station.
  static constexpr platform::Vector3 kObstacle{160.7f, 1.5f, 489.0f};
  // The map looks down on the whole test track with +x up, as on the levels' map, from within the
  // map's pan limits and at its closest zoom; the track is drawn on it as a wide band on a layer only the
  // map camera draws.
  static constexpr platform::Vector3 kMapCamera{450, 3000, -1000};
  static constexpr float kMapSize = 3000;
  static constexpr int kMapLayer = LevelHudLayout::kMapLayer;
  static constexpr float kMapBandY = 200;
  // The resume page's watch-video button, pixels.
  static constexpr platform::Vector3 kResumeButtonScreen = LevelHudLayout::kResumeButtonScreen;
  // Passes needed on a counter level: level 3 is one, with two passes; the others never end by passes.
  static constexpr int kCounterLevel = 3;
  static constexpr int kCounterPasses = 2;
  static constexpr int kNoCounterTarget = 1000;
};

// Adds the play content to the test level being built (after its HUD, rig and route exist).
void AddTestLevelPlay();
// The "ThemePieces/" templates the level's scenery triggers load.
void AddTestLevelPlayResources(platform::Runtime& rt);

}  // namespace content
