#pragma once
#include "platform/math/Vector.h"

namespace platform {

// Canceled is its own phase: some consumers treat it like Ended, others deliberately do not.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame's snapshot. Pixels, origin bottom-left, y up; deltaPosition is the
// movement since the previous frame.
struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

}  // namespace platform
