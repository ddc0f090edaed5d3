#pragma once
// A screen overlay that UI elements below it draw into. Canvases draw over every camera, in ascending
// sortingOrder; inside a canvas, later siblings draw over earlier ones.
#include "platform/core/Behaviour.h"
#include "platform/math/Ray.h"

namespace platform {

class CanvasScaler;

class Canvas : public Behaviour {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int o) { sorting_order_ = o; }
  // No Canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // Screen pixels per canvas unit (from the CanvasScaler on the same object, else 1).
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vector2 CanvasSize() const;
  // For a root canvas: notes a change of what sizes it (the screen, its scaler's settings) since the
  // last call as a layout change (RectTransform::LayoutChanged).
  void CheckSize() const;

  void OnAttach() override;
  void OnDetach() override;

 private:
  // The topmost canvas above this one (null for a root) and the scaler on this object, kept for one
  // structureVersion.
  struct Found {
    uint64_t version = 0;
    Canvas* above = nullptr;
    CanvasScaler* scaler = nullptr;
  };
  const Found& Lookups() const;
  // What the size of a root canvas follows.
  struct SizeInputs {
    int width = 0, height = 0;
    const CanvasScaler* scaler = nullptr;
    bool scaling = false;
    int mode = 0, match_mode = 0;
    Vector2 reference;
    float match = 0, factor = 0;
    bool operator==(const SizeInputs&) const = default;
  };

  int sorting_order_ = 0;
  friend class CanvasScaler;
  mutable float last_scale_ = 1.0f;
  mutable Found found_;
  mutable SizeInputs size_inputs_;
};

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // For ScaleWithScreenSize on a screen of another shape than the reference: a blend of its width and
  // height ratios, or the one canvas size that holds the whole reference rect (it grows in width on a
  // wider screen, in height on a narrower one).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution{800, 600};
  // 0 matches the width, 1 the height, between them a blend (in log space).
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // for ConstantPixelSize

  float ComputeScale(float screen_width, float screen_height) const;
};

// Lets the pointer hit the graphics of the canvas on the same object.
class GraphicRaycaster : public Behaviour {};

// Clips the graphics below it to its rect (the viewport of a scroll view).
class RectMask2D : public Behaviour {};

}  // namespace platform
