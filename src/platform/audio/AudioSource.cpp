#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {
std::atomic<uint64_t> g_next_voice{1};
std::atomic<float> g_master_volume{1.0f};
}  // namespace

void AudioSource::SetClip(AudioClipPtr c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  Stop();
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  playing_ = clip_->length() > 0;
  position_ = 0;
  voice_ = g_next_voice++;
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

void AudioSource::OnAttach() { Runtime::Current().Service<AudioSystem>().AddSource(this); }

void AudioSource::OnDetach() {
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
