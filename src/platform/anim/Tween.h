#pragma once
// Move, scale and value tweens in scaled time, started through a static facade:
//
//   Tween::MoveFrom(page, {.x = -1500, .time = 0.15f, .local = true});
//   Tween::ScaleFrom(button, {.x = 0, .y = 0, .time = 0.5f, .delay = 2.5f, .easing = Ease::Spring});
//   Tween::ValueTo(go, 0, -360, 15, "RotateAmount", rotator);
//
// Tweens step once per frame after the updates, starting the frame after they were made. They are held
// while the time scale is 0. A tween whose object is destroyed or inactive when it would step ends
// without its completion callback, so a page switched off and reset mid-slide stays where it was put. When a
// move or scale begins (after its delay) it replaces any running tween of the same kind on the same object
// that drives one of the same axes, so the newest slide wins.
#include <functional>
#include <optional>
#include <string>

#include "platform/anim/Ease.h"
#include "platform/math/Vector.h"

namespace platform {

class Behaviour;
class GameObject;

struct TweenArgs {
  // Target (To) or start (From) per axis; an axis left empty is not touched. `value` sets all three
  // axes; single-axis fields override its components.
  std::optional<float> x{}, y{}, z{};
  std::optional<Vector3> value{};
  float time = 1.0f;   // seconds; 0 lands at the first step
  float delay = 0.0f;  // seconds before the tween begins
  Ease easing = Ease::Linear;
  bool local = false;  // moves: local or world position; scales are always local
  // Completion by name: called on `on_complete_target`, or on every behaviour of the tweened object
  // that has the method when no target is given. `on_complete_fn` runs after it.
  std::string on_complete{};
  Behaviour* on_complete_target = nullptr;
  std::function<void()> on_complete_fn{};
};

class Tween {
 public:
  // To: from the value at the moment the tween begins (after its delay) to the given axes.
  static void MoveTo(GameObject* go, const TweenArgs& args);
  static void ScaleTo(GameObject* go, const TweenArgs& args);
  // From: the given axes are applied at once (also during the delay), then tween back to the values
  // they had at the call.
  static void MoveFrom(GameObject* go, const TweenArgs& args);
  static void ScaleFrom(GameObject* go, const TweenArgs& args);

  // Calls `on_update` with each value (one float argument) on `target`, or on every behaviour of `go`
  // that has the method when no target is given. The last call carries exactly `to`. A value tween lives
  // on `go` (the target's object when `go` is null). `args` gives delay, easing and completion; its axes
  // and `local` are ignored.
  static void ValueTo(GameObject* go, float from, float to, float time, const std::string& on_update,
                      Behaviour* target = nullptr);
  static void ValueTo(GameObject* go, float from, float to, const std::string& on_update, Behaviour* target,
                      const TweenArgs& args);

  // Ends every tween on the object (not its children) where it stands, without completion callbacks.
  static void Stop(GameObject* go);
  // Tweens on the object that have not ended, waiting ones included.
  static int Count(GameObject* go);
};

}  // namespace platform
