#pragma once
// A compact level for tests and benchmarks: a straight main line with the train waiting on it, one
// junction with its branch, a group trigger, three main stations and one intermediate station, the
// HUD with both slider sets, and the level data for it.
#include <memory>
#include <string>

#include "menus/pages/GameConfigure.h"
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
  // The HUD stands far off the track; its knobs sit at the slider heights the controls expect.
  static constexpr platform::Vector3 kHudCamera{5000, 0, -10};
  static constexpr platform::Vector3 kThrottleKnob{5006, -4.12f, 0};
  static constexpr platform::Vector3 kTrackKnob{4994, -4.0f, 0};
};

std::shared_ptr<game::GameConfigure> MakeTestLevelConfig();
// Builds the scene's objects into the current scene (the scene builder of "TestLevel").
void BuildTestLevel();

}  // namespace content
