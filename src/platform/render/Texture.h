#pragma once
// RGBA8 images on the CPU, uploaded by the renderer when `version()` changes. Row 0 is the top row, as in
// image files; texture coordinates have v = 0 at the bottom.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Ray.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height, Color fill = Color::White());

  // Decodes a PNG/JPEG/BMP/TGA file or buffer; null with a message in `error` when it cannot.
  static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<Texture> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  // x from the left, y from the bottom, as texture coordinates run. Outside the image reads clear.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  // Raw bytes, 4 per pixel, top row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  // Marks the pixels changed so the renderer uploads them again.
  void Apply() { ++version_; }

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  std::string name;
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture shown by sprite renderers and UI images. The rect is in pixels from the bottom-left;
// the pivot is relative to the rect (0..1).
class Sprite {
 public:
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = 100.0f);
  // The whole texture.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = 100.0f);

  const TexturePtr& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Vector2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixels_per_unit_; }
  // Texture coordinates of the rect: x, y of the bottom-left corner, then width and height.
  Rect uvRect() const;
  std::string name;

 private:
  TexturePtr texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixels_per_unit_ = 100.0f;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
