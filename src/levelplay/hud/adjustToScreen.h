#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// Scales its object's x position, and optionally its width or its width and height, by the screen
// fitting's multiplier when it starts.
class adjustToScreen : public platform::Behaviour {
 public:
  bool ShouldScale = false;
  bool scalexy = false;

  void Start() override;
};

}  // namespace game
