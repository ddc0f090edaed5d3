#pragma once
// Layout of a UI element inside its parent's rect, in canvas units (reference pixels when the canvas scales
// with the screen). The object's Transform holds the element's pivot position relative to the parent's
// pivot, so moving the transform (tweens, slides) moves the element; anchoredPosition is the same position
// measured from the anchors, and it is what stays put when the parent changes size.
#include "platform/core/Component.h"
#include "platform/math/Ray.h"

namespace platform {

class Canvas;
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
  void SetSizeDelta(const Vector2& s);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);

  // The element's rect in its own local space: x, y of the bottom-left corner relative to the pivot.
  // Kept until something that shapes rects changes (see layoutVersion).
  Rect rect() const;
  // Corners in world space (screen pixels for overlay canvases): bottom-left, top-left, top-right,
  // bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a world (screen) point falls inside the rect.
  bool ContainsScreenPoint(const Vector2& p) const;

  // Keeps anchoredPosition when the parent's rect or this element's anchors changed since the last call.
  void SyncToParent();

  // The root canvas this element is drawn in (itself when it is one), or null.
  Canvas* rootCanvas() const { return Lookups().root; }

  // Bumped by every change that can resize or move a rect relative to its parent's: sizes, anchors,
  // pivots, an element shown again, a canvas whose size changed. Together with the hierarchy's
  // structureVersion it tells whether a laid-out rect still holds.
  static uint64_t layoutVersion() { return layout_version_; }
  static void LayoutChanged() { ++layout_version_; }

  void OnActiveChanged(bool active) override;

 private:
  Vector2 AnchorReference() const;
  const RectTransform* ParentRect() const { return Lookups().parent; }
  // Component lookups of the hierarchy around this element, kept for one structureVersion.
  struct Found {
    uint64_t version = 0;
    const RectTransform* parent = nullptr;  // on the parent object
    Canvas* canvas = nullptr;               // on this object
    Canvas* root = nullptr;                 // the topmost canvas here or above
  };
  const Found& Lookups() const;
  Rect ComputeRect() const;

  Vector2 anchor_min_{0.5f, 0.5f}, anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100, 100};
  Vector2 last_ref_;
  bool has_ref_ = false;
  mutable Found found_;
  mutable Rect rect_;
  mutable uint64_t rect_layout_ = 0, rect_structure_ = 0;

  static inline uint64_t layout_version_ = 1;
};

}  // namespace platform
