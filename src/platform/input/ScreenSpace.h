#pragma once
// Window systems report pointer rows from the top; the game's screen space counts them from the bottom.
#include "platform/math/Vector.h"

namespace platform {

// Pixel row `y` counted from the top (0 = top row) as a row counted from the bottom of a screen
// `screen_height` pixels high. Maps 0..h-1 onto h-1..0, so it is its own inverse.
inline float FlipScreenY(float y, int screen_height) { return static_cast<float>(screen_height - 1) - y; }

inline Vector2 FromTopLeftOrigin(Vector2 p, int screen_height) {
  return {p.x, FlipScreenY(p.y, screen_height)};
}

}  // namespace platform
