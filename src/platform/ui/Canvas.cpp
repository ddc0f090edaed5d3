/*
 * Works out how many screen pixels a canvas unit covers and reports when that may have changed.
 * Nested canvases take their scale from the topmost one, which asks its CanvasScaler. Hierarchy
 * lookups are cached until the structure version moves, while the scale is computed afresh from
 * the current screen size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform {

const Canvas::Found& Canvas::Lookups() const {
  const uint64_t v = GameObject::structureVersion();
  if (found_.version == v) return found_;
  found_.version = v;
  found_.above = nullptr;
  // The walk doesn't stop at the first hit: each canvas higher up replaces the last, leaving the
  // topmost.
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>()) found_.above = c;
  found_.scaler = gameObject()->GetComponent<CanvasScaler>();
  return found_;
}

bool Canvas::isRootCanvas() const { return !Lookups().above; }

float Canvas::scaleFactor() const {
  const Found& f = Lookups();
  if (f.above) return f.above->scaleFactor();
  // A disabled scaler leaves the canvas at the scale it last applied.
  CanvasScaler* scaler = f.scaler;
  if (scaler && scaler->enabled())
    last_scale_ =
        scaler->ComputeScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return last_scale_;
}

Vector2 Canvas::CanvasSize() const {
  float s = scaleFactor();
  // A 1600-pixel width at scale 2 gives 800 units.
  return {Screen::width() / s, Screen::height() / s};
}

void Canvas::CheckSize() const {
  SizeInputs now;
  now.width = Screen::width();
  now.height = Screen::height();
  if (const CanvasScaler* s = Lookups().scaler) {
    now.scaler = s;
    now.scaling = s->enabled();
    // Settings of a disabled scaler stay at their defaults here, so editing them causes no layout
    // change.
    if (now.scaling) {
      now.mode = static_cast<int>(s->uiScaleMode);
      now.match_mode = static_cast<int>(s->screenMatchMode);
      now.reference = s->referenceResolution;
      now.match = s->matchWidthOrHeight;
      now.factor = s->scaleFactor;
    }
  }
  if (now == size_inputs_) return;
  size_inputs_ = now;
  RectTransform::LayoutChanged();
}

float CanvasScaler::ComputeScale(float w, float h) const {
  float s = 1.0f;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    s = scaleFactor;
  } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && w > 0 && h > 0) {
    const float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) {
      // For an 800x600 reference on a 1600x600 screen the ratios are 2 and 1; the smaller keeps
      // the whole reference visible.
      s = std::min(rw, rh);
    } else {
      float lw = std::log2(rw), lh = std::log2(rh);
      float m = Mathf::Clamp01(matchWidthOrHeight);
      // Ratios 2 and 1 with m = 0.5 give 2^0.5, about 1.41.
      s = std::pow(2.0f, lw + (lh - lw) * m);
    }
  }
  // The floor keeps CanvasSize from dividing by zero; a NaN fails the comparison and gets it too.
  return s > 1e-4f ? s : 1e-4f;
}

void Canvas::OnAttach() {
  RectTransform::Ensure(gameObject());
  Runtime::Current().Service<UiSystem>().AddCanvas(this);
}

void Canvas::OnDetach() {
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* ui = rt->FindService<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace platform
