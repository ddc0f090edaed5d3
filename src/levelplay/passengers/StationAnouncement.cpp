/*
 * Lets three audio sources take turns through delayed calls by name: Playagain schedules
 * PlayAmbience, which schedules PlayAd, which schedules Playagain. Awake collects the sources
 * before Start gives them clips and volumes and, unless the game is muted, begins the cycle. The
 * pending call alone holds whose turn is next.
 */
#include "levelplay/passengers/StationAnouncement.h"

#include "menus/pages/Settingspage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace game {

void StationAnouncement::RegisterMethods(MethodTable& m) {
  // Invoke and CancelInvoke are given these same strings, so renaming one means changing it in the
  // calls below as well.
  m.Add("Playagain", &StationAnouncement::Playagain);
  m.Add("PlayAmbience", &StationAnouncement::PlayAmbience);
  m.Add("PlayAd", &StationAnouncement::PlayAd);
}

AudioClipPtr StationAnouncement::AmbienceClip(int n) {
  return Resources::Load<AudioClip>("StationAmbienceSounds/STATIONAMBIENCE" + std::to_string(n));
}

AudioClipPtr StationAnouncement::AdvertClip(int n) {
  return Resources::Load<AudioClip>("StationAmbienceSounds/SWACHBHARATAD" + std::to_string(n));
}

void StationAnouncement::Awake() {
  if (_Allaudiosources.empty())
    for (AudioSource* a : gameObject()->GetComponents<AudioSource>()) _Allaudiosources.push_back(a);
}

AudioSource* StationAnouncement::Source(int i) const {
  // A missing slot and an empty reference both give null, so callers test the pointer and not the
  // list's size.
  return i < static_cast<int>(_Allaudiosources.size()) ? _Allaudiosources[i].get() : nullptr;
}

std::vector<Ref<AudioSource>> StationAnouncement::Sources() const {
  std::vector<Ref<AudioSource>> out;
  for (const auto& s : _Allaudiosources)
    if (s) out.push_back(s);
  return out;
}

void StationAnouncement::Start() {
  // Clip numbers start at 1 and array slots at 0: clip 3 lands in slot 2.
  for (int n = 1; n <= kAmbienceClips; ++n) ambience_[n - 1] = AmbienceClip(n);
  for (int n = 1; n <= kAdvertClips; ++n) adverts_[n - 1] = AdvertClip(n);
  const bool muted = Settingspage::isMute;
  if (muted) {
    if (AudioSource* s = Source(0)) s->SetMute(true);
    CancelInvoke("Playagain");
  }
  if (AudioSource* s = Source(0)) s->SetClip(Resources::Load<AudioClip>("StationSounds/" + StationName));
  if (AudioSource* s = Source(1)) {
    s->SetClip(ambience_[Random::Range(0, kAmbienceClips)]);
    s->SetVolume(kBackgroundVolume);
  }
  if (AudioSource* s = Source(2)) {
    s->SetClip(adverts_[Random::Range(0, kAdvertClips)]);
    s->SetVolume(kBackgroundVolume);
  }
  // The cycle starts with the level unless the game is muted.
  if (!muted) Invoke("Playagain", 0.0f);
}

void StationAnouncement::PlayAndNext(AudioSource* s, const std::string& next) {
  float length = 0;
  if (s) {
    s->Play();
    if (s->clip()) length = s->clip()->length();
  }
  // The delay counts from the start of play, so a 12 s clip brings the next one after 17 s.
  // Without a source or a clip the length stays 0 and the cycle moves on after 5 s instead of
  // ending.
  Invoke(next, length + kGapSeconds);
}

void StationAnouncement::Playagain() { PlayAndNext(Source(0), "PlayAmbience"); }

void StationAnouncement::PlayAmbience() {
  AudioSource* s = Source(1);
  if (s) s->SetClip(ambience_[Random::Range(0, kAmbienceClips)]);
  PlayAndNext(s, "PlayAd");
}

void StationAnouncement::PlayAd() {
  AudioSource* s = Source(2);
  if (s) s->SetClip(adverts_[Random::Range(0, kAdvertClips)]);
  PlayAndNext(s, "Playagain");
}

}  // namespace game
