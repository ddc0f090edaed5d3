// Downloaded pictures: any bytes give a picture of an allowed size or a reason of plain text.
#include <cstdlib>

#include "platform/net/DownloadedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  platform::TexturePtr tex = platform::DecodeDownloadedImage({data, size}, &error);
  if (tex) {
    if (static_cast<long long>(tex->width()) * tex->height() > platform::kMaxDownloadedPixels) std::abort();
    if (tex->pixels().size() != static_cast<size_t>(tex->width()) * tex->height() * 4) std::abort();
  } else {
    if (error.empty()) std::abort();
    for (char c : error)
      if (c < 0x20 || c >= 0x7f) std::abort();
  }
  return 0;
}
