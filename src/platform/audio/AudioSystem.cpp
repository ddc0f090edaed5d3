/*
 * Moves the clocks of playing sources on at the start of a frame and, late in the frame, turns
 * them into voices for the output device. One list holds the registered sources, a second those
 * that were started, and OnFrameBegin prunes the second. The device pointer is process-wide and
 * not owned here; without a device the clocks still run and nothing is submitted.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
std::atomic<AudioOutput*> g_output{nullptr};
}  // namespace

AudioSystem::~AudioSystem() {
  // An empty list replaces whatever the device was playing, so no voice outlives the system.
  if (AudioOutput* out = g_output.load()) out->Submit({});
}

void AudioSystem::SetOutput(AudioOutput* out) { g_output = out; }
AudioOutput* AudioSystem::output() { return g_output.load(); }

void AudioSystem::AddSource(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
  playing_.reserve(sources_.size());  // room for all of them, so that starting one allocates nothing
}
void AudioSystem::RemoveSource(AudioSource* s) {
  std::erase(sources_, s);
  // Both lists hold raw pointers that later frames dereference, so the source has to leave both.
  std::erase(playing_, s);
}
void AudioSystem::Playing(AudioSource* s) {
  if (std::find(playing_.begin(), playing_.end(), s) == playing_.end()) playing_.push_back(s);
}
void AudioSystem::AddListener(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}
void AudioSystem::RemoveListener(AudioListener* l) { std::erase(listeners_, l); }

AudioListener* AudioSystem::ActiveListener() const {
  for (AudioListener* l : listeners_)
    if (l->isActiveAndEnabled() && !l->destroyRequested()) return l;
  return nullptr;
}

bool AudioSystem::AnyListenerActive() const { return ActiveListener() != nullptr; }

AudioHearing AudioSystem::Hear(const AudioSource& s) const {
  AudioHearing h;
  AudioListener* l = ActiveListener();
  // The default gain is 0, so without a listener a source is silent but still gets a voice, and
  // its id stays known to the device.
  if (!l) return h;
  h.gain = s.mute() ? 0.0f : s.volume() * AudioListener::volume();
  if (!s.spatial()) return h;
  const Transform* ears = l->transform();
  const Vector3 offset = s.transform()->position() - ears->position();
  h.relative = ears->InverseTransformDirection(offset);
  h.distance = offset.Magnitude();
  h.gain *= s.DistanceGain(h.distance);
  // Pan is the sideways share of the distance: a source at (3, 0, 4) is 5 away and pans 0.6.
  // Closer than 1e-4 the division is skipped and pan stays 0.
  if (h.distance > 1e-4f) h.pan = std::clamp(h.relative.x / h.distance, -1.0f, 1.0f);
  return h;
}

void AudioSystem::OnFrameBegin() {
  // Real time: sounds go on while the game is paused.
  double dt = Runtime::Current().unscaledDeltaTime();
  // Only playing sources move on, each on its own; stopped ones leave the list.
  for (size_t i = 0; i < playing_.size();) {
    AudioSource* s = playing_[i];
    s->Advance(dt);
    if (s->isPlaying()) {
      ++i;
    } else {
      // The last entry fills the gap, and i stays put so that the moved source is advanced in this
      // frame too.
      playing_[i] = playing_.back();
      playing_.pop_back();
    }
  }
}

std::vector<AudioVoice> AudioSystem::Voices() const {
  std::vector<AudioVoice> out;
  for (AudioSource* s : sources_) {
    if (!s->isPlaying() || !s->clip()) continue;
    AudioHearing h = Hear(*s);
    out.push_back({s->voice(), s->clip(), s->time(), s->loop(), h.gain, h.pan, h.relative});
  }
  return out;
}

void AudioSystem::OnLateFrame() {
  if (AudioOutput* out = g_output.load()) out->Submit(Voices());
}

}  // namespace platform
