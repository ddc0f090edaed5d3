#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform {

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    for (Transform* p = transform()->parent(); p; p = p->parent())
      if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->scaleFactor();
  }
  // A disabled scaler leaves the canvas at the scale it last applied.
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  if (scaler && scaler->enabled())
    last_scale_ =
        scaler->ComputeScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return last_scale_;
}

Vector2 Canvas::CanvasSize() const {
  float s = scaleFactor();
  return {Screen::width() / s, Screen::height() / s};
}

float CanvasScaler::ComputeScale(float w, float h) const {
  float s = 1.0f;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    s = scaleFactor;
  } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && w > 0 && h > 0) {
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    s = std::pow(2.0f, lw + (lh - lw) * m);
  }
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
