#pragma once
// Small PNG and JPEG files built byte by byte, each aimed at a known way of breaking a picture decoder.
#include <cstdint>
#include <string>

namespace hostile {

inline uint32_t Crc32(const std::string& bytes) {
  uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

inline std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
inline std::string Be16(uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

inline std::string PngChunk(const std::string& type, const std::string& data) {
  return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc32(type + data));
}
inline std::string PngSignature() { return std::string("\x89PNG\r\n\x1a\n", 8); }
// IHDR of an 8-bit RGBA picture.
inline std::string PngHeader(uint32_t w, uint32_t h) {
  return PngSignature() + PngChunk("IHDR", Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5));
}

// A 1x1 picture whose only IDAT chunk is empty.
inline std::string PngEmptyIdat() { return PngHeader(1, 1) + PngChunk("IDAT", "") + PngChunk("IEND", ""); }

// 101 bytes: a valid header, then a chunk claiming almost 2 GiB of data.
inline std::string PngHugeChunk() {
  std::string s = PngHeader(16, 16) + Be32(0x7ffffff0u) + "IDAT";
  s.resize(101, 'x');
  return s;
}

// A chunk whose type holds control bytes, as a forged log line would.
inline std::string PngControlChunkName() {
  return PngHeader(1, 1) + PngChunk(std::string("\n[er", 4), "ror] forged") + PngChunk("IEND", "");
}

inline std::string JpegSegment(uint8_t marker, const std::string& body) {
  return std::string{'\xff', static_cast<char>(marker)} + Be16(static_cast<uint16_t>(body.size() + 2)) + body;
}

// Baseline grey JPEG segments up to the frame header, for a picture of w x h.
inline std::string JpegStart(uint16_t w, uint16_t h) {
  std::string dqt = std::string(1, '\0') + std::string(64, '\x01');
  std::string sof = std::string(1, '\x08') + Be16(h) + Be16(w) + std::string("\x01\x01\x11\x00", 4);
  return std::string("\xff\xd8", 2) + JpegSegment(0xdb, dqt) + JpegSegment(0xc0, sof);
}

// The frame, one DC/AC Huffman table with `counts` codes per length and `symbols`, a scan and its data.
inline std::string JpegWithTable(uint16_t w, uint16_t h, const std::string& counts, const std::string& symbols) {
  std::string dht = std::string(1, '\0') + counts + symbols + std::string(1, '\x10') + counts + symbols;
  std::string sos = std::string("\x01\x01\x00\x00\x3f\x00", 6);
  return JpegStart(w, h) + JpegSegment(0xc4, dht) + JpegSegment(0xda, sos) + std::string(32, '\x55') +
         std::string("\xff\xd9", 2);
}

// A Huffman table whose sixteen code counts are all 255: 4080 symbols where at most 256 fit.
inline std::string JpegHuffman4080() {
  std::string dht = std::string(1, '\0') + std::string(16, '\xff') + std::string(4080, '\x01');
  std::string sos = std::string("\x01\x01\x00\x00\x3f\x00", 6);
  return JpegStart(8, 8) + JpegSegment(0xc4, dht) + JpegSegment(0xda, sos) + std::string(32, '\x55') +
         std::string("\xff\xd9", 2);
}

// A frame whose sides multiply past a 32-bit signed integer, otherwise well formed.
inline std::string JpegHugeFrame() {
  return JpegWithTable(65500, 65500, std::string(1, '\x01') + std::string(15, '\0'), std::string(1, '\0'));
}

}  // namespace hostile
