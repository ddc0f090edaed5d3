/*
 * Forwards static input queries to the current runtime's InputSystem. Reads go through reader(),
 * which yields null without a runtime or while game input is held, so each read falls back to a
 * neutral value instead of failing. The one setter goes through system() and so ignores the hold.
 */
#include "platform/input/Input.h"

namespace platform {

InputSystem* Input::system() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? &rt->Service<InputSystem>() : nullptr;
}

InputSystem* Input::reader() {
  InputSystem* s = system();
  return s && !s->gameInputHeld() ? s : nullptr;
}

int Input::touchCount() {
  auto* s = reader();
  return s ? s->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
  auto* s = reader();
  return s ? s->GetTouch(index) : Touch{};
}

// Returns a reference, so the fallback has to be an object that outlives the call; a temporary
// empty vector would dangle.
const std::vector<Touch>& Input::touches() {
  static const std::vector<Touch> kNone;
  auto* s = reader();
  return s ? s->touches() : kNone;
}

bool Input::multiTouchEnabled() {
  auto* s = reader();
  return s ? s->multiTouchEnabled() : true;
}

// Uses system() rather than reader(), so the setting still lands while game input is held; without
// a runtime it is dropped.
void Input::SetMultiTouchEnabled(bool on) {
  if (auto* s = system()) s->SetMultiTouchEnabled(on);
}

bool Input::GetMouseButtonDown(int button) {
  auto* s = reader();
  return s && s->GetMouseButtonDown(button);
}

bool Input::GetMouseButton(int button) {
  auto* s = reader();
  return s && s->GetMouseButton(button);
}

bool Input::GetMouseButtonUp(int button) {
  auto* s = reader();
  return s && s->GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
  auto* s = reader();
  return s ? s->mousePosition() : Vector3{};
}

Vector2 Input::mouseScrollDelta() {
  auto* s = reader();
  return s ? s->mouseScrollDelta() : Vector2{};
}

float Input::GetAxis(std::string_view name) {
  auto* s = reader();
  return s ? s->GetAxis(name) : 0.0f;
}

bool Input::GetKey(KeyCode key) {
  auto* s = reader();
  return s && s->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
  auto* s = reader();
  return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  auto* s = reader();
  return s && s->GetKeyUp(key);
}

}  // namespace platform
