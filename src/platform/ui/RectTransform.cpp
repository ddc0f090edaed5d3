/*
 * Rects are worked out on demand, from the root canvas down: rect() asks Lookups for the parent
 * and canvas, and ComputeRect asks the parent's rect() in turn. Two shared counters, the
 * hierarchy's structure version and the layout version, tell when kept results are stale, so a
 * change that shapes rects must go through LayoutChanged. The position itself lives in the
 * Transform; last_ref_ remembers the anchor point it was placed against, and SyncToParent shifts
 * the element by however far that point has moved.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

const RectTransform::Found& RectTransform::Lookups() const {
  const uint64_t v = GameObject::structureVersion();
  if (found_.version == v) return found_;
  Found f;
  f.version = v;
  Transform* p = transform()->parent();
  f.parent = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
  f.canvas = gameObject()->GetComponent<Canvas>();
  Canvas* above = nullptr;
  // A parent with a RectTransform already knows the topmost canvas, so its lookups are reused.
  // Otherwise the walk goes to the top and each canvas found replaces the one below it.
  if (f.parent) {
    above = f.parent->Lookups().root;
  } else {
    for (; p; p = p->parent())
      if (auto* c = p->gameObject()->GetComponent<Canvas>()) above = c;
  }
  f.root = above ? above : f.canvas;
  found_ = f;
  return found_;
}

Rect RectTransform::rect() const {
  const Found& f = Lookups();
  // Comes before the version test, because a canvas whose size changed bumps the layout version
  // and the kept rect must then be dropped.
  if (f.root) f.root->CheckSize();
  if (rect_layout_ != layout_version_ || rect_structure_ != f.version) {
    rect_ = ComputeRect();
    rect_layout_ = layout_version_;
    rect_structure_ = f.version;
  }
  return rect_;
}

Rect RectTransform::ComputeRect() const {
  const Found& f = Lookups();
  // Only the topmost canvas takes its size from CanvasSize; a nested one is laid out by its
  // anchors like other elements.
  if (f.canvas && f.canvas == f.root) {
    Vector2 size = f.canvas->CanvasSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  Rect pr = f.parent ? f.parent->rect() : Rect{0, 0, 0, 0};
  // In a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 20 give 420. When the anchors
  // coincide, the size delta is the whole width.
  float w = pr.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
  float h = pr.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
  // The point inside the anchor box that the pivot is measured from, in the parent's local space.
  const RectTransform* parent = ParentRect();
  if (!parent) return {0, 0};
  Rect pr = parent->rect();
  // Anchors 0.25 to 0.75 with pivot 0 give ax 0.25, which is x = -200 in a parent rect running
  // from -400 to 400.
  float ax = anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x;
  float ay = anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = transform()->localPosition();
  Vector2 ref = AnchorReference();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
  Vector2 ref = AnchorReference();
  Vector3 lp = transform()->localPosition();
  Vector3 want{p.x + ref.x, p.y + ref.y, lp.z};
  if (!(want == lp)) transform()->SetLocalPosition(want);
  // Recorded so that the next SyncToParent applies only shifts that come after this placement.
  last_ref_ = ref;
  has_ref_ = true;
}

void RectTransform::SyncToParent() {
  Vector2 ref = AnchorReference();
  // A reference going from -200 to -300 takes a local x of -150 to -250, still 50 from the
  // anchors. The first call has nothing to compare with and only records.
  if (has_ref_ && !(ref == last_ref_)) {
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x + ref.x - last_ref_.x, lp.y + ref.y - last_ref_.y, lp.z});
  }
  last_ref_ = ref;
  has_ref_ = true;
}

void RectTransform::SetAnchorMin(const Vector2& a) { SetAnchors(a, anchor_max_); }

void RectTransform::SetAnchorMax(const Vector2& a) { SetAnchors(anchor_min_, a); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  // This first sync settles any change of the parent under the old anchors; the one at the end
  // then shifts by the anchor change alone.
  SyncToParent();
  if (min == anchor_min_ && max == anchor_max_) return;
  anchor_min_ = min;
  anchor_max_ = max;
  LayoutChanged();
  SyncToParent();
}

void RectTransform::SetPivot(const Vector2& p) {
  SyncToParent();
  if (p == pivot_) return;
  pivot_ = p;
  LayoutChanged();
  SyncToParent();
}

void RectTransform::SetSizeDelta(const Vector2& s) {
  // The size plays no part in AnchorReference, so no sync is needed here.
  if (s == size_delta_) return;
  size_delta_ = s;
  LayoutChanged();
}

void RectTransform::OnActiveChanged(bool active) {
  // Hidden elements are not laid out; one shown again catches up with what changed meanwhile.
  if (active) LayoutChanged();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  const Transform* t = transform();
  out[0] = t->TransformPoint({r.x, r.y, 0});
  out[1] = t->TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t->TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsScreenPoint(const Vector2& p) const {
  // A rect flattened by a zero scale on itself or above (a button popping in from nothing) covers no
  // point; mapping the point back through that scale would land it on the pivot, inside the rect.
  for (const Transform* t = transform(); t; t = t->parent()) {
    const Vector3& s = t->localScale();
    if (s.x == 0 || s.y == 0) return false;
  }
  Vector3 local = transform()->InverseTransformPoint({p.x, p.y, 0});
  Rect r = rect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace platform
