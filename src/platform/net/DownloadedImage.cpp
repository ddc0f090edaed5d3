#include "platform/net/DownloadedImage.h"

// libpng and libjpeg report errors by longjmp; nothing with a destructor may live in the frames they jump
// over, so each decoder keeps its C++ objects outside the setjmp scope.
#include <png.h>
#include <setjmp.h>
#include <stdio.h>

#include <jpeglib.h>

#include <cstring>

namespace platform {

namespace {

// The decoders' own allocations (ancillary chunks, Huffman and coefficient buffers) stay below this.
constexpr size_t kDecoderMemory = 160u * 1024 * 1024;
// A progressive JPEG can repeat scans without end; real pictures have a handful.
constexpr int kMaxJpegScans = 256;
// Longest side accepted, so that a thin strip of many pixels is refused as well.
constexpr uint32_t kMaxSide = 16384;

bool IsPng(std::span<const uint8_t> b) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}
bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff; }

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Decoder messages may quote bits of the file (chunk names); only plain printable text goes into a reason.
std::string Printable(const char* msg) {
  std::string out;
  for (const char* p = msg; *p && out.size() < 120; ++p) out += (*p >= 0x20 && *p < 0x7f) ? *p : '?';
  return out;
}

std::string TooLarge(uint64_t w, uint64_t h) {
  return "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large";
}

bool SizeAllowed(uint64_t w, uint64_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= static_cast<uint64_t>(kMaxDownloadedPixels);
}

// ---- PNG ----

struct PngRead {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  char message[160] = {0};
};

void PngError(png_structp png, png_const_charp msg) {
  auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(r->message, sizeof r->message, "%s", msg ? msg : "");
  png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
  if (n > r->bytes.size() - r->at) png_error(png, "file ends early");
  std::memcpy(out, r->bytes.data() + r->at, n);
  r->at += n;
}

// Fills `px` (RGBA rows, top first, already sized by the caller after `size` returns) or returns false
// with `r.message` set. `w`/`h` come from the header libpng read.
bool DecodePngInto(PngRead& r, std::vector<uint8_t>& px, std::vector<png_bytep>& rows, uint32_t& w,
                   uint32_t& h, bool& too_large) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &r, PngReadBytes);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_cache_max(png, 128);
    png_set_chunk_malloc_max(png, kDecoderMemory);
    png_read_info(png, info);
    w = png_get_image_width(png, info);
    h = png_get_image_height(png, info);
    if (!SizeAllowed(w, h)) {
      too_large = true;
    } else {
      int color = png_get_color_type(png, info);
      if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
      if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
      if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
      if (png_get_bit_depth(png, info) < 8 && color == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
      if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
      png_set_filler(png, 0xff, PNG_FILLER_AFTER);
      png_set_interlace_handling(png);
      png_read_update_info(png, info);
      if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row layout");
      // The vectors belong to the caller, so a jump out of libpng skips no destructor.
      px.resize(static_cast<size_t>(w) * h * 4);
      rows.resize(h);
      for (uint32_t y = 0; y < h; ++y) rows[y] = px.data() + static_cast<size_t>(y) * w * 4;
      png_read_image(png, rows.data());
      png_read_end(png, nullptr);
      ok = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

TexturePtr DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  // IHDR is the first chunk by rule: its size is refused here before libpng allocates anything.
  if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
    uint32_t w = Be32(bytes.data() + 16), h = Be32(bytes.data() + 20);
    if (!SizeAllowed(w, h) && w > 0 && h > 0) {
      if (error) *error = TooLarge(w, h);
      return nullptr;
    }
  }
  PngRead r;
  r.bytes = bytes;
  std::vector<uint8_t> px;
  std::vector<png_bytep> rows;
  uint32_t w = 0, h = 0;
  bool too_large = false;
  if (!DecodePngInto(r, px, rows, w, h, too_large)) {
    if (error) *error = too_large ? TooLarge(w, h) : "damaged PNG picture: " + Printable(r.message);
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h));
  tex->mutablePixels() = std::move(px);
  return tex;
}

// ---- JPEG ----

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {0};
};

void JpegExit(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  longjmp(e->jump, 1);
}
// Corrupt-data warnings would go to stderr; a damaged download is reported once, by the caller.
void JpegMessage(j_common_ptr, int) {}

void JpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    std::snprintf(e->message, sizeof e->message, "too many scans");
    longjmp(e->jump, 1);
  }
}

bool DecodeJpegInto(std::span<const uint8_t> bytes, JpegError& err, std::vector<uint8_t>& px, uint32_t& w,
                    uint32_t& h, bool& too_large) {
  jpeg_decompress_struct cinfo;
  jpeg_progress_mgr progress;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegExit;
  err.mgr.emit_message = JpegMessage;
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) {
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = static_cast<long>(kDecoderMemory);
    progress.progress_monitor = JpegProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    w = cinfo.image_width;
    h = cinfo.image_height;
    if (!SizeAllowed(w, h)) {
      too_large = true;
    } else {
      cinfo.out_color_space = JCS_EXT_RGBA;
      jpeg_start_decompress(&cinfo);
      if (cinfo.output_width != w || cinfo.output_height != h || cinfo.output_components != 4) {
        std::snprintf(err.message, sizeof err.message, "unexpected output layout");
      } else {
        px.resize(static_cast<size_t>(w) * h * 4);
        while (cinfo.output_scanline < cinfo.output_height) {
          JSAMPROW row = px.data() + static_cast<size_t>(cinfo.output_scanline) * w * 4;
          if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
        }
        if (cinfo.output_scanline == cinfo.output_height) {
          jpeg_finish_decompress(&cinfo);
          ok = true;
        } else {
          std::snprintf(err.message, sizeof err.message, "file ends early");
        }
      }
    }
  }
  jpeg_destroy_decompress(&cinfo);
  return ok;
}

TexturePtr DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
  JpegError err;
  std::vector<uint8_t> px;
  uint32_t w = 0, h = 0;
  bool too_large = false;
  if (!DecodeJpegInto(bytes, err, px, w, h, too_large)) {
    if (error) *error = too_large ? TooLarge(w, h) : "damaged JPEG picture: " + Printable(err.message);
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(static_cast<int>(w), static_cast<int>(h));
  tex->mutablePixels() = std::move(px);
  return tex;
}

}  // namespace

TexturePtr DecodeDownloadedImage(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    if (error) *error = "no picture data";
    return nullptr;
  }
  if (IsPng(bytes)) return DecodePng(bytes, error);
  if (IsJpeg(bytes)) return DecodeJpeg(bytes, error);
  if (error) *error = "not a PNG or JPEG picture";
  return nullptr;
}

SpritePtr MakeSprite(std::span<const uint8_t> bytes, Vector2 pivot, std::string* error) {
  TexturePtr tex = DecodeDownloadedImage(bytes, error);
  if (!tex) return nullptr;
  return Sprite::Create(tex, pivot);
}

}  // namespace platform
