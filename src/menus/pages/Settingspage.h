#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The settings page. Only the process-wide mute switch is built so far; it is never stored.
class Settingspage : public platform::Behaviour {
 public:
  static inline bool isMute = false;
};

}  // namespace game
