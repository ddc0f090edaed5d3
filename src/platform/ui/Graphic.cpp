#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::SetColor(const Color& c) {
  color_ = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

void Graphic::SetAlpha(float a) { color_.a = Mathf::Clamp01(a); }

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale) {
  alpha = Mathf::Clamp01(alpha);
  if (duration <= 0) {
    SetCanvasAlpha(alpha);
    return;
  }
  fade_from_ = canvas_alpha_;
  fade_to_ = alpha;
  fade_duration_ = duration;
  fade_elapsed_ = 0;
  fade_unscaled_ = ignore_time_scale;
}

void Graphic::StepFade(float scaled_dt, float unscaled_dt) {
  if (fade_duration_ <= 0) return;
  fade_elapsed_ += fade_unscaled_ ? unscaled_dt : scaled_dt;
  float t = Mathf::Clamp01(fade_elapsed_ / fade_duration_);
  canvas_alpha_ = Mathf::Lerp(fade_from_, fade_to_, t);
  if (t >= 1) fade_duration_ = 0;
}

Color Graphic::DrawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * canvas_alpha_};
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::OnAttach() { RectTransform::Ensure(gameObject()); }

}  // namespace platform
