#pragma once
// A compact level for tests and benchmarks: a straight main line with the train waiting on it, one
// junction with its branch, a group trigger, three main stations and one intermediate station, the
// levels' HUD, and the level data for it.
#include <memory>
#include <string>

#include "common/GameConfigure.h"
#include "content/LevelHud.h"
#include "platform/math/Vector.h"

namespace content {

struct TestLevelLayout {
  static inline const std::string kScene = "TestLevel";
  static constexpr int kBuildIndex = 20;
  static constexpr float kTrainZ = -100.0f;    // where the train's root is spawned
  static constexpr float kJunctionZ = 100.0f;  // where the branch leaves the main line
  static constexpr float kJunctionTriggerStart = 55.0f;
  static constexpr float kJunctionTriggerEnd = 98.0f;
  static constexpr float kBranchRadius = 200.0f;
  static constexpr float kBranchDegrees = 25.0f;  // to the right (+x)
  static constexpr float kGroupTriggerZ = 20.0f;
  // The HUD is the levels' own: its camera, plane and the knobs' rest places, in world units.
  static constexpr platform::Vector3 kHudCamera = LevelHudLayout::kHudCamera;
  static constexpr platform::Vector3 kHudPlane = LevelHudLayout::kPlane;
  static constexpr platform::Vector3 kThrottleKnob{LevelHudLayout::kThrottleKnob.x, LevelHudLayout::kThrottleKnob.y,
                                                   LevelHudLayout::kPlane.z};
  static constexpr platform::Vector3 kTrackKnob{LevelHudLayout::kTrackKnob.x, LevelHudLayout::kTrackKnob.y,
                                                LevelHudLayout::kPlane.z};
};

std::shared_ptr<game::GameConfigure> MakeTestLevelConfig();
// Builds the scene's objects into the current scene (the scene builder of "TestLevel").
void BuildTestLevel();

}  // namespace content
