#pragma once
// Something a canvas draws: a rect with a colour, and maybe a texture.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Ray.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/ui/NotedField.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  enum class Kind { Plain, Image, RawImage, Text };
  Kind kind() const { return kind_; }

  const Color& color() const { return color_; }
  // Channels are clamped to [0, 1].
  void SetColor(const Color& c);
  float alpha() const { return color_.a; }
  void SetAlpha(float a);
  // Whether the pointer can hit this graphic (and so reach the buttons above it).
  bool raycastTarget = true;

  // The per-draw multiplier kept apart from `color` (fades and button tints).
  float canvasAlpha() const { return canvas_alpha_; }
  void SetCanvasAlpha(float a);
  // Fades canvasAlpha from its current value to `alpha` over `duration` seconds, in real time when asked.
  void CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale);
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c) {
    if (c == tint_) return;
    tint_ = c;
    NoteChange();
  }
  // The colour drawn: color x tint, alpha also x canvasAlpha.
  Color DrawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * canvas_alpha_};
  }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Advances a running fade; called by the UI system once a frame.
  void StepFade(float scaled_dt, float unscaled_dt) {
    if (fade_duration_ > 0) AdvanceFade(scaled_dt, unscaled_dt);
  }
  // Fades running in any graphic; none, and there is nothing to step.
  static uint64_t runningFades() { return running_fades_; }

  // Counts every change of what any graphic draws: colours, tints, fades, sprites, textures, texts and
  // their settings, a graphic enabled or disabled. Places (transforms, rects) and the hierarchy are told
  // by their own versions.
  static uint64_t changes() { return changes_; }
  static void NoteChange() { ++changes_; }

  ~Graphic() override;
  void OnAttach() override;
  void OnEnable() override { NoteChange(); }
  void OnDisable() override { NoteChange(); }

  // The object's local-to-world map as an origin and the images of the local x and y axes, kept while
  // the transform and the hierarchy stay the same.
  struct WorldMap {
    Vector3 origin, x_axis, y_axis;
    Vector3 Apply(float x, float y) const { return origin + x_axis * x + y_axis * y; }
  };
  const WorldMap& worldMap() const;

 protected:
  explicit Graphic(Kind kind = Kind::Plain) : kind_(kind) {}
  Color color_ = Color::White();

 private:
  void AdvanceFade(float scaled_dt, float unscaled_dt);
  void SetFadeDuration(float d);
  Kind kind_;
  mutable WorldMap world_map_;
  mutable uint64_t map_version_ = 0, map_structure_ = 0;
  float canvas_alpha_ = 1.0f;
  Color tint_ = Color::White();
  float fade_from_ = 1, fade_to_ = 1, fade_duration_ = 0, fade_elapsed_ = 0;
  bool fade_unscaled_ = false;
  static inline uint64_t changes_ = 0, running_fades_ = 0;
};

class Image : public Graphic {
 public:
  Image() : Graphic(Kind::Image) {}
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) {
    if (s != sprite_) NoteChange();
    sprite_ = std::move(s);
  }
  // Keeps the sprite's aspect ratio inside the rect.
  NotedField<bool, Graphic> preserveAspect = false;

 private:
  SpritePtr sprite_;
};

class RawImage : public Graphic {
 public:
  RawImage() : Graphic(Kind::RawImage) {}
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr t) {
    if (t != texture_) NoteChange();
    texture_ = std::move(t);
  }
  NotedField<Rect, Graphic> uvRect = Rect{0, 0, 1, 1};

 private:
  TexturePtr texture_;
};

class Text : public Graphic {
 public:
  Text() : Graphic(Kind::Text) { color_ = {0.196f, 0.196f, 0.196f, 1}; }
  const std::string& text() const { return text_; }
  // Bumped by every SetText that changes the text.
  uint64_t textVersion() const { return text_version_; }
  void SetText(std::string t);
  NotedField<int, Graphic> fontSize = 14;
  NotedField<TextAnchor, Graphic> alignment = TextAnchor::UpperLeft;
  NotedField<float, Graphic> lineSpacing = 1.0f;
  // Words wrap at the rect's width when set; otherwise lines run past it.
  NotedField<bool, Graphic> wrap = true;

  // The text laid out in `font` with `params`, kept until the text, the font or the parameters change.
  const TextLayoutResult& LaidOut(const std::shared_ptr<Font>& font, const TextLayoutParams& params) const;
  // The box of the glyphs of the last layout, in its units.
  const Rect& laidOutBox() const { return laid_out_box_; }

 private:
  std::string text_;
  uint64_t text_version_ = 0;
  mutable TextLayoutResult laid_out_;
  mutable Rect laid_out_box_;
  mutable std::shared_ptr<Font> laid_out_font_;
  mutable TextLayoutParams laid_out_params_;
  mutable uint64_t laid_out_version_ = ~uint64_t{0};
};

}  // namespace platform
