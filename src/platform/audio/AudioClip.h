#pragma once
// Sound as 16-bit PCM in memory (half the size of float samples, and what the device plays anyway).
// The game ships no recordings: clips are made by code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // Silence of `length_samples` frames; null when a size is not positive.
  static std::shared_ptr<AudioClip> Create(const std::string& name, int length_samples, int channels,
                                           int frequency);
  // Takes interleaved samples in [-1, 1] (clamped); a trailing partial frame is dropped.
  static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<float> interleaved,
                                                int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames (samples per channel).
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size() / channels_) : 0; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
  // Interleaved samples; full scale is 32768.
  const std::vector<int16_t>& pcm() const { return data_; }
  // Interleaved sample `i` as a float in [-1, 1).
  float sample(size_t i) const { return data_[i] * (1.0f / 32768.0f); }
  std::vector<float> floats() const;

 private:
  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<int16_t> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Building blocks for clips made by code. Sample rates default to 22050 Hz mono.
struct AudioSynth {
  enum class Wave { Sine, Square, Saw, Triangle };
  static constexpr int kRate = 22050;
  static AudioClipPtr Tone(const std::string& name, float hz, float seconds, float amplitude = 0.5f,
                           Wave wave = Wave::Sine, int rate = kRate);
  // White noise from a seeded generator, so the same seed makes the same clip.
  static AudioClipPtr Noise(const std::string& name, float seconds, float amplitude = 0.3f, uint32_t seed = 1,
                            int rate = kRate);
  // Linear fade in over `attack` and out over `release` seconds, scaling the whole by `sustain`.
  static AudioClipPtr Envelope(const AudioClipPtr& clip, float attack, float release, float sustain = 1.0f);
  // One clip after another; all must share channels and rate (others are skipped).
  static AudioClipPtr Concat(const std::string& name, const std::vector<AudioClipPtr>& parts);
  // Sum of clips, as long as the longest, clamped to [-1, 1]; same channels and rate as the first.
  static AudioClipPtr Mix(const std::string& name, const std::vector<AudioClipPtr>& parts);
};

}  // namespace platform
