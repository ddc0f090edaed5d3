/*
 * Feeds parsed script events into an InputSystem when their time comes, and carries out the
 * gestures that last longer than one frame. Each Advance first steps the gestures already in
 * progress, then feeds the due events in script order. Plain events are pushed as they are, while
 * aimed ones look up their control on screen and may leave a Gesture behind that holds the pointer
 * or a finger. The first failure sets error_, and from then on Advance does nothing.
 */
#include "platform/input/InputScriptPlayer.h"

#include <optional>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Frame times add up in floating point; without some slack an event exactly on a frame boundary
// could slip to the next frame depending on rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, InputSystem* target, ScreenTargetResolver* resolver)
    : script_(std::move(script)), target_(target), resolver_(resolver) {}

// A drag keeps `dragging` set until its lift has been pushed and the gesture erased, so a script
// ending in a drag finishes only after that lift.
bool InputScriptPlayer::finished() const {
  if (failed()) return false;
  if (next_ < script_.events().size()) return false;
  for (const Gesture& g : gestures_)
    if (g.dragging) return false;
  return true;
}

int InputScriptPlayer::Advance(double seconds) {
  if (failed()) return 0;
  const auto& events = script_.events();
  bool due = next_ < events.size() && events[next_].time <= seconds + kTimeSlack;
  // Leaves before the runtime is touched, so an idle player does not create the input system.
  if (!due && gestures_.empty()) return 0;
  InputSystem* into = target_;
  if (!into) {
    Runtime* rt = Runtime::CurrentOrNull();
    // next_ has not moved yet, so the due events wait until there is a runtime.
    if (!rt) return 0;
    into = &rt->Service<InputSystem>();
  }
  // Steps before feeding, so a drag that reached its end last frame is lifted before a new event
  // can ask for the same pointer. A drag started below makes its first move on the next call.
  StepGestures(seconds, *into);
  int fed = 0;
  while (next_ < events.size() && events[next_].time <= seconds + kTimeSlack) {
    const InputScriptEvent& e = events[next_++];
    ++fed;
    switch (e.action) {
      case InputScriptAction::Click:
      case InputScriptAction::Press:
      case InputScriptAction::Release:
      case InputScriptAction::Drag:
        // The event that failed is already counted in `fed` and passed by next_.
        if (!FeedAimed(e, seconds, *into)) return fed;
        break;
      default:
        Feed(e, *into);
    }
  }
  return fed;
}

void InputScriptPlayer::StepGestures(double seconds, InputSystem& into) {
  for (auto it = gestures_.begin(); it != gestures_.end();) {
    Gesture& g = *it;
    if (g.releasing) {
      Up(g, g.at, into);
      it = gestures_.erase(it);
      continue;
    }
    if (g.dragging) {
      // A drag by 0, 120 over 0.5 seconds that started at 7 has t = 0.5 at 7.25 and stands 60
      // pixels above its start. A duration of 0 arrives on the first step.
      double t = g.duration > 0 ? (seconds - g.start) / g.duration : 1.0;
      if (t >= 1.0 - kTimeSlack) {
        t = 1.0;
        // The last move and the lift fall in separate steps, so the end position is pushed while
        // the pointer is still held.
        g.releasing = true;
      }
      g.at = g.from + (g.to - g.from) * static_cast<float>(t);
      Move(g, g.at, into);
    }
    ++it;
  }
}

