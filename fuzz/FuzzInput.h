#pragma once
// Reads a fuzzer's bytes as a stream of small choices and strings.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  template <class T>
  T Value() {
    T v{};
    size_t n = std::min(sizeof(T), size_ - std::min(at_, size_));
    std::memcpy(&v, data_ + at_, n);
    at_ += n;
    return v;
  }
  // Up to `max` bytes, the length taken from the next byte.
  std::string Text(size_t max = 64) {
    size_t n = std::min<size_t>(Byte() % (max + 1), size_ - std::min(at_, size_));
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }
  std::string Rest() {
    std::string s(reinterpret_cast<const char*>(data_ + std::min(at_, size_)), size_ - std::min(at_, size_));
    at_ = size_;
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
