#pragma once
// Engine-style static access to this frame's input, read from the current runtime's InputSystem.
// Positions are pixels with the origin at the bottom left and y up. Without a runtime every read is
// neutral (nothing held, no touches).
#include <string_view>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

class Input {
 public:
  // The current runtime's input system (created on first use), or null without a runtime.
  static InputSystem* system();
  // The system for the game's reads, or null while game input is held.
  static InputSystem* reader();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  // Button 0 is the primary pointer; on a touch screen it mirrors the primary touch.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();  // z is 0
  static Vector2 mouseScrollDelta();
  // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels times 0.1;
  // "Mouse ScrollWheel": the vertical scroll this frame (wheel steps) times 0.1.
  static float GetAxis(std::string_view name);

  // Escape is also the Android Back key.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

}  // namespace platform
