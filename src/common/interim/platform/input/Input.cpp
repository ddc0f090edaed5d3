/*
 * Collects touch, pointer and key events in a queue and turns them into a per-frame snapshot. The
 * Push functions only append; nothing becomes visible until BeginFrame replays the queue in order,
 * so all readers within a frame see the same state. The first finger down also drives the pointer
 * and button 0, which lets pointer code work with touches. The static Input functions forward to
 * the current runtime's InputSystem and give neutral answers when there is no runtime.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void InputSystem::PushTouch(TouchPhase phase, int finger_id, Vector2 position) {
  queue_.push_back({0, phase, finger_id, position, KeyCode::None});
}
void InputSystem::PushPointerDown(Vector2 p, int) { queue_.push_back({1, TouchPhase::Began, 0, p, KeyCode::None}); }
void InputSystem::PushPointerUp(Vector2 p, int) { queue_.push_back({2, TouchPhase::Ended, 0, p, KeyCode::None}); }
void InputSystem::PushPointerMove(Vector2 p) { queue_.push_back({3, TouchPhase::Moved, 0, p, KeyCode::None}); }
void InputSystem::PushKeyDown(KeyCode k) { queue_.push_back({4, TouchPhase::Began, 0, {}, k}); }
void InputSystem::PushKeyUp(KeyCode k) { queue_.push_back({5, TouchPhase::Ended, 0, {}, k}); }

void InputSystem::BeginFrame() {
  // Ended and cancelled touches are reported for one frame; the rest turn stationary.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // The down and up flags last one frame, whereas held_ and keys_ carry over until a release event
  // arrives.
  down_ = up_ = false;
  std::fill(std::begin(keys_down_), std::end(keys_down_), false);
  // The queue is taken over whole before the replay; clear() then puts the moved-from vector into
  // a known empty state for the next frame's events.
  auto events = std::move(queue_);
  queue_.clear();
  // A press and a release queued in the same frame leave down_ and up_ both true with held_ false,
  // so a quick tap is not lost.
  for (const Ev& e : events) {
    switch (e.kind) {
      case 0: {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (it == touches_.end()) {
          touches_.push_back({e.id, e.pos, {}, e.phase});
          it = touches_.end() - 1;
          // Only a newly added touch can become primary. A second finger already resting on the
          // screen does not take over the pointer when the first one lifts.
          if (primary_ < 0) {
            primary_ = e.id;
            held_ = down_ = true;
          }
        } else {
          it->deltaPosition = e.pos - it->position;
          it->position = e.pos;
          it->phase = e.phase;
        }
        // This also runs for a finger that became primary just above, so the pointer jumps to it
        // on its first event.
        if (e.id == primary_) {
          pointer_ = e.pos;
          if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            held_ = false;
            up_ = true;
            primary_ = -1;
          }
        }
        break;
      }
      case 1: pointer_ = e.pos; held_ = down_ = true; break;
      case 2: pointer_ = e.pos; held_ = false; up_ = true; break;
      case 3: pointer_ = e.pos; break;
      case 4:
        keys_[static_cast<int>(e.key)] = true;
        keys_down_[static_cast<int>(e.key)] = true;
        break;
      case 5: keys_[static_cast<int>(e.key)] = false; break;
    }
  }
}

InputSystem* Input::system() {
  auto* rt = Runtime::CurrentOrNull();
  return rt ? &rt->Service<InputSystem>() : nullptr;
}
const std::vector<Touch>& Input::touches() {
  // The function returns a reference, so the empty list has to outlive the call; hence the static.
  static const std::vector<Touch> none;
  auto* s = system();
  return s ? s->touches() : none;
}
Touch Input::GetTouch(int index) {
  const auto& t = touches();
  // An index outside the list yields a default Touch, recognisable by fingerId -1.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool Input::multiTouchEnabled() { return system() && system()->multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool on) {
  if (auto* s = system()) s->SetMultiTouchEnabled(on);
}
bool Input::GetMouseButtonDown(int b) { return system() && system()->GetMouseButtonDown(b); }
bool Input::GetMouseButton(int b) { return system() && system()->GetMouseButton(b); }
bool Input::GetMouseButtonUp(int b) { return system() && system()->GetMouseButtonUp(b); }
Vector3 Input::mousePosition() { return system() ? system()->mousePosition() : Vector3{}; }
bool Input::GetKey(KeyCode k) { return system() && system()->GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return system() && system()->GetKeyDown(k); }

}  // namespace platform
