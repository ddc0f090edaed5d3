#pragma once
// The tutorial level "LEVEL1": a short run from PUNJAB to BIHAR with both tutorials. The locomotive
// waits ahead of its coaches, the junction's branch leads to BIHAR, and the named tutorial triggers
// sit where each step needs them.
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/math/Vector.h"

namespace content {

struct Level1Layout {
  static inline const std::string kScene = "LEVEL1";
  static constexpr int kBuildIndex = 2;
  static constexpr float kTrainZ = -100.0f;
  static constexpr float kJunctionZ = 200.0f;
  static constexpr float kJunctionTriggerStart = 150.0f;
  static constexpr float kHelpTurnZ = 165.0f;  // inside the junction trigger
  static constexpr float kBranchRadius = 200.0f;
  static constexpr float kBranchDegrees = 25.0f;  // to the right (+x)
  // Distances along the route from the first junction: the branch, then the second junction's left turn.
  static constexpr float kHelpFinishAt = 150.0f;
  static constexpr float kJunction2At = 480.0f;
  static constexpr float kJunction2TriggerFrom = 430.0f;
  static constexpr float kHelpTurn2At = 445.0f;  // inside the second junction's trigger
  static constexpr float kHelpFinishFinalAt = 700.0f;
  static constexpr float kBiharStopAt = 720.0f;  // the train brakes to a stop within its zone
  // Hand-over indices of the level: start and destination stations.
  static constexpr int kStartStation = 0;
  static constexpr int kDestinationStation = 3;
};

// Registers "LEVEL1" and the scenery templates it streams in.
void RegisterLevel1(platform::Runtime& rt);
// The scene builder of "LEVEL1".
void BuildLevel1();
// The tutorial's route: from the first junction (or from the start of the main line) right onto the
// branch, then left onto the line to BIHAR.
std::vector<platform::Vector3> TutorialRoute(bool from_line_start);

// A point at `distance` along a polyline, and the heading there in degrees.
platform::Vector3 AlongPath(const std::vector<platform::Vector3>& points, float distance,
                            float* heading = nullptr);

}  // namespace content
