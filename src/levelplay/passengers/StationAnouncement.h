#pragma once
// A station's announcement player: the station's own announcement, a platform ambience and a public
// advert, played in a repeating cycle with 5 s between the end of one clip and the next. The route
// set-up mutes its sources when a level ends.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace game {

class StationAnouncement : public platform::Behaviour {
 public:
  static constexpr float kGapSeconds = 5.0f;
  static constexpr float kBackgroundVolume = 0.35f;
  static constexpr int kAmbienceClips = 3;
  static constexpr int kAdvertClips = 6;

  std::string StationName;
  // 0 announcement, 1 ambience, 2 advert. Left empty in the scene: the object's own sources in order.
  std::vector<platform::Ref<platform::AudioSource>> _Allaudiosources;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;

  // The sources that exist, for muting.
  std::vector<platform::Ref<platform::AudioSource>> Sources() const;

  static platform::AudioClipPtr AmbienceClip(int n);
  static platform::AudioClipPtr AdvertClip(int n);

 private:
  void Playagain();
  void PlayAmbience();
  void PlayAd();
  platform::AudioSource* Source(int i) const;
  void PlayAndNext(platform::AudioSource* s, const std::string& next);
  // The cycle's clips, looked up once.
  std::array<platform::AudioClipPtr, kAmbienceClips> ambience_;
  std::array<platform::AudioClipPtr, kAdvertClips> adverts_;
};

}  // namespace game
