#pragma once
// A compact level for tests and benchmarks: a straight main line with the train waiting on it, one
// junction with its branch, a group trigger, three main stations and one intermediate station, the
// HUD with both slider sets, and the level data for it.
#include <memory>
#include <string>

#include "common/GameConfigure.h"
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
  // The HUD stands on the world's x = 0 axis, where the screen fitting scales about the camera's axis, and
  // far behind the start of the track, out of every world camera's reach. Its objects lie in the plane
  // 10 in front of the camera; the knobs sit at the slider heights the controls expect.
  static constexpr platform::Vector3 kHudCamera{0, 0, -20010};
  static constexpr platform::Vector3 kHudPlane{0, 0, -20000};
  static constexpr platform::Vector3 kThrottleKnob{6, -4.12f, -20000};
  static constexpr platform::Vector3 kTrackKnob{-6, -4.0f, -20000};
};

std::shared_ptr<game::GameConfigure> MakeTestLevelConfig();
// Builds the scene's objects into the current scene (the scene builder of "TestLevel").
void BuildTestLevel();

}  // namespace content
