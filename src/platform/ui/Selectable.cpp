/*
 * Pointer input and setters change a control's state, which is then shown through other objects:
 * UpdateTint colours the target graphic, a toggle sets its graphic's canvas alpha, and a scroll
 * bar places its handle by anchors. Toggle and Scrollbar store and show a new value before raising
 * onValueChanged, so listeners find the control already up to date. The WithoutNotify setters do
 * the same without the event, for callers that mirror a value from elsewhere.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Selectable::OnAttach() { RectTransform::Ensure(gameObject()); }

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_graphic_.get()) return g;
  // A null result is kept as well, so an object without a Graphic is not searched again until the
  // hierarchy changes.
  if (own_graphic_version_ != GameObject::structureVersion()) {
    own_graphic_ = gameObject()->GetComponent<Graphic>();
    own_graphic_version_ = GameObject::structureVersion();
  }
  return own_graphic_;
}

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Disabled is tested first, so it wins over a press still held.
  if (!interactable_) {
    g->SetTint(colors.disabledColor);
  } else if (pressed_) {
    g->SetTint(colors.pressedColor);
  } else {
    g->SetTint(colors.normalColor);
  }
}

void Button::OnPointerClick() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  // Also stops a listener that sets the same value again from raising the event without end.
  if (on == is_on_) return;
  is_on_ = on;
  ShowGraphic();
  onValueChanged.Invoke(is_on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  // Shown even when the value is unchanged, which also ends a fade running on the graphic.
  is_on_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->SetCanvasAlpha(is_on_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick() {
  if (!IsInteractable()) return;
  SetIsOn(!is_on_);
}

float Scrollbar::Snap(float v) const {
  v = Mathf::Clamp01(v);
  // With 5 steps, 0.6 x 4 = 2.4 rounds to 2 and gives 0.5. A single step would divide by zero, so
  // it counts as continuous.
  if (numberOfSteps > 1)
    v = Mathf::RoundToInt(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  return v;
}

void Scrollbar::SetValue(float v) {
  v = Snap(v);
  if (v == value_) return;
  value_ = v;
  PlaceHandle();
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
  value_ = Snap(v);
  PlaceHandle();
}

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  PlaceHandle();
}

void Scrollbar::SetHandleRect(RectTransform* h) {
  handle_ = h;
  PlaceHandle();
}

void Scrollbar::PlaceHandle() {
  RectTransform* h = handle_.get();
  if (!h) return;
  // The handle spans [start, start + size] of the bar along its axis, filling it across.
  float v = reversed() ? 1 - value_ : value_;
  // The value runs over the length the handle leaves free: value 0.5 and size 0.2 give a handle
  // from 0.4 to 0.6.
  float start = v * (1 - size_);
  Vector2 mn{0, 0}, mx{1, 1};
  int axis = vertical() ? 1 : 0;
  (axis ? mn.y : mn.x) = start;
  (axis ? mx.y : mx.x) = start + size_;
  h->SetAnchors(mn, mx);
  // With no extra size and no offset, the handle's rect is exactly its anchor box.
  h->SetSizeDelta({0, 0});
  h->SetAnchoredPosition({0, 0});
}

void Scrollbar::OnPointerDown(const Vector2& p) {
  // A press off the handle jumps the handle's centre to the pointer.
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt || (handle_ && handle_->ContainsScreenPoint(p))) return;
  Vector3 local = transform()->InverseTransformPoint({p.x, p.y, 0});
  Rect r = rt->rect();
  float len = vertical() ? r.height : r.width;
  float pos = vertical() ? local.y - r.y : local.x - r.x;
  float travel = len * (1 - size_);
  if (travel <= 0) return;
  // On a bar 200 long with size 0.2, travel is 160 and a press at 100 gives (100 - 20) / 160 =
  // 0.5. Presses near the ends fall outside 0 to 1 and are clamped by Snap.
  float v = (pos - len * size_ * 0.5f) / travel;
  SetValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnDrag(const Vector2& /*p*/, const Vector2& delta) {
  if (!IsInteractable()) return;
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  Vector3 s = transform()->lossyScale();
  // The drag comes in screen pixels, so the bar's length is scaled to match before dividing.
  float len = vertical() ? r.height * s.y : r.width * s.x;
  float travel = len * (1 - size_);
  if (travel <= 0) return;
  float d = (vertical() ? delta.y : delta.x) / travel;
  SetValue(value_ + (reversed() ? -d : d));
}

}  // namespace platform
