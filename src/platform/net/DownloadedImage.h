#pragma once
// Pictures made from downloaded bytes (PNG or JPEG).
#include <cstdint>
#include <span>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

// Refuses pictures of more than this many pixels before decoding them: a small file can declare a huge
// image.
inline constexpr long long kMaxDownloadedPixels = 4096LL * 4096LL;

// The decoded picture, or null with the reason in `error`.
TexturePtr DecodeDownloadedImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
// A sprite over the whole picture with the given pivot, or null with the reason in `error`.
SpritePtr MakeSprite(std::span<const uint8_t> bytes, Vector2 pivot, std::string* error = nullptr);

}  // namespace platform
