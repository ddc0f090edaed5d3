#pragma once
// Interim stand-in for the platform's input module (touches, pointer, keys), injectable by tests.
// Same names as the module being written; removed when it is on main.
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/math/Vector.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

enum class KeyCode { None, Escape, Space, LeftAlt, RightControl, LeftControl, A, D, LeftArrow, RightArrow,
                     UpArrow, DownArrow, Count };

// Queued events become one frame's snapshot at the start of the next frame.
class InputSystem : public System {
 public:
  void PushTouch(TouchPhase phase, int finger_id, Vector2 position);
  void PushPointerDown(Vector2 position, int button = 0);
  void PushPointerUp(Vector2 position, int button = 0);
  void PushPointerMove(Vector2 position);
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  void BeginFrame();
  void OnFrameBegin() override { BeginFrame(); }
  int SystemOrder() const override { return -1000; }

  const std::vector<Touch>& touches() const { return touches_; }
  Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
  bool GetMouseButton(int b) const { return b == 0 && held_; }
  bool GetMouseButtonDown(int b) const { return b == 0 && down_; }
  bool GetMouseButtonUp(int b) const { return b == 0 && up_; }
  bool GetKey(KeyCode k) const { return keys_[static_cast<int>(k)]; }
  bool GetKeyDown(KeyCode k) const { return keys_down_[static_cast<int>(k)]; }
  bool multiTouchEnabled() const { return multi_; }
  void SetMultiTouchEnabled(bool on) { multi_ = on; }

 private:
  struct Ev {
    int kind;  // 0 touch, 1 pointer down, 2 up, 3 move, 4 key down, 5 key up
    TouchPhase phase;
    int id;
    Vector2 pos;
    KeyCode key;
  };
  std::vector<Ev> queue_;
  std::vector<Touch> touches_;
  Vector2 pointer_;
  int primary_ = -1;
  bool held_ = false, down_ = false, up_ = false, multi_ = true;
  bool keys_[static_cast<int>(KeyCode::Count)] = {};
  bool keys_down_[static_cast<int>(KeyCode::Count)] = {};
};

class Input {
 public:
  static InputSystem* system();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static const std::vector<Touch>& touches();
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
};

}  // namespace platform
