/*
 * Turns tween progress into an eased fraction and blends two values by it.
 */
#include "platform/anim/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

float EaseCurve(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Spring:
      // At t = 1 the pow term is 0 and the last factor is 1, leaving exactly t.
      return (std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
             (1.0f + 1.2f * (1.0f - t));
    case Ease::Linear:
      break;
  }
  return t;
}

float EaseValue(Ease ease, float start, float end, float t) {
  return start + (end - start) * EaseCurve(ease, t);
}

}  // namespace platform
