#pragma once
// The locomotive's cab as the cab view shows it: its camera with the look-around and the lever label,
// and the four grab levers on the "Controls3d" layer, at their rest poses.
#include "platform/core/GameObject.h"

namespace game {
class Engine;
}

namespace content {

struct CabLayout {
  // Rest poses of the turned axes, degrees.
  static constexpr float kThrottleRest = 0.0f;  // brake
  static constexpr float kGearRest = 90.0f;     // forward
  static constexpr float kTrackRest = 65.0f;    // between the right (< 30) and left (> 100) requests
  static constexpr float kHorizontalRest = 60.0f;
  // Depth of the lever console in front of the cab camera.
  static constexpr float kConsoleDepth = 0.8f;
};

// Fills `interior` (the train's cab interior object) and hands the cab camera and levers to the train.
void BuildCabInterior(game::Engine& engine, platform::GameObject& interior);

}  // namespace content
