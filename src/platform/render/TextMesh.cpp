/*
 * Turns text into a mesh of one quad per glyph, built on demand. The setters here only store a
 * value and raise a dirty flag; the next GlyphMesh call lays the text out again and keeps the
 * result. Colour lives in the material, so changing it rebuilds nothing.
 */
#include "platform/render/TextMesh.h"

namespace platform {

void TextMesh::SetText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t);
  dirty_ = true;
}
void TextMesh::SetCharacterSize(float s) { character_size_ = s, dirty_ = true; }
void TextMesh::SetFontSize(int s) { font_size_ = s, dirty_ = true; }
void TextMesh::SetAnchor(TextAnchor a) { anchor_ = a, dirty_ = true; }
void TextMesh::SetAlignment(TextAlignment a) { alignment_ = a, dirty_ = true; }
void TextMesh::SetLineSpacing(float s) { line_spacing_ = s, dirty_ = true; }

TexturePtr TextMesh::AtlasTexture() const {
  auto f = Font::Default();
  return f ? f->atlas() : nullptr;
}

const MeshPtr& TextMesh::GlyphMesh() const {
  if (!dirty_) return mesh_;
  dirty_ = false;
  auto font = Font::Default();
  if (!font) {
    mesh_.reset();
    return mesh_;
  }
  TextLayoutParams p;
  // A font size of 0 or less counts as 10. Size 20 with character size 0.5 gives 0.5 * 20 / 10 = 1
  // unit.
  p.size = character_size_ * (font_size_ > 0 ? font_size_ : 10) / 10.0f;
  p.alignment = alignment_;
  p.line_spacing = line_spacing_;
  TextLayoutResult lay = LayoutText(*font, text_, p);
  Vector2 off = AnchorOffset(anchor_, lay.width, lay.height);
  auto m = std::make_shared<Mesh>();
  for (const GlyphQuad& q : lay.quads) {
    // Index of this quad's first corner: the third glyph starts at 8, giving triangles 8, 9, 10
    // and 8, 10, 11.
    uint32_t b = static_cast<uint32_t>(m->vertices.size());
    float x0 = q.x0 + off.x, x1 = q.x1 + off.x, y0 = q.y0 + off.y, y1 = q.y1 + off.y;
    m->vertices.insert(m->vertices.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    m->uv.insert(m->uv.end(), {{q.u0, q.v0}, {q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}});
    m->normals.insert(m->normals.end(), 4, Vector3::Back());
    m->triangles.insert(m->triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  mesh_ = m;
  return mesh_;
}

}  // namespace platform
