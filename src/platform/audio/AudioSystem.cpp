#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/AudioSource.h"

namespace platform {

namespace {
std::atomic<AudioOutput*> g_output{nullptr};
}  // namespace

AudioSystem::~AudioSystem() {
  if (AudioOutput* out = g_output.load()) out->Submit({});
}

void AudioSystem::SetOutput(AudioOutput* out) { g_output = out; }
AudioOutput* AudioSystem::output() { return g_output.load(); }

void AudioSystem::AddSource(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::RemoveSource(AudioSource* s) { std::erase(sources_, s); }
void AudioSystem::AddListener(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}
void AudioSystem::RemoveListener(AudioListener* l) { std::erase(listeners_, l); }

bool AudioSystem::AnyListenerActive() const {
  for (AudioListener* l : listeners_)
    if (l->isActiveAndEnabled() && !l->destroy_requested()) return true;
  return false;
}

void AudioSystem::OnFrameBegin() {
  // Real time: sounds go on while the game is paused.
  double dt = Runtime::Current().unscaledDeltaTime();
  for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->Advance(dt);
}

std::vector<AudioVoice> AudioSystem::Voices() const {
  std::vector<AudioVoice> out;
  float master = AnyListenerActive() ? AudioListener::volume() : 0.0f;
  for (AudioSource* s : sources_) {
    if (!s->isPlaying() || !s->clip()) continue;
    out.push_back({s->voice(), s->clip(), s->time(), s->loop(), s->mute() ? 0.0f : s->volume() * master});
  }
  return out;
}

void AudioSystem::OnLateFrame() {
  if (AudioOutput* out = g_output.load()) out->Submit(Voices());
}

}  // namespace platform
