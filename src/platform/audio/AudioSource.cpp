/*
 * Keeps the play state of sound sources as a clock, without touching samples. Play rewinds, takes
 * a new voice number and tells the AudioSystem; Advance then moves the position until the clip
 * wraps or ends. Attaching registers sources and listeners with that system and detaching removes
 * them. The master volume is a single value for the whole process, not one per listener.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {
// Starts at 1, so a voice of 0 means a source that has never played.
std::atomic<uint64_t> g_next_voice{1};
std::atomic<float> g_master_volume{1.0f};
}  // namespace

void AudioSource::SetClip(AudioClipPtr c) {
  // Setting the same clip again lets it play on.
  if (c == clip_) return;
  clip_ = std::move(c);
  Stop();
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetDistances(float min_distance, float max_distance) {
  // The minimum comes first because the maximum is bounded by it. Values that are not finite fall
  // back to the defaults.
  min_distance_ = std::max(0.01f, std::isfinite(min_distance) ? min_distance : 1.0f);
  max_distance_ = std::max(min_distance_ + 0.01f, std::isfinite(max_distance) ? max_distance : 500.0f);
}

float AudioSource::DistanceGain(float distance) const {
  // Written as a negation so that a NaN distance gives full gain.
  if (!(distance > min_distance_)) return 1.0f;
  if (distance >= max_distance_) return 0.0f;
  if (rolloff_ == AudioRolloffMode::Linear) return (max_distance_ - distance) / (max_distance_ - min_distance_);
  // min/d falls as a real source does; taking away its value at the maximum makes it end in silence.
  const float at_max = min_distance_ / max_distance_;
  // With distances 1 and 500, at_max is 0.002, and a listener 2 away hears about 0.499.
  return (min_distance_ / distance - at_max) / (1.0f - at_max);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  // A clip of zero length never counts as playing.
  playing_ = clip_->length() > 0;
  position_ = 0;
  voice_ = g_next_voice++;
  if (playing_ && system_) system_->Playing(this);
}

void AudioSource::Stop() {
  playing_ = false;
  position_ = 0;
}

void AudioSource::Advance(double seconds) {
  if (!playing_ || !clip_) return;
  double len = clip_->length();
  position_ += seconds;
  if (position_ < len) return;
  if (loop_ && len > 0) {
    // The remainder keeps the loop in time: a 1 s clip at 2.25 s goes on from 0.25.
    position_ = std::fmod(position_, len);
  } else {
    playing_ = false;
    position_ = 0;
  }
}

void AudioSource::OnEnable() {
  if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnAttach() {
  system_ = &Runtime::Current().Service<AudioSystem>();
  system_->AddSource(this);
}

void AudioSource::OnDetach() {
  // Looked up afresh, without creating anything, since the runtime or its audio system may be gone
  // by now.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* a = rt->FindService<AudioSystem>()) a->RemoveSource(this);
}

float AudioListener::volume() { return g_master_volume.load(); }
void AudioListener::SetVolume(float v) { g_master_volume = std::clamp(v, 0.0f, 1.0f); }

void AudioListener::OnAttach() { Runtime::Current().Service<AudioSystem>().AddListener(this); }

void AudioListener::OnDetach() {
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* a = rt->FindService<AudioSystem>()) a->RemoveListener(this);
}

}  // namespace platform
