/*
 * Draws pseudo-random numbers from one global 64-bit state that each call to Next advances, so the
 * same seed and order of calls repeat the same results.
 */
#include "platform/core/Random.h"

namespace platform {

namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
uint64_t Next() {
  // splitmix64: small, fast, and the same everywhere.
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint32_t seed) { g_state = 0x9E3779B97F4A7C15ull ^ seed; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits so that max - min cannot overflow. Range(-2, 3) has span 5 and gives -2 to
  // 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly; when all are ones the result is 1, so the upper end is
// reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform
