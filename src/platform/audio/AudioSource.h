#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace platform {

class AudioSystem;

// How a spatial source fades between its minimum and maximum distance.
enum class AudioRolloffMode {
  Logarithmic,  // as an inverse of distance, eased so that it reaches silence at the maximum
  Linear,
};

// Plays one clip at a time. The play position advances with real (unscaled) frame time whether or not a
// device is open, so isPlaying turns false after the clip's length in every build, also at time scale 0.
class AudioSource : public Behaviour {
 public:
  const AudioClipPtr& clip() const { return clip_; }
  // Changing the clip stops the source.
  void SetClip(AudioClipPtr c);
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  // A muted source keeps playing and reports so; only its output is silent.
  bool mute() const { return mute_; }
  void SetMute(bool m) { mute_ = m; }
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool p) { play_on_awake_ = p; }

  // A spatial source is a sound in the world: full volume up to minDistance from the listener, fading to
  // silence at maxDistance and silent beyond, panned to the side it is on. A flat source (the default)
  // is heard the same wherever it is.
  bool spatial() const { return spatial_; }
  void SetSpatial(bool s) { spatial_ = s; }
  float minDistance() const { return min_distance_; }
  float maxDistance() const { return max_distance_; }
  // Both at least 0.01, the maximum above the minimum.
  void SetDistances(float min_distance, float max_distance);
  AudioRolloffMode rolloffMode() const { return rolloff_; }
  void SetRolloffMode(AudioRolloffMode m) { rolloff_ = m; }
  // The share of its volume a spatial source keeps at `distance` from the listener, 0..1.
  float DistanceGain(float distance) const;

  // Starts the clip from its beginning (again, when already playing). Does nothing without a clip or while
  // the source is disabled or its object inactive.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Play position in seconds.
  float time() const { return static_cast<float>(position_); }

  // Voice identity for the mixer: changes on every Play.
  uint64_t voice() const { return voice_; }
  // Moves the play position on by real seconds; called by the audio system once a frame.
  void Advance(double seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnAttach() override;
  void OnDetach() override;

 private:
  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool spatial_ = false;
  float min_distance_ = 1.0f;
  float max_distance_ = 500.0f;
  AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
  bool playing_ = false;
  AudioSystem* system_ = nullptr;  // the one it is registered with
  double position_ = 0;
  uint64_t voice_ = 0;
};

// Where the scene is heard from. With no enabled listener on an active object, nothing is heard.
class AudioListener : public Behaviour {
 public:
  // Master volume for all output, 0..1.
  static float volume();
  static void SetVolume(float v);

  void OnAttach() override;
  void OnDetach() override;
};

}  // namespace platform