bool InputScriptPlayer::FeedAimed(const InputScriptEvent& e, double seconds, InputSystem& into) {
  std::string who = e.by_touch ? "touch " + std::to_string(e.finger_id) : std::string("the pointer");
  // Points into gestures_, so it must not be used after an insertion or erasure there.
  Gesture* held = Held(e.by_touch, e.finger_id);
  if (e.action == InputScriptAction::Release) {
    if (!held) {
      Fail(e, "release with nothing held by " + who);
      return false;
    }
    // Also cuts short a drag that is still moving, lifting it where it has got to.
    Up(*held, held->at, into);
    gestures_.erase(gestures_.begin() + (held - gestures_.data()));
    return true;
  }
  // This includes a drag that arrived in this very frame: its pointer is free again from the next
  // frame on.
  if (held) {
    Fail(e, who + " is still held; release it first");
    return false;
  }
  std::optional<ScreenTarget> target = resolver_ ? resolver_->Find(e.target) : std::nullopt;
  if (!target) {
    Fail(e, "not on screen: " + e.target);
    return false;
  }
  Gesture g;
  g.touch = e.by_touch;
  g.finger = e.finger_id;
  g.from = g.to = g.at = target->centre;
  // Counts from the frame that plays the event rather than its scripted time, so a late frame does
  // not shorten the drag.
  g.start = seconds;
  Down(g, g.at, into);
  if (e.action == InputScriptAction::Click) {
    // The input system shows the release on the frame after the press.
    Up(g, g.at, into);
    return true;
  }
  if (e.action == InputScriptAction::Drag) {
    g.to = g.from + e.delta;
    g.duration = e.duration;
    g.dragging = true;
  }
  gestures_.push_back(g);
  return true;
}

// There is one pointer, so `finger` matters only for touches. Holds made by plain events such as
// "pointer down" are not recorded here and are not found.
InputScriptPlayer::Gesture* InputScriptPlayer::Held(bool touch, int finger) {
  for (Gesture& g : gestures_)
    if (g.touch == touch && (!touch || g.finger == finger)) return &g;
  return nullptr;
}

void InputScriptPlayer::Down(const Gesture& g, Vector2 p, InputSystem& into) {
  if (g.touch)
    into.PushTouch(TouchPhase::Began, g.finger, p);
  else
    into.PushPointerDown(p);
}

void InputScriptPlayer::Move(const Gesture& g, Vector2 p, InputSystem& into) {
  if (g.touch)
    into.PushTouch(TouchPhase::Moved, g.finger, p);
  else
    into.PushPointerMove(p);
}

void InputScriptPlayer::Up(const Gesture& g, Vector2 p, InputSystem& into) {
  if (g.touch)
    into.PushTouch(TouchPhase::Ended, g.finger, p);
  else
    into.PushPointerUp(p);
}

// The message is never empty, which is what makes failed() true.
void InputScriptPlayer::Fail(const InputScriptEvent& e, const std::string& what) {
  error_line_ = e.line;
  error_ = "input line " + std::to_string(e.line) + ": " + what;
  Log::Error(error_);
}

void InputScriptPlayer::Feed(const InputScriptEvent& e, InputSystem& into) {
  switch (e.action) {
    case InputScriptAction::KeyDown:
      into.PushKeyDown(e.key);
      break;
    case InputScriptAction::KeyUp:
      into.PushKeyUp(e.key);
      break;
    case InputScriptAction::PointerDown:
      into.PushPointerDown(e.position);
      break;
    case InputScriptAction::PointerMove:
      into.PushPointerMove(e.position);
      break;
    case InputScriptAction::PointerUp:
      into.PushPointerUp(e.position);
      break;
    case InputScriptAction::Scroll:
      into.PushScroll(e.delta);
      break;
    case InputScriptAction::TouchBegan:
      into.PushTouch(TouchPhase::Began, e.finger_id, e.position);
      break;
    case InputScriptAction::TouchMoved:
      into.PushTouch(TouchPhase::Moved, e.finger_id, e.position);
      break;
    case InputScriptAction::TouchEnded:
      into.PushTouch(TouchPhase::Ended, e.finger_id, e.position);
      break;
    case InputScriptAction::TouchCancelled:
      into.PushTouch(TouchPhase::Canceled, e.finger_id, e.position);
      break;
    default:  // aimed events are played by FeedAimed
      break;
  }
}

}  // namespace platform
