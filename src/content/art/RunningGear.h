#pragma once
// The parts every car of a train shares: bogies with their wheels, buffer beams with buffers and the
// coupler, in the car's frame (rail top at y = kRailY, the car's length along z).
#include "content/art/MeshKit.h"

namespace content::art {

struct CarFrame {
  static constexpr float kRailY = -1.5f;  // the rail's top in a car's frame
  static constexpr float kGauge = 1.5f;   // between the wheels' running faces
  static constexpr float kHalfLength = 5.5f;
};

// A two-axle bogie centred at `z`, wheels of radius `r`, under a car whose underside is at height
// `under`: what would reach above it, inside the car, is left out.
void Bogie(MeshKit& kit, float z, float r, const platform::Color& frame, float under);
// The buffer beam at `z_end` (the car's end face, sign = which end), with two buffers and the coupler.
// `buried`: the beam's top and inner face lie inside the car's body.
void BufferBeam(MeshKit& kit, float z_end, const platform::Color& beam, bool buried = false);
// A pair of head lamps on the end face at `z_end`, `apart` apart at height `y`.
void HeadLamps(MeshKit& kit, float z_end, float y, float apart);
// A side profile polygon (z, y) extruded across the car's width, centred on x = 0.
void Side(MeshKit& kit, const std::vector<platform::Vector2>& zy, float width, const platform::Color& color,
          float x = 0);

// A single wheel set, two wheels on their axle across x, centred on the axle. Shared.
platform::MeshPtr WheelsetMesh();

}  // namespace content::art
