/*
 * Bakes a TrueType file into one atlas texture with glyph metrics, and lays out UTF-8 text as
 * quads that point into it. Load does the baking once at a fixed pixel size; LayoutText only reads
 * the finished Font and scales its metrics, so one atlas serves every text size. The default font
 * is state shared by the process: its path, pointer and tried flag sit behind one mutex.
 * AnchorOffset takes the width and height of a finished layout and gives the shift that places it.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "platform/core/Log.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
std::mutex g_font_mu;
std::string g_default_path;
std::shared_ptr<Font> g_default_font;
// Kept apart from the pointer so that a failed load is remembered too, and is neither retried nor
// logged again until the path changes.
bool g_default_tried = false;

constexpr float kBakeSize = 48.0f;
constexpr int kAtlasSize = 1024;

// Decodes one UTF-8 sequence; malformed bytes come out as U+FFFD and are skipped by the caller.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F,
  // leaving 2; the next two bytes add six bits each and give U+20AC.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFD;
    unsigned char d = static_cast<unsigned char>(s[i]);
    // The offending byte is left unread, so the next call starts on it and a broken sequence does
    // not swallow the character after it.
    if ((d & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (d & 0x3F);
    ++i;
  }
  return cp;
}
}  // namespace

std::string Font::DefaultPath() {
  std::lock_guard<std::mutex> lock(g_font_mu);
  if (!g_default_path.empty()) return g_default_path;
  if (const char* env = std::getenv("TRAIN_FONT"); env && *env) return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

void Font::SetDefaultPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_font_mu);
  g_default_path = path;
  // Forgetting the font and the flag makes the next Default load from the new path; holders of the
  // old font keep it alive through their own pointers.
  g_default_font.reset();
  g_default_tried = false;
}

std::shared_ptr<Font> Font::Default() {
  {
    // Asked every frame that draws text: once tried, no path is made again.
    std::lock_guard<std::mutex> lock(g_font_mu);
    if (g_default_tried) return g_default_font;
  }
  // DefaultPath takes the same mutex, which is not recursive, so it must be called while the lock
  // is released.
  std::string path = DefaultPath();
  std::lock_guard<std::mutex> lock(g_font_mu);
  // Checked again because another thread may have loaded the font between the two locks.
  if (g_default_tried) return g_default_font;
  g_default_tried = true;
  std::string error;
  g_default_font = Load(path, &error);
  if (!g_default_font)
    Log::Error("Text cannot be drawn: " + error +
               " (install fonts-dejavu-core, or point TRAIN_FONT at a TrueType file)");
  return g_default_font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "font file not found: " + path;
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (data.size() < 12 || offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
    if (error) *error = "not a TrueType font: " + path;
    return nullptr;
  }
  std::vector<unsigned char> alpha(kAtlasSize * kAtlasSize);
  stbtt_pack_context pc;
  // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the atlas is
  // sampled with filtering.
  if (!stbtt_PackBegin(&pc, alpha.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    if (error) *error = "cannot bake font: " + path;
    return nullptr;
  }
  // Printable ASCII and Latin-1, and the few typographic signs texts tend to use.
  struct Range {
    int first, count;
  };
  const Range ranges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2018, 4},
                          {0x201C, 4}, {0x2026, 1}, {0x20AC, 1}, {0x20B9, 1}};
  auto font = std::make_shared<Font>();
  // Glyphs wait here because their v coordinates depend on the trimmed atlas height, known only
  // after every range is packed.
  std::vector<std::pair<char32_t, stbtt_packedchar>> packed;
  int rows = 1;
  for (const Range& r : ranges) {
    std::vector<stbtt_packedchar> chars(r.count);
    stbtt_PackFontRange(&pc, data.data(), offset, kBakeSize, r.first, r.count, chars.data());
    for (int k = 0; k < r.count; ++k) {
      const stbtt_packedchar& pch = chars[k];
      // An entry with neither box nor advance is dropped, so Find returns null for it; a space has
      // an advance and stays.
      if (pch.x1 == 0 && pch.xadvance == 0) continue;
      packed.push_back({static_cast<char32_t>(r.first + k), pch});
      rows = std::max(rows, static_cast<int>(pch.y1));
    }
  }
  stbtt_PackEnd(&pc);
  // The glyphs fill the atlas from the top: the rows below the last one are left out of the texture.
  const int height = std::min(kAtlasSize, rows + 1);
  for (const auto& [cp, pch] : packed) {
    Glyph g;
    g.x0 = pch.xoff;
    g.x1 = pch.xoff2;
    // The packer's y runs down while Glyph's runs up, so the signs flip and the ends swap: yoff
    // -35 and yoff2 2 become y1 = 35 and y0 = -2.
    g.y0 = -pch.yoff2;
    g.y1 = -pch.yoff;
    g.u0 = pch.x0 / static_cast<float>(kAtlasSize);
    g.u1 = pch.x1 / static_cast<float>(kAtlasSize);
    // Divides by the trimmed height, not kAtlasSize, and puts the top row at v = 1: rows 0 to 128
    // of 512 give v1 = 1 and v0 = 0.75.
    g.v0 = 1.0f - pch.y1 / static_cast<float>(height);
    g.v1 = 1.0f - pch.y0 / static_cast<float>(height);
    g.advance = pch.xadvance;
    font->glyphs_[cp] = g;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  font->baked_size_ = kBakeSize;
  font->ascent_ = asc * scale;
  font->descent_ = desc * scale;
  font->line_gap_ = gap * scale;
  // White with coverage as alpha, so text takes its colour from the vertex colour.
  font->atlas_ = std::make_shared<Texture>(kAtlasSize, height, Color::Clear());
  auto& px = font->atlas_->mutablePixels();
  // Trimming removed only bottom rows and left the width alone, so pixel i of the texture is still
  // byte i of the coverage.
  for (size_t i = 0; i < px.size() / 4; ++i) {
    px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    px[i * 4 + 3] = alpha[i];
  }
  font->atlas_->name = path;
  return font;
}

const Font::Glyph* Font::Find(char32_t cp) const {
  auto it = glyphs_.find(cp);
  return it == glyphs_.end() ? nullptr : &it->second;
}

TextLayoutResult LayoutText(const Font& font, std::string_view s, const TextLayoutParams& p) {
  TextLayoutResult out;
  // The font must come from Load, since a bare Font has a baked size of 0. Size 24 on a 48-pixel
  // bake gives 0.5.
  float scale = p.size / font.bakedSize();
  float line_h = font.lineHeight() * scale * p.line_spacing;

  // Break into lines (explicit newlines, then word wrap), as codepoint runs.
  std::vector<std::vector<char32_t>> lines(1);
  // Dropping '\r' makes "\r\n" a single break. Lines starts with one entry, so empty text still
  // has the height of one line.
  for (size_t i = 0; i < s.size();) {
    char32_t cp = NextCodepoint(s, i);
    if (cp == '\r') continue;
    if (cp == '\n') {
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(cp);
  }
  auto advance_of = [&](char32_t cp) {
    const Font::Glyph* g = font.Find(cp);
    return g ? g->advance * scale : 0.0f;
  };
  if (p.wrap_width > 0) {
    std::vector<std::vector<char32_t>> wrapped;
    for (auto& line : lines) {
      std::vector<char32_t> cur;
      float width = 0;
      size_t last_space = std::string::npos;
      for (char32_t cp : line) {
        float a = advance_of(cp);
        // A space may overhang the edge instead of starting a new line, and requiring a non-empty
        // line lets a character wider than the box still be placed.
        if (width + a > p.wrap_width && !cur.empty() && cp != ' ') {
          if (last_space != std::string::npos) {
            // Moves the unfinished word down and drops the space before it. With characters 10
            // wide and a wrap width of 50, "ab cde" overflows at 'e' and becomes "ab" and "cde".
            std::vector<char32_t> rest(cur.begin() + last_space + 1, cur.end());
            cur.resize(last_space);
            wrapped.push_back(cur);
            cur = rest;
          } else {
            wrapped.push_back(cur);
            cur.clear();
          }
          // The old index referred to the line just closed, and the carried-over part lies after
          // its last space, so it holds none.
          last_space = std::string::npos;
          width = 0;
          for (char32_t c : cur) width += advance_of(c);
        }
        if (cp == ' ') last_space = cur.size();
        cur.push_back(cp);
        width += a;
      }
      wrapped.push_back(cur);
    }
    lines.swap(wrapped);
  }

  std::vector<float> widths;
  for (auto& line : lines) {
    float w = 0;
    for (char32_t cp : line) w += advance_of(cp);
    // Trailing spaces do not count towards alignment.
    for (auto it = line.rbegin(); it != line.rend() && *it == ' '; ++it) w -= advance_of(' ');
    widths.push_back(w);
    out.width = std::max(out.width, w);
  }
  // Wrapped text aligns within the full wrap width even when its lines are shorter; unwrapped text
  // aligns to its widest line.
  float box = p.wrap_width > 0 ? p.wrap_width : out.width;
  // Starts one ascent below zero so that the top of the first line sits at y = 0.
  float baseline = -font.ascent() * scale;
  for (size_t li = 0; li < lines.size(); ++li) {
    float x = 0;
    if (p.alignment == TextAlignment::Center) x = (box - widths[li]) * 0.5f;
    if (p.alignment == TextAlignment::Right) x = box - widths[li];
    for (char32_t cp : lines[li]) {
      const Font::Glyph* g = font.Find(cp);
      if (!g) continue;
      if (g->x1 > g->x0 && g->y1 > g->y0) {
        out.quads.push_back({x + g->x0 * scale, baseline + g->y0 * scale, x + g->x1 * scale,
                             baseline + g->y1 * scale, g->u0, g->v0, g->u1, g->v1});
      }
      x += g->advance * scale;
    }
    if (li + 1 < lines.size()) baseline -= line_h;
  }
  out.width = box;
  // Descent is negative and extends the block below the last baseline: ascent 9 and descent -2
  // give one line a height of 11.
  out.height = -(baseline + font.descent() * scale);
  return out;
}

Vector2 AnchorOffset(TextAnchor anchor, float width, float height) {
  int a = static_cast<int>(anchor);
  // Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, so
  // column 1 and row 2, giving x = -width / 2 and y = height.
  int col = a % 3, row = a / 3;
  float x = col == 0 ? 0 : (col == 1 ? -width * 0.5f : -width);
  float y = row == 0 ? 0 : (row == 1 ? height * 0.5f : height);
  return {x, y};
}

}  // namespace platform
