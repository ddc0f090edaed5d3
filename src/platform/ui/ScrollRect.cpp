/*
 * Scrolling is computed from extents in viewport space: where the content starts and how far it is
 * longer than the view. Drag turns a pointer move into a normalized position,
 * SetNormalizedPosition moves the content's transform, and UpdateScrollbars copies the result to
 * the bars. Bars moved by the user come back through their listeners to SetNormalizedPosition, and
 * syncing_ keeps the copying from feeding into that path.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScrollRect::OnAttach() { RectTransform::Ensure(gameObject()); }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  // Without this the replaced bar would go on moving the content. Passing null just detaches.
  if (Scrollbar* old = h_bar_.get()) old->onValueChanged.RemoveListener(h_listener_);
  h_bar_ = s;
  if (s)
    h_listener_ = s->onValueChanged.AddListener(this, [this](float v) {
      if (!syncing_) SetNormalizedPosition(v, 0);
    });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  if (Scrollbar* old = v_bar_.get()) old->onValueChanged.RemoveListener(v_listener_);
  v_bar_ = s;
  if (s)
    v_listener_ = s->onValueChanged.AddListener(this, [this](float v) {
      if (!syncing_) SetNormalizedPosition(v, 1);
    });
}

bool ScrollRect::Extents(int axis, float& cmin, float& csize, float& vmin, float& vsize) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  // The content may be rotated or scaled against the viewport, so its range is taken over all four
  // mapped corners.
  float lo = 1e30f, hi = -1e30f;
  for (auto& w : corners) {
    Vector3 p = v->transform()->InverseTransformPoint(w);
    lo = std::min(lo, p[axis]);
    hi = std::max(hi, p[axis]);
  }
  Rect vr = v->rect();
  cmin = lo;
  csize = hi - lo;
  vmin = axis == 0 ? vr.x : vr.y;
  vsize = axis == 0 ? vr.width : vr.height;
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  float cmin, csize, vmin, vsize;
  if (!Extents(axis, cmin, csize, vmin, vsize)) return 0;
  float hidden = csize - vsize;
  // Content that fits has no scroll range, so the answer is just 1 when it starts before the
  // view's edge and 0 otherwise.
  if (hidden <= 0) return vmin > cmin ? 1.0f : 0.0f;
  // Content starting at -300 and 500 long, in a view starting at -100 and 200 long, hides 300 and
  // gives 200 / 300, about 0.67.
  return Mathf::Clamp01((vmin - cmin) / hidden);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  float cmin, csize, vmin, vsize;
  if (!Extents(axis, cmin, csize, vmin, vsize)) return;
  float hidden = csize - vsize;
  if (hidden <= 0) return;
  // At 0 the two starts meet, at 1 the two ends. With vmin -100 and 300 hidden, 0.5 asks for a
  // start at -250.
  float want_min = vmin - Mathf::Clamp01(value) * hidden;
  float shift = want_min - cmin;  // in viewport units
  if (shift == 0) return;
  RectTransform* c = content_.get();
  // Viewport units to the content parent's units.
  Transform* vt = viewport()->transform();
  Transform* parent = c->transform()->parent();
  Vector3 d{0, 0, 0};
  d[axis] = shift;
  Vector3 world = vt->TransformDirection(Vector3::Scale(d, vt->lossyScale()));
  Vector3 local = parent ? parent->InverseTransformDirection(world) : world;
  if (parent) {
    Vector3 ps = parent->lossyScale();
    // An axis on which the parent is scaled to zero gets no movement instead of a division by
    // zero.
    local = {ps.x != 0 ? local.x / ps.x : 0, ps.y != 0 ? local.y / ps.y : 0, ps.z != 0 ? local.z / ps.z : 0};
  }
  Vector3 lp = c->transform()->localPosition();
  c->transform()->SetLocalPosition(lp + local);
  // The bars are updated before the listeners run, so a listener that reads them finds the new
  // position.
  UpdateScrollbars();
  onValueChanged.Invoke();
}

void ScrollRect::Drag(const Vector2& delta) {
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float cmin, csize, vmin, vsize;
    if (!Extents(axis, cmin, csize, vmin, vsize)) return;
    float hidden = csize - vsize;
    if (hidden <= 0) continue;
    // Screen pixels to viewport units.
    float scale = viewport()->transform()->lossyScale()[axis];
    float move = (axis == 0 ? delta.x : delta.y) / (scale != 0 ? scale : 1);
    // The limits keep a gap from opening at either end. With vmin -100 and 300 hidden, a start of
    // -250 dragged by 200 stops at -100, which is position 0.
    float new_min = std::clamp(cmin + move, vmin - hidden, vmin);
    SetNormalizedPosition((vmin - new_min) / hidden, axis);
  }
}

ScrollRect::BarsState ScrollRect::BarsNow() const {
  BarsState s;
  if (RectTransform* c = content_.get()) s.content = c->transform()->version();
  if (RectTransform* v = viewport()) s.viewport = v->transform()->version();
  s.layout = RectTransform::layoutVersion();
  s.structure = GameObject::structureVersion();
  if ((s.h = h_bar_.get())) s.h_value = s.h->value(), s.h_size = s.h->size();
  if ((s.v = v_bar_.get())) s.v_value = s.v->value(), s.v_size = s.v->size();
  return s;
}

void ScrollRect::UpdateScrollbars() {
  BarsState now = BarsNow();
  // The state includes the bars' own values and sizes, so a bar changed elsewhere is set again
  // too.
  if (now == bars_state_) return;
  syncing_ = true;
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = axis == 0 ? h_bar_.get() : v_bar_.get();
    if (!bar) continue;
    float cmin, csize, vmin, vsize;
    if (!Extents(axis, cmin, csize, vmin, vsize)) continue;
    bar->SetSize(csize > 0 ? Mathf::Clamp01(vsize / csize) : 1.0f);
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
  }
  syncing_ = false;
  // Read afresh because the writes above change the bars and can bump the layout version; storing
  // the earlier state would make the next call repeat the work.
  bars_state_ = BarsNow();
}

}  // namespace platform
