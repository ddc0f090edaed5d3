#pragma once
// TrueType text: a glyph atlas baked once per font, and a layout shared by 3D text and UI text.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

struct GlyphQuad {
  // Corners in layout units (y up) and texture coordinates in the atlas.
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

class Font {
 public:
  // The font file used when none is given: TRAIN_FONT from the environment, else DejaVu Sans.
  static std::string DefaultPath();
  static void SetDefaultPath(const std::string& path);
  // The default font, loaded on first use. Null when the file is missing; the error is logged once.
  static std::shared_ptr<Font> Default();

  static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);

  struct Glyph {
    float x0, y0, x1, y1;  // box relative to the pen on the baseline, pixels, y up
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph* Find(char32_t codepoint) const;
  // Size in pixels the atlas was baked at; layouts scale from it.
  float bakedSize() const { return baked_size_; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineHeight() const { return ascent_ - descent_ + line_gap_; }
  const TexturePtr& atlas() const { return atlas_; }

 private:
  std::unordered_map<char32_t, Glyph> glyphs_;
  float baked_size_ = 0, ascent_ = 0, descent_ = 0, line_gap_ = 0;
  TexturePtr atlas_;
};

struct TextLayoutParams {
  float size = 14;       // em size in output units
  float wrap_width = 0;  // > 0: words wrap at this width
  TextAlignment alignment = TextAlignment::Left;
  float line_spacing = 1.0f;
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  // Extent of the laid-out block: x from 0 to width, y from 0 down to -height.
  float width = 0, height = 0;
};

// Lays out UTF-8 text with its top-left at the origin, lines going down (y negative).
TextLayoutResult LayoutText(const Font& font, std::string_view utf8, const TextLayoutParams& params);

// Offset that moves a block laid out by LayoutText so that `anchor` of the block sits at the origin.
Vector2 AnchorOffset(TextAnchor anchor, float width, float height);

}  // namespace platform
