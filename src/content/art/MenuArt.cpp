/*
 * Draws the menu's coins and level tiles in code. A level tile is painted pixel by pixel into a
 * new texture: Tile lays the rounded background, Stamp blends white HUD icons over it, and Finish
 * applies the pixels and wraps them in a sprite. Both tile functions keep their sprites in a
 * static map, so a size is painted once and then shared. Coins need no texture of their own, being
 * UI images that show the HUD coin icon tinted gold.
 */
#include "content/art/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/Builders.h"
#include "content/HudIcons.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content::art {
using namespace platform;

namespace {

const Color kGold{1.0f, 0.8f, 0.15f, 1};
constexpr float kPixelsPerUnit = 0.5f;  // tile textures are drawn at half the canvas's resolution

// Lays the white picture `icon` over `tex`, tinted `tint`, in the square of `size` pixels centred at
// (cx, cy) (pixels from the bottom-left).
void Stamp(Texture& tex, const SpritePtr& icon, float cx, float cy, float size, const Color& tint) {
  if (!icon || !icon->texture()) return;
  const Texture& src = *icon->texture();
  const int x0 = static_cast<int>(std::floor(cx - size / 2)), y0 = static_cast<int>(std::floor(cy - size / 2));
  const int n = static_cast<int>(std::ceil(size));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Nearest-pixel sampling: the icon is stretched to n x n whatever its own size, and the min
      // keeps the index inside the source.
      const int sx = std::min(src.width() - 1, x * src.width() / n);
      const int sy = std::min(src.height() - 1, y * src.height() / n);
      const float a = src.GetPixel(sx, sy).a * tint.a;
      if (a <= 0) continue;
      const int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= tex.width() || ty >= tex.height()) continue;
      const Color d = tex.GetPixel(tx, ty);
      // The result is opaque even where `tex` was clear, so icons belong on the painted part of a
      // tile.
      tex.SetPixel(tx, ty, {d.r + (tint.r - d.r) * a, d.g + (tint.g - d.g) * a, d.b + (tint.b - d.b) * a, 1});
    }
}

// A rounded tile with a lighter top and a dark rim.
TexturePtr Tile(float width, float height, const Color& base) {
  const int w = std::max(8, static_cast<int>(width * kPixelsPerUnit));
  const int h = std::max(8, static_cast<int>(height * kPixelsPerUnit));
  auto tex = std::make_shared<Texture>(w, h, Color::Clear());
  const float r = std::min(w, h) * 0.15f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance inside the rounded rectangle's edge.
      const float dx = std::max({r - x - 0.5f, x + 0.5f - (w - r), 0.0f});
      const float dy = std::max({r - y - 0.5f, y + 0.5f - (h - r), 0.0f});
      // Negative inside the edge, and -r across the whole middle, where dx and dy are both 0. With
      // r = 7.5, the pixel at x = 0 halfway up has dx = 7 and out = -0.5, so the rim test below
      // darkens the outer two pixels.
      const float out = std::sqrt(dx * dx + dy * dy) - r;
      if (out > 0.5f) continue;
      // Row 0 is the bottom, so brightness climbs from 0.85 to almost 1.1 of the base colour.
      const float shade = 0.85f + 0.25f * y / h;
      Color c{base.r * shade, base.g * shade, base.b * shade, 1};
      if (out > -2.0f) c = {base.r * 0.5f, base.g * 0.5f, base.b * 0.5f, 1};
      tex->SetPixel(x, y, c);
    }
  return tex;
}

SpritePtr Finish(TexturePtr tex, const std::string& name) {
  tex->name = name;
  tex->Apply();
  auto sprite = Sprite::Create(tex);
  sprite->name = name;
  return sprite;
}

}  // namespace

void CoinBeside(Text* label, float size) {
  if (!label) return;
  RectTransform* rect = RectTransform::Ensure(label->gameObject());
  const Vector2 box = rect->sizeDelta();
  if (size <= 0) size = box.y * 0.8f;
  // Offsets run from the label's centre. A 200 x 50 label with size 0 gets a 40-unit coin at x =
  // -74, its left edge 6 units inside the label's.
  GameObject* icon = UiRect(label->gameObject(), "CoinIcon", {-box.x / 2 + size / 2 + 6, 0}, {size, size});
  auto* img = icon->AddComponent<Image>();
  img->SetSprite(HudIcon("coin"));
  img->SetColor(kGold);
  img->raycastTarget = false;
}

void CoinHeap(GameObject* parent, Vector2 at, float size) {
  // In steps of 0.75 coin widths, so neighbours in a row overlap: coins of 40 stand 27 apart.
  const Vector2 spots[] = {{-0.9f, -0.3f}, {0, -0.35f}, {0.9f, -0.3f}, {-0.45f, 0.35f}, {0.45f, 0.35f}, {0, 0.95f}};
  for (const Vector2& s : spots) {
    GameObject* coin = UiRect(parent, "Coin", at + s * size * 0.75f, {size, size});
    auto* img = coin->AddComponent<Image>();
    img->SetSprite(HudIcon("coin"));
    img->SetColor(kGold);
    img->raycastTarget = false;
  }
}

SpritePtr LockedLevelTile(float width, float height) {
  static std::map<std::pair<int, int>, SpritePtr> made;
  // Sizes are cut to whole units, so 120.2 and 120.9 share whichever tile was made first.
  auto key = std::make_pair(static_cast<int>(width), static_cast<int>(height));
  if (auto it = made.find(key); it != made.end()) return it->second;
  TexturePtr tex = Tile(width, height, {0.42f, 0.43f, 0.48f, 1});
  const float s = std::min(tex->width(), tex->height()) * 0.42f;
  Stamp(*tex, HudIcon("lock"), tex->width() / 2.0f, tex->height() * 0.3f, s, {0.85f, 0.85f, 0.88f, 1});
  return made[key] = Finish(tex, "Lockedlevel");
}

SpritePtr OpenLevelTile(float width, float height, float stars_y, float star_gap, float star_size) {
  static std::map<std::tuple<int, int, int, int, int>, SpritePtr> made;
  // Everything that shapes the picture must be in the key, or a layout would get another's stars.
  auto key = std::make_tuple(static_cast<int>(width), static_cast<int>(height), static_cast<int>(stars_y),
                             static_cast<int>(star_gap), static_cast<int>(star_size));
  if (auto it = made.find(key); it != made.end()) return it->second;
  TexturePtr tex = Tile(width, height, {0.2f, 0.6f, 0.3f, 1});
  // Positive `stars_y` moves the slots up: a 100-unit tile is 50 pixels high, and -20 puts them at
  // 25 - 10 = 15.
  const float cy = tex->height() / 2.0f + stars_y * kPixelsPerUnit;
  for (int k = -1; k <= 1; ++k)
    Stamp(*tex, HudIcon("starempty"), tex->width() / 2.0f + k * star_gap * kPixelsPerUnit, cy,
          star_size * kPixelsPerUnit, {0.1f, 0.3f, 0.15f, 0.8f});
  return made[key] = Finish(tex, "Unlockedlevel");
}

}  // namespace content::art
