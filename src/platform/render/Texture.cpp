/*
 * Keeps images as four bytes per pixel, top row first, while GetPixel and SetPixel count y from
 * the bottom and so flip the row. Decode and Load let stb_image unpack to that layout, then copy
 * into a new Texture. Writing pixels leaves the version alone, so Apply must follow before the
 * renderer uploads them again. Sprites share ownership of their texture and turn a pixel rect into
 * texture coordinates.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
// Starts at 1 because CameraPass keys untextured geometry with 0.
std::atomic<uint64_t> g_next_texture_id{1};
// Clamping first makes out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(g_next_texture_id++) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(c, c + 4, pixels_.begin() + i);
}

std::shared_ptr<Texture> Texture::Decode(const uint8_t* data, size_t size, std::string* error) {
  // stb takes the length as an int, so larger buffers are refused before the cast below.
  if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "empty image data";
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the image holds, so the copy below can count on w * h * 4
  // bytes.
  stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
  if (!px) {
    if (error) *error = std::string("cannot decode image: ") + stbi_failure_reason();
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(w, h);
  std::copy(px, px + static_cast<size_t>(w) * h * 4, tex->pixels_.begin());
  stbi_image_free(px);
  return tex;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!px) {
    if (error) *error = "cannot load image " + path + ": " + stbi_failure_reason();
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(w, h);
  std::copy(px, px + static_cast<size_t>(w) * h * 4, tex->pixels_.begin());
  stbi_image_free(px);
  tex->name = path;
  return tex;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // In a 10 by 4 image, x = 2, y = 0 is in stored row 3: (3 * 10 + 2) * 4 = byte 128.
  size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixels_per_unit) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixels_per_unit_ = pixels_per_unit > 0 ? pixels_per_unit : 100.0f;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vector2 pivot, float pixels_per_unit) {
  // The size is read before the pointer is moved on; with no texture the rect is 1 by 1.
  Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
         texture ? static_cast<float>(texture->height()) : 1.0f};
  return Create(std::move(texture), r, pivot, pixels_per_unit);
}

Rect Sprite::uvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // No flip is needed, as both count from the bottom: x 16, width 32 on a 64 pixel texture gives
  // 0.25 and 0.5.
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace platform
