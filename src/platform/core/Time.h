#pragma once
#include "platform/core/Runtime.h"

namespace platform {

// Clocks of the current run. Game time comes from ticks, never the wall clock.
struct Time {
  static float time() { return static_cast<float>(Runtime::Current().time()); }
  static double timeAsDouble() { return Runtime::Current().time(); }
  static float unscaledTime() { return static_cast<float>(Runtime::Current().unscaledTime()); }
  static float deltaTime() { return Runtime::Current().deltaTime(); }
  static float unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime(); }
  static float fixedDeltaTime() { return Runtime::Current().fixedDeltaTime(); }
  static float timeScale() { return Runtime::Current().timeScale(); }
  static void SetTimeScale(float s) { Runtime::Current().SetTimeScale(s); }
  static long long frameCount() { return Runtime::Current().frameCount(); }
};

}  // namespace platform
