#pragma once
// The state behind the static Input facade: raw events are queued as they arrive (window backend,
// input script, tests) and BeginFrame turns them into the snapshot every reader sees for one frame.
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector.h"

namespace platform {

// One raw event in screen space (pixels, origin bottom-left, y up).
struct InputEvent {
  enum class Type {
    PointerDown,
    PointerUp,
    PointerMove,
    Scroll,
    KeyDown,
    KeyUp,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCanceled,
  };
  Type type = Type::PointerMove;
  Vector2 position;  // pointer and touch events
  Vector2 scroll;    // Scroll: wheel steps, y positive away from the user
  int button = 0;    // pointer buttons: 0 primary, 1 secondary, 2 middle
  int fingerId = 0;  // touch events
  KeyCode key = KeyCode::None;
};

class InputSystem : public System {
 public:
  // Ahead of the other systems so that every hook of the frame sees the new snapshot.
  static constexpr int kSystemOrder = -1000;
  static constexpr int kMouseButtons = 3;
  // Scale from pixels (pointer) and wheel steps (scroll) to the "Mouse X/Y" and "Mouse ScrollWheel" axes.
  static constexpr float kAxisScale = 0.1f;

  // ---- feeding; safe from any thread, takes effect at the next BeginFrame.
  void Push(const InputEvent& e);
  void PushPointerDown(Vector2 position, int button = 0);
  void PushPointerUp(Vector2 position, int button = 0);
  void PushPointerMove(Vector2 position);
  void PushScroll(Vector2 delta);
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  // `phase` is Began, Moved, Ended or Canceled; Stationary is never an event and is ignored.
  void PushTouch(TouchPhase phase, int finger_id, Vector2 position);

  // Builds this frame's snapshot from the queued events. Down/up edges last one frame; a key, button
  // or finger changes state at most once a frame, so a press and release that arrive together are
  // seen on consecutive frames and never lost (moves of one finger within a frame merge). A touch
  // that ended or was cancelled is reported for one frame and then removed; a touch with no event
  // in a frame is Stationary.
  void BeginFrame();

  // ---- this frame's snapshot
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order they began. An index out of range gives an inert touch (finger id -1).
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // When off, a finger that lands while another is down is ignored.
  bool multiTouchEnabled() const { return multi_touch_; }
  void SetMultiTouchEnabled(bool on) { multi_touch_ = on; }

  // While held (for example under a full-screen ad) the game's reads through Input see no touches,
  // pointer or keys; the UI, which reads this system directly, still does.
  void SetGameInputHeld(bool held) { game_input_held_ = held; }
  bool gameInputHeld() const { return game_input_held_; }

  // While the mouse's primary button is down, touch readers see it as a touch of this finger id (began
  // at the press, moved with the mouse, ended at the release), as a phone's pointer emulation would.
  static constexpr int kMouseTouchId = 100;

  // The pointer is the mouse, or, while no mouse button holds it, the primary touch (the finger that
  // landed while no other finger was the primary): its landing presses button 0, its movement moves
  // the pointer and its end or cancellation releases the button.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0.0f}; }
  // The pointer's movement this frame in pixels; a touch landing elsewhere is a jump, not a movement.
  Vector2 mouseDelta() const { return pointer_delta_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  // "Mouse X" / "Mouse Y": mouseDelta() x / y times kAxisScale; "Mouse ScrollWheel": scroll y times
  // kAxisScale. Any other name reads 0 and is logged once.
  float GetAxis(std::string_view name) const;

  bool GetKey(KeyCode key) const { return Flag(key_held_, key); }
  bool GetKeyDown(KeyCode key) const { return Flag(key_down_, key); }
  bool GetKeyUp(KeyCode key) const { return Flag(key_up_, key); }

  // System hooks: the runtime's instance refreshes itself at the start of every frame.
  void OnFrameBegin() override { BeginFrame(); }
  int SystemOrder() const override { return kSystemOrder; }

 private:
  enum class Owner { None, Mouse, Touch };
  struct Channel {
    int kind;  // 0 key, 1 pointer, 2 touch
    int id;
    bool operator==(const Channel&) const = default;
  };
  struct TouchState {
    Touch touch;
    bool changed = false;  // had an event this frame
  };
  using KeyFlags = std::array<bool, kKeyCodeCount>;

  static bool Flag(const KeyFlags& flags, KeyCode key);
  static Channel ChannelOf(const InputEvent& e);
  // Applies one event; false when it would undo a state change made earlier this frame.
  bool Apply(const InputEvent& e);
  bool ApplyKey(const InputEvent& e);
  bool ApplyPointer(const InputEvent& e, Owner source);
  bool ApplyTouch(const InputEvent& e);
  void MirrorMouseTouch(TouchPhase phase, Vector2 position);
  TouchState* FindTouch(int finger_id);
  bool AnyActiveTouch() const;

  std::mutex mu_;
  std::vector<InputEvent> queue_;     // guarded by mu_
  std::vector<InputEvent> deferred_;  // carried to the next frame, ahead of the queue
  std::vector<InputEvent> frame_events_;  // scratch of BeginFrame
  std::vector<Channel> waiting_;          // scratch of BeginFrame

  KeyFlags key_held_{}, key_down_{}, key_up_{};
  std::array<bool, kMouseButtons> button_held_{}, button_down_{}, button_up_{};
  Owner owner_ = Owner::None;
  int primary_finger_ = -1;
  Vector2 pointer_;
  Vector2 pointer_delta_;
  Vector2 scroll_;
  std::vector<TouchState> touch_states_;
  std::vector<Touch> touches_;
  bool game_input_held_ = false;
  bool multi_touch_ = true;
  mutable std::vector<std::string> unknown_axes_;  // logged already
};

}  // namespace platform
