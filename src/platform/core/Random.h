#pragma once
#include <cstdint>

namespace platform {

// Seedable generator (xorshift-based) with the engine's range conventions; identical on every platform.
class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform integer in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  static float Value();  // [0, 1]
};

}  // namespace platform
