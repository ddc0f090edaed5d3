/*
 * Makes 16-bit clips from float samples and synthesises, shapes and joins them. The synth
 * functions work in a float buffer and finish through AudioClip::FromSamples, which checks the
 * format and converts to PCM. Those that take clips read them back as floats and return a new
 * clip, leaving their inputs unchanged. Failure is reported as a null pointer, so results can be
 * passed on and tested at the end.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int length_samples, int channels,
                                             int frequency) {
  if (length_samples <= 0 || channels <= 0 || channels > kMaxChannels || frequency <= 0 ||
      frequency > kMaxRate)
    return nullptr;
  auto c = std::make_shared<AudioClip>();
  c->name_ = name;
  c->channels_ = channels;
  c->frequency_ = frequency;
  // Widening before the multiplication keeps the product out of int range limits.
  c->data_.assign(static_cast<size_t>(length_samples) * channels, 0);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
  if (channels <= 0 || channels > kMaxChannels || frequency <= 0 || frequency > kMaxRate) return nullptr;
  auto c = std::make_shared<AudioClip>();
  c->name_ = name;
  c->channels_ = channels;
  c->frequency_ = frequency;
  // The check above rules out a zero divisor. Seven samples in stereo become six, so each frame is
  // whole.
  const size_t n = interleaved.size() - interleaved.size() % channels;
  c->data_.resize(n);
  // 0.5 becomes 16384 and -1 becomes -32768, but 1 would be 32768, one more than int16_t holds,
  // and is clamped to 32767.
  for (size_t i = 0; i < n; ++i)
    c->data_[i] = static_cast<int16_t>(std::clamp(std::lround(interleaved[i] * 32768.0f), -32768L, 32767L));
  return c;
}

std::vector<float> AudioClip::floats() const {
  std::vector<float> d(data_.size());
  // Dividing by 32768 is exact in float, so samples that are not altered pass through FromSamples
  // again without loss.
  for (size_t i = 0; i < d.size(); ++i) d[i] = sample(i);
  return d;
}

AudioClipPtr AudioSynth::Tone(const std::string& name, float hz, float seconds, float amplitude, Wave wave,
                              int rate) {
  const long long n = std::llround(static_cast<double>(seconds) * rate);
  // The upper limit counts samples, an hour at the highest rate, and is tested before the buffer
  // is allocated. The rate needs its own test because a negative rate and negative seconds give a
  // positive n.
  if (n <= 0 || n > static_cast<long long>(kMaxRate) * 3600 || rate <= 0 || rate > kMaxRate) return nullptr;
  std::vector<float> d(static_cast<size_t>(n));
  // The phase runs on in double and wraps by subtraction; a sine turns by a fixed rotation per sample, so
  // no sample needs fmod or sin.
  const double step = static_cast<double>(hz) / rate;
  const double amp = amplitude;
  if (wave == Wave::Sine) {
    const double c = std::cos(2.0 * std::numbers::pi * step), s = std::sin(2.0 * std::numbers::pi * step);
    double x = 1.0, y = 0.0;  // cos, sin of the phase
    for (long long i = 0; i < n; ++i) {
      // Stored before the rotation, so the wave begins at sin 0 = 0.
      d[static_cast<size_t>(i)] = static_cast<float>(y * amp);
      // Held apart because the next line still needs the old x.
      const double nx = x * c - y * s;
      y = x * s + y * c;
      x = nx;
      // Pull the rotation back onto the unit circle now and then so rounding cannot grow.
      if ((i & 1023) == 1023) {
        const double r = 1.0 / std::sqrt(x * x + y * y);
        x *= r;
        y *= r;
      }
    }
    return AudioClip::FromSamples(name, std::move(d), 1, rate);
  }
  double phase = 0;
  for (long long i = 0; i < n; ++i) {
    float p = static_cast<float>(phase), v = 0;
    switch (wave) {
      case Wave::Square:
        v = p < 0.5f ? 1.0f : -1.0f;
        break;
      case Wave::Saw:
        v = 2.0f * p - 1.0f;
        break;
      case Wave::Triangle:
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
        v = 1.0f - 4.0f * std::fabs(p - 0.5f);
        break;
      case Wave::Sine:
        break;
    }
    d[static_cast<size_t>(i)] = v * amplitude;
    phase += step;
    // Subtracting the floor also handles a step longer than a whole cycle: 2.3 wraps to 0.3.
    if (phase >= 1.0) phase -= std::floor(phase);
  }
  return AudioClip::FromSamples(name, std::move(d), 1, rate);
}

AudioClipPtr AudioSynth::Noise(const std::string& name, float seconds, float amplitude, uint32_t seed,
                               int rate) {
  int n = static_cast<int>(std::lround(seconds * rate));
  if (n <= 0 || rate <= 0) return nullptr;
  std::vector<float> d(n);
  // The shifts and xors below would keep a zero state at zero for good, so seed 0 makes the same
  // samples as seed 1.
  uint32_t s = seed ? seed : 1;
  for (int i = 0; i < n; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    d[i] = (static_cast<float>(s) / 4294967295.0f * 2.0f - 1.0f) * amplitude;
  }
  return AudioClip::FromSamples(name, std::move(d), 1, rate);
}

AudioClipPtr AudioSynth::Envelope(const AudioClipPtr& clip, float attack, float release, float sustain) {
  if (!clip) return nullptr;
  std::vector<float> d = clip->floats();
  int frames = clip->samples(), ch = clip->channels();
  float rate = static_cast<float>(clip->frequency());
  for (int i = 0; i < frames; ++i) {
    // The first frame has t = 0, but the last has left = 1 / rate, so a fade out ends one step
    // above silence.
    float t = i / rate, left = (frames - i) / rate;
    float g = sustain;
    // Testing for a positive time avoids dividing by zero. Where the fades overlap, both factors
    // apply.
    if (attack > 0 && t < attack) g *= t / attack;
    if (release > 0 && left < release) g *= left / release;
    for (int c = 0; c < ch; ++c) d[static_cast<size_t>(i) * ch + c] *= g;
  }
  return AudioClip::FromSamples(clip->name(), std::move(d), ch, clip->frequency());
}

AudioClipPtr AudioSynth::Concat(const std::string& name, const std::vector<AudioClipPtr>& parts) {
  // The first clip that is not null sets the channels and rate that the others must match.
  const AudioClip* first = nullptr;
  for (auto& p : parts)
    if (p) {
      first = p.get();
      break;
    }
  if (!first) return nullptr;
  std::vector<float> d;
  for (auto& p : parts) {
    if (!p || p->channels() != first->channels() || p->frequency() != first->frequency()) continue;
    const std::vector<float> f = p->floats();
    d.insert(d.end(), f.begin(), f.end());
  }
  return AudioClip::FromSamples(name, std::move(d), first->channels(), first->frequency());
}

AudioClipPtr AudioSynth::Mix(const std::string& name, const std::vector<AudioClipPtr>& parts) {
  const AudioClip* first = nullptr;
  size_t longest = 0;
  for (auto& p : parts) {
    if (!p) continue;
    if (!first) first = p.get();
    // The same format test guards the summing loop, so no index there passes the end of d.
    if (p->channels() == first->channels() && p->frequency() == first->frequency())
      longest = std::max(longest, p->pcm().size());
  }
  if (!first) return nullptr;
  std::vector<float> d(longest, 0.0f);
  for (auto& p : parts) {
    if (!p || p->channels() != first->channels() || p->frequency() != first->frequency()) continue;
    for (size_t i = 0; i < p->pcm().size(); ++i) d[i] += p->sample(i);
  }
  // Clamped only after the whole sum: 0.8 + 0.8 - 0.8 gives 0.8, where clamping at each step would
  // give 0.2.
  for (float& v : d) v = std::clamp(v, -1.0f, 1.0f);
  return AudioClip::FromSamples(name, std::move(d), first->channels(), first->frequency());
}

}  // namespace platform
