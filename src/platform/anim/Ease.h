#pragma once

namespace platform {

enum class Ease { Linear, Spring };

// The eased fraction e for progress t in [0, 1] (t is clamped). Values are start + (end - start) * e.
// Spring overshoots past 1 before settling: e(0) = 0, e(1) = 1.
float EaseCurve(Ease ease, float t);
float EaseValue(Ease ease, float start, float end, float t);

}  // namespace platform
