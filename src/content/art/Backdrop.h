#pragma once
// The 3D scene behind the start-up and menu pages: a train waiting on a line across the country, with
// trees, a village and hills, seen by a camera at kCameraAt looking along +z.
#include "platform/math/Vector.h"

namespace content::art {

struct BackdropLayout {
  static constexpr platform::Vector3 kCameraAt{0, 3, -14};
  static constexpr platform::Vector3 kCameraEuler{8, 0, 0};
};

void CountryBackdrop();

}  // namespace content::art
