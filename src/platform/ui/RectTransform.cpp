#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

const RectTransform* RectTransform::ParentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
    Vector2 size = canvas->CanvasSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  const RectTransform* parent = ParentRect();
  Rect pr = parent ? parent->rect() : Rect{0, 0, 0, 0};
  float w = pr.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
  float h = pr.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
  // The point inside the anchor box that the pivot is measured from, in the parent's local space.
  const RectTransform* parent = ParentRect();
  if (!parent) return {0, 0};
  Rect pr = parent->rect();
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
  transform()->SetLocalPosition({p.x + ref.x, p.y + ref.y, lp.z});
  last_ref_ = ref;
  has_ref_ = true;
}

void RectTransform::SyncToParent() {
  Vector2 ref = AnchorReference();
  if (has_ref_ && !(ref == last_ref_)) {
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x + ref.x - last_ref_.x, lp.y + ref.y - last_ref_.y, lp.z});
  }
  last_ref_ = ref;
  has_ref_ = true;
}

void RectTransform::SetAnchorMin(const Vector2& a) {
  SyncToParent();
  anchor_min_ = a;
  SyncToParent();
}

void RectTransform::SetAnchorMax(const Vector2& a) {
  SyncToParent();
  anchor_max_ = a;
  SyncToParent();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  SyncToParent();
  anchor_min_ = min;
  anchor_max_ = max;
  SyncToParent();
}

void RectTransform::SetPivot(const Vector2& p) {
  SyncToParent();
  pivot_ = p;
  SyncToParent();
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
