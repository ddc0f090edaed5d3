#include "platform/input/InputScriptPlayer.h"

#include <utility>

namespace platform {
namespace {

// Frame times add up in floating point; without some slack an event exactly on a frame boundary
// could slip to the next frame depending on rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, InputSystem* target)
    : script_(std::move(script)), target_(target) {}

int InputScriptPlayer::Advance(double seconds) {
  const auto& events = script_.events();
  if (next_ >= events.size() || events[next_].time > seconds + kTimeSlack) return 0;
  InputSystem* into = target_;
  if (!into) {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return 0;
    into = &rt->Service<InputSystem>();
  }
  int fed = 0;
  while (next_ < events.size() && events[next_].time <= seconds + kTimeSlack) {
    Feed(events[next_++], *into);
    ++fed;
  }
  return fed;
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
  }
}

}  // namespace platform
