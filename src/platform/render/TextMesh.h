#pragma once
#include <string>
#include <string_view>

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

namespace platform {

// Text drawn in the world, in the object's xy plane, readable from -z (as a default camera looks).
// One em is characterSize * fontSize / 10 world units.
class TextMesh : public Renderer {
 public:
  TextMesh() : Renderer(Kind::Text) { material_.lit = false; }

  const std::string& text() const { return text_; }
  // Copies into the kept text, so a text that fits the room already made allocates nothing.
  void SetText(std::string_view t);
  void ReserveText(size_t n) { text_.reserve(n); }
  const Color& color() const { return material_.color; }
  void SetColor(const Color& c) { material_.color = c; }
  float characterSize() const { return character_size_; }
  void SetCharacterSize(float s);
  int fontSize() const { return font_size_; }
  void SetFontSize(int s);
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float s);

  // The glyph mesh in local units and the atlas it samples; null mesh when there is no font.
  const MeshPtr& GlyphMesh() const;
  TexturePtr AtlasTexture() const;

 private:
  std::string text_;
  float character_size_ = 1.0f;
  int font_size_ = 10;
  float line_spacing_ = 1.0f;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  mutable MeshPtr mesh_;
  mutable bool dirty_ = true;
};

}  // namespace platform
