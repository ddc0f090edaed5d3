/*
 * Setters compare with the stored value and bump the shared change counter only when what is drawn
 * differs, so work kept from earlier frames holds while the counter stands. Fades act on
 * canvas_alpha_, apart from the colour: CrossFadeAlpha records both ends, and StepFade drives
 * AdvanceFade each frame until the duration is used up. World maps and text layouts are caches,
 * rebuilt on reading once the versions or inputs they were made from differ.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Ends a running fade, or running_fades_ would keep counting a graphic that is gone.
Graphic::~Graphic() { SetFadeDuration(0); }

void Graphic::SetColor(const Color& c) {
  const Color now{Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
  if (now == color_) return;
  color_ = now;
  NoteChange();
}

void Graphic::SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

void Graphic::SetCanvasAlpha(float a) {
  // A fade left running would overwrite this value at its next step.
  SetFadeDuration(0);
  a = Mathf::Clamp01(a);
  if (a == canvas_alpha_) return;
  canvas_alpha_ = a;
  NoteChange();
}

void Graphic::SetFadeDuration(float d) {
  // The count moves only when the duration crosses zero, so restarting a running fade does not
  // count it twice.
  if ((fade_duration_ > 0) != (d > 0)) d > 0 ? ++running_fades_ : --running_fades_;
  fade_duration_ = d;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale) {
  alpha = Mathf::Clamp01(alpha);
  if (duration <= 0) {
    SetCanvasAlpha(alpha);
    return;
  }
  // Starting from the alpha reached so far keeps a fade begun during another from jumping.
  fade_from_ = canvas_alpha_;
  fade_to_ = alpha;
  SetFadeDuration(duration);
  fade_elapsed_ = 0;
  fade_unscaled_ = ignore_time_scale;
}

void Graphic::AdvanceFade(float scaled_dt, float unscaled_dt) {
  fade_elapsed_ += fade_unscaled_ ? unscaled_dt : scaled_dt;
  // With a duration of 0.5 and 0.2 elapsed, t is 0.4 and a fade from 1 to 0 gives 0.6. StepFade's
  // check keeps a zero duration from reaching this division.
  float t = Mathf::Clamp01(fade_elapsed_ / fade_duration_);
  const float a = Mathf::Lerp(fade_from_, fade_to_, t);
  if (a != canvas_alpha_) NoteChange();
  canvas_alpha_ = a;
  if (t >= 1) SetFadeDuration(0);
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::OnAttach() { RectTransform::Ensure(gameObject()); }

const Graphic::WorldMap& Graphic::worldMap() const {
  const Transform* t = transform();
  const uint64_t version = t->version(), structure = GameObject::structureVersion();
  if (version == map_version_ && structure == map_structure_) return world_map_;
  map_version_ = version;
  map_structure_ = structure;
  // The linear part of TransformPoint: scale then rotate, up the chain, without the translations.
  auto linear = [t](Vector3 v) {
    for (const Transform* p = t; p; p = p->parent()) v = p->localRotation() * Vector3::Scale(p->localScale(), v);
    return v;
  };
  world_map_ = {t->TransformPoint({0, 0, 0}), linear({1, 0, 0}), linear({0, 1, 0})};
  return world_map_;
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  ++text_version_;
  NoteChange();
}

const TextLayoutResult& Text::LaidOut(const std::shared_ptr<Font>& font, const TextLayoutParams& p) const {
  const TextLayoutParams& q = laid_out_params_;
  // laid_out_version_ starts at all ones, so the first call lays out even an empty text.
  if (laid_out_version_ != text_version_ || laid_out_font_ != font || q.size != p.size ||
      q.wrap_width != p.wrap_width || q.alignment != p.alignment || q.line_spacing != p.line_spacing) {
    laid_out_ = LayoutText(*font, text_, p);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < laid_out_.quads.size(); ++i) {
      const GlyphQuad& g = laid_out_.quads[i];
      // The first quad seeds the box, since starting from the zeros would stretch it to the
      // origin. Text without quads keeps a zero box.
      x0 = i ? std::min(x0, std::min(g.x0, g.x1)) : std::min(g.x0, g.x1);
      x1 = i ? std::max(x1, std::max(g.x0, g.x1)) : std::max(g.x0, g.x1);
      y0 = i ? std::min(y0, std::min(g.y0, g.y1)) : std::min(g.y0, g.y1);
      y1 = i ? std::max(y1, std::max(g.y0, g.y1)) : std::max(g.y0, g.y1);
    }
    laid_out_box_ = {x0, y0, x1 - x0, y1 - y0};
    laid_out_font_ = font;
    laid_out_params_ = p;
    laid_out_version_ = text_version_;
  }
  return laid_out_;
}

}  // namespace platform
