#pragma once
// Writes "ui press: NAME" to the log whenever a pointer press reaches a control, so that a run's log
// shows what was pressed. Canvas buttons are seen here; components that handle presses on 3D objects
// by name call Report themselves.
#include <string_view>

#include "platform/core/Runtime.h"

namespace platform {

class GameObject;

class UiPressLog : public System {
 public:
  static void Report(std::string_view name);
  static void Report(const GameObject* go);

  // Looks at the press just before the UI system dispatches it.
  void OnPreUpdate() override;
  int SystemOrder() const override { return 99; }
};

}  // namespace platform
