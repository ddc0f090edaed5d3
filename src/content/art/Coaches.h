#pragma once
// The passenger coach: a shell with open windows and door openings (the passengers inside show
// through), seats, running gear and couplers; and the sliding door leaves, separate so the door
// animator can open them. All in the coach's frame, rail top at y = -1.5, shared between coaches.
#include "platform/render/Mesh.h"
#include "platform/math/Vector.h"

namespace content::art {

struct CoachLayout {
  static constexpr float kDoorZ = 3.9f;        // the doors' centres, at +-z, both sides
  static constexpr float kDoorWidth = 1.0f;
  static constexpr float kDoorSlide = 0.95f;   // how far an opened leaf slides along z
  static constexpr float kHalfWidth = 1.45f;
  static constexpr float kFloorY = -0.5f;
  static constexpr float kSeatRowZ[4] = {-1.95f, -0.65f, 0.65f, 1.95f};
  static constexpr float kSeatX = 0.75f;       // the seats' rows either side of the aisle
};

platform::MeshPtr CoachMesh();
// One door leaf, centred on its opening.
platform::MeshPtr CoachDoorMesh();

}  // namespace content::art
