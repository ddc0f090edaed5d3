/*
 * Collects input events in a queue and turns them, once a frame, into a snapshot that stays the
 * same until the next BeginFrame. The Push methods only append under a lock; BeginFrame takes the
 * queue and applies the events in order to the key, button and touch state. An event that would
 * hide an earlier change of the same frame is held back for the next one, so a quick press and
 * release are both seen. The mouse and the primary touch drive the same pointer and button 0, and
 * owner_ records which of them has it.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

bool IsOver(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

void InputSystem::Push(const InputEvent& e) {
  std::lock_guard<std::mutex> lock(mu_);
  queue_.push_back(e);
}

void InputSystem::PushPointerDown(Vector2 position, int button) {
  InputEvent e;
  e.type = InputEvent::Type::PointerDown;
  e.position = position;
  e.button = button;
  Push(e);
}

void InputSystem::PushPointerUp(Vector2 position, int button) {
  InputEvent e;
  e.type = InputEvent::Type::PointerUp;
  e.position = position;
  e.button = button;
  Push(e);
}

void InputSystem::PushPointerMove(Vector2 position) {
  InputEvent e;
  e.type = InputEvent::Type::PointerMove;
  e.position = position;
  Push(e);
}

void InputSystem::PushScroll(Vector2 delta) {
  InputEvent e;
  e.type = InputEvent::Type::Scroll;
  e.scroll = delta;
  Push(e);
}

void InputSystem::PushKeyDown(KeyCode key) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = key;
  Push(e);
}

void InputSystem::PushKeyUp(KeyCode key) {
  InputEvent e;
  e.type = InputEvent::Type::KeyUp;
  e.key = key;
  Push(e);
}

void InputSystem::PushTouch(TouchPhase phase, int finger_id, Vector2 position) {
  InputEvent e;
  switch (phase) {
    case TouchPhase::Began:
      e.type = InputEvent::Type::TouchBegan;
      break;
    case TouchPhase::Moved:
      e.type = InputEvent::Type::TouchMoved;
      break;
    case TouchPhase::Ended:
      e.type = InputEvent::Type::TouchEnded;
      break;
    case TouchPhase::Canceled:
      e.type = InputEvent::Type::TouchCanceled;
      break;
    // A finger that rests is no event; BeginFrame sets this phase itself.
    case TouchPhase::Stationary:
      return;
  }
  e.fingerId = finger_id;
  e.position = position;
  Push(e);
}

void InputSystem::BeginFrame() {
  // The frame's events: those carried over, then the queue's. Both lists keep their room.
  std::vector<InputEvent>& events = frame_events_;
  events.clear();
  // Leaves deferred_ empty for this frame's leftovers and puts the older events ahead of the
  // queue's.
  events.swap(deferred_);
  {
    // The lock covers just the copy, so pushing threads do not wait while events are applied.
    std::lock_guard<std::mutex> lock(mu_);
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
  }

  // Down and up flags last one frame. They must be cleared before the events are applied, because
  // the Apply methods test them to decide whether an event has to wait.
  key_down_.fill(false);
  key_up_.fill(false);
  button_down_.fill(false);
  button_up_.fill(false);
  scroll_ = {};
  pointer_delta_ = {};
  // A touch that ended stays in the list for the rest of its frame and is removed here, so its
  // last phase is readable for one frame.
  std::erase_if(touch_states_, [](const TouchState& t) { return IsOver(t.touch); });
  for (auto& t : touch_states_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
    t.changed = false;
  }

  // Once an event of a channel has to wait for the next frame, the later ones of that channel wait
  // too, so each key, the pointer and each finger keep their order.
  std::vector<Channel>& waiting = waiting_;
  waiting.clear();
  for (const auto& e : events) {
    Channel c = ChannelOf(e);
    bool blocked = std::find(waiting.begin(), waiting.end(), c) != waiting.end();
    // Key down, up, down queued together take three frames: the first applies the down and keeps
    // the other two, the second applies the up and keeps the last down, the third applies that.
    if (!blocked && Apply(e)) continue;
    if (!blocked) waiting.push_back(c);
    deferred_.push_back(e);
  }

  // Readers get this copy, whose order is the order in which the touches began.
  touches_.clear();
  for (const auto& t : touch_states_) touches_.push_back(t.touch);
}

// The first number keeps the kinds apart, so a key and a finger with the same number do not block
// each other. All buttons and moves share one channel, so a move that follows a delayed release
// waits with it.
InputSystem::Channel InputSystem::ChannelOf(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      return {0, static_cast<int>(e.key)};
    case T::PointerDown:
    case T::PointerUp:
    case T::PointerMove:
      return {1, 0};
    case T::TouchBegan:
    case T::TouchMoved:
    case T::TouchEnded:
    case T::TouchCanceled:
      return {2, e.fingerId};
    case T::Scroll:
      break;
  }
  return {3, 0};
}

// True means the event is done with, even if it was ignored; false puts it off to the next frame.
// An event that can never apply must therefore return true, or it would come back every frame and
// block its channel.
bool InputSystem::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      return ApplyKey(e);
    case T::PointerDown:
    case T::PointerUp:
    case T::PointerMove:
      return ApplyPointer(e, Owner::Mouse);
    case T::TouchBegan:
    case T::TouchMoved:
    case T::TouchEnded:
    case T::TouchCanceled:
      return ApplyTouch(e);
    case T::Scroll:
      scroll_ += e.scroll;
      return true;
  }
  return true;
}

bool InputSystem::ApplyKey(const InputEvent& e) {
  int k = static_cast<int>(e.key);
  if (k <= 0 || k >= kKeyCodeCount) return true;
  if (e.type == InputEvent::Type::KeyDown) {
    if (key_held_[k]) return true;  // auto-repeat
    // Released in this frame already: pressing now would show up and down together.
    if (key_up_[k]) return false;
    key_held_[k] = key_down_[k] = true;
  } else {
    if (!key_held_[k]) return true;
    if (key_down_[k]) return false;
    key_held_[k] = false;
    key_up_[k] = true;
  }
  return true;
}

bool InputSystem::ApplyPointer(const InputEvent& e, Owner source) {
  if (source == Owner::Mouse && owner_ == Owner::Touch) return true;  // the primary touch has the pointer
  auto move_to = [this](Vector2 p) {
    // Summed over the frame's moves, so several small ones add up to the whole distance.
    pointer_delta_ += p - pointer_;
    pointer_ = p;
  };
  // Only button 0 of the mouse is mirrored as a touch; other buttons move the pointer and set
  // their own flags.
  const bool mouse_primary = source == Owner::Mouse && e.button == 0;
  if (e.type == InputEvent::Type::PointerMove) {
    move_to(e.position);
    if (source == Owner::Mouse && owner_ == Owner::Mouse && button_held_[0])
      MirrorMouseTouch(TouchPhase::Moved, e.position);
    return true;
  }
  int b = e.button;
  if (b < 0 || b >= kMouseButtons) return true;
  if (e.type == InputEvent::Type::PointerDown) {
    // Tested before move_to, so an event that has to wait does not move the pointer early.
    if (!button_held_[b] && button_up_[b]) return false;
    move_to(e.position);
    // A repeated press still moves the pointer but raises no second down flag.
    if (button_held_[b]) return true;
    button_held_[b] = button_down_[b] = true;
    if (b == 0) owner_ = source;
    if (mouse_primary) MirrorMouseTouch(TouchPhase::Began, e.position);
  } else {
    // A press and release queued together are split here: the down shows in this frame, the up in
    // the next.
    if (button_held_[b] && button_down_[b]) return false;
    move_to(e.position);
    if (!button_held_[b]) return true;
    button_held_[b] = false;
    button_up_[b] = true;
    if (b == 0) owner_ = Owner::None;
    if (mouse_primary) MirrorMouseTouch(TouchPhase::Ended, e.position);
  }
  return true;
}

// Keeps a touch with the id kMouseTouchId in step with mouse button 0, so code that reads only
// touches also sees the mouse.
void InputSystem::MirrorMouseTouch(TouchPhase phase, Vector2 position) {
  TouchState* r = FindTouch(kMouseTouchId);
  if (phase == TouchPhase::Began) {
    if (!r) touch_states_.push_back({Touch{kMouseTouchId, position, {}, TouchPhase::Began}, true});
    return;
  }
  if (!r || IsOver(r->touch)) return;
  Touch& t = r->touch;
  t.deltaPosition += position - t.position;
  t.position = position;
  r->changed = true;
  // A move in the frame of the press stays part of the landing.
  if (phase == TouchPhase::Ended)
    t.phase = TouchPhase::Ended;
  else if (t.phase != TouchPhase::Began)
    t.phase = TouchPhase::Moved;
}

bool InputSystem::ApplyTouch(const InputEvent& e) {
  using T = InputEvent::Type;
  const int id = e.fingerId;
  TouchState* r = FindTouch(id);
  T type = e.type;
  // A finger that lands again without having ended: the backend lost its end, so it continues.
  if (type == T::TouchBegan && r && !IsOver(r->touch)) type = T::TouchMoved;

  if (type == T::TouchBegan) {
    if (r) return false;  // ended this frame; the new touch starts next frame
    // With multi-touch off a further finger is dropped for good, and its later moves and end find
    // no state. The mirrored mouse touch counts as active here.
    if (!multi_touch_ && AnyActiveTouch()) return true;
    // The role is given only when a finger lands. If the primary finger lifts while others stay
    // down, none of them takes over; the next finger to land does.
    bool primary = primary_finger_ < 0 && owner_ != Owner::Mouse;
    // Button 0 went up in this frame, so the new press waits until the release has been seen.
    if (primary && button_up_[0]) return false;
    touch_states_.push_back({Touch{id, e.position, {}, TouchPhase::Began}, true});
    if (primary) {
      primary_finger_ = id;
      owner_ = Owner::Touch;
      pointer_ = e.position;  // a jump, not a movement
      button_held_[0] = button_down_[0] = true;
    }
    return true;
  }

  if (!r) return true;  // never began (or ignored while multi-touch is off)
  Touch& t = r->touch;
  if (type == T::TouchMoved) {
    // Moves within a frame merge: from x 100 to 110 and then 130 gives one Moved touch with a
    // delta of 30. After a landing in the same frame the move waits, so that Began is not
    // overwritten.
    if (r->changed && t.phase != TouchPhase::Moved) return false;
  } else {
    if (IsOver(t)) return true;
    // The end waits if the finger landed or moved in this frame, so that phase is seen first.
    if (r->changed) return false;
  }
  t.deltaPosition += e.position - t.position;
  t.position = e.position;
  r->changed = true;
  if (type == T::TouchMoved) {
    t.phase = TouchPhase::Moved;
  } else {
    t.phase = type == T::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
  }
  if (id == primary_finger_) {
    pointer_delta_ += e.position - pointer_;
    pointer_ = e.position;
    // A cancelled primary touch releases button 0 just like one that ended. Giving up the
    // ownership lets the mouse or a new finger take the pointer.
    if (IsOver(t)) {
      button_held_[0] = false;
      button_up_[0] = true;
      owner_ = Owner::None;
      primary_finger_ = -1;
    }
  }
  return true;
}

// Also finds touches that ended in this frame. The pointer is valid only until touch_states_ is
// changed in size.
InputSystem::TouchState* InputSystem::FindTouch(int finger_id) {
  for (auto& t : touch_states_) {
    if (t.touch.fingerId == finger_id) return &t;
  }
  return nullptr;
}

// Touches that are over do not count, so with multi-touch off a new finger may land in the frame
// in which the previous one lifted.
bool InputSystem::AnyActiveTouch() const {
  return std::any_of(touch_states_.begin(), touch_states_.end(),
                     [](const TouchState& t) { return !IsOver(t.touch); });
}

// Any index outside the snapshot gives a default Touch, so a stale index cannot read past the
// list.
Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return Touch{};
  return touches_[static_cast<size_t>(index)];
}

bool InputSystem::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && button_down_[button];
}

bool InputSystem::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && button_held_[button];
}

bool InputSystem::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && button_up_[button];
}

float InputSystem::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return pointer_delta_.x * kAxisScale;
  if (name == "Mouse Y") return pointer_delta_.y * kAxisScale;
  if (name == "Mouse ScrollWheel") return scroll_.y * kAxisScale;
  // Remembers each unknown name, so a query repeated every frame logs its warning once.
  if (std::find(unknown_axes_.begin(), unknown_axes_.end(), name) == unknown_axes_.end()) {
    unknown_axes_.emplace_back(name);
    Log::Warning("input: unknown axis '" + std::string(name) + "' reads 0");
  }
  return 0.0f;
}

// The range test comes first and guards the array access; code 0 and values beyond the table read
// as not set, matching what ApplyKey ignores.
bool InputSystem::Flag(const KeyFlags& flags, KeyCode key) {
  int k = static_cast<int>(key);
  return k > 0 && k < kKeyCodeCount && flags[k];
}

}  // namespace platform
