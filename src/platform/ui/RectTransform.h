#pragma once
// Layout of a UI element inside its parent's rect, in canvas units (reference pixels when the canvas scales
// with the screen). The object's Transform holds the element's pivot position relative to the parent's
// pivot, so moving the transform (tweens, slides) moves the element; anchoredPosition is the same position
// measured from the anchors, and it is what stays put when the parent changes size.
#include "platform/core/Component.h"
#include "platform/math/Ray.h"

namespace platform {

class GameObject;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none (UI components call this when attached).
  static RectTransform* Ensure(GameObject* go);

  const Vector2& anchorMin() const { return anchor_min_; }
  const Vector2& anchorMax() const { return anchor_max_; }
  const Vector2& pivot() const { return pivot_; }
  const Vector2& sizeDelta() const { return size_delta_; }
  void SetAnchorMin(const Vector2& a);
  void SetAnchorMax(const Vector2& a);
  void SetAnchors(const Vector2& min, const Vector2& max);
  void SetPivot(const Vector2& p);
  void SetSizeDelta(const Vector2& s) { size_delta_ = s; }

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);

  // The element's rect in its own local space: x, y of the bottom-left corner relative to the pivot.
  Rect rect() const;
  // Corners in world space (screen pixels for overlay canvases): bottom-left, top-left, top-right,
  // bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a world (screen) point falls inside the rect.
  bool ContainsScreenPoint(const Vector2& p) const;

  // Keeps anchoredPosition when the parent's rect or this element's anchors changed since the last call.
  void SyncToParent();

 private:
  Vector2 AnchorReference() const;
  const RectTransform* ParentRect() const;

  Vector2 anchor_min_{0.5f, 0.5f}, anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100, 100};
  Vector2 last_ref_;
  bool has_ref_ = false;
};

}  // namespace platform
