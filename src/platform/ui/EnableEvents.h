#pragma once
// Scene bindings that run when an object is shown and when it is hidden or destroyed, for a scene that
// ties a page's appearance to operations elsewhere.
#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class EnableEvents : public Behaviour {
 public:
  UiEvent<> onEnable, onDisable;

  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace platform
