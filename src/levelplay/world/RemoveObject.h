#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// Marks the stop object of a counter target: when the parent of a "FinishTrigger" carries it, that
// parent is hidden after a counted stop.
class RemoveObject : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Stopobject;  // set in the scene, not read
};

}  // namespace game
