#include "platform/net/DownloadedImage.h"

// stb is inlined into the functions below, so its warnings are silenced for the whole file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

TexturePtr DecodeDownloadedImage(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "no picture data";
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n)) {
    if (error) *error = "not a PNG or JPEG picture";
    return nullptr;
  }
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxDownloadedPixels) {
    if (error) *error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large";
    return nullptr;
  }
  return Texture::Decode(bytes.data(), bytes.size(), error);
}

SpritePtr MakeSprite(std::span<const uint8_t> bytes, Vector2 pivot, std::string* error) {
  TexturePtr tex = DecodeDownloadedImage(bytes, error);
  if (!tex) return nullptr;
  return Sprite::Create(tex, pivot);
}

}  // namespace platform
