#pragma once
// Finding a control on screen by its object name, for input scripts and for listing what a press can hit.
// The input module only declares the question; the modules that know canvases, cameras and colliders
// answer it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace platform {

struct ScreenTarget {
  std::string name;
  std::string kind;    // "canvas" or "3D"
  std::string camera;  // the camera's object name; "overlay" for a canvas element
  Rect rect;           // on screen, pixels, origin bottom-left
  Vector2 centre;      // where a press aimed at it lands
};

class ScreenTargetResolver {
 public:
  virtual ~ScreenTargetResolver() = default;
  // The element of the named object that a press at its centre would hit right now: visible, enabled,
  // active and not covered there by anything else. Empty when there is none.
  virtual std::optional<ScreenTarget> Find(std::string_view name) = 0;
  // Everything a press could hit right now, topmost first.
  virtual std::vector<ScreenTarget> List() = 0;
};

}  // namespace platform
