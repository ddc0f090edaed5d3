#pragma once
// Keeps the clock of every audio source and hands the playing ones to an output device when one is open.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "platform/math/Vector.h"

namespace platform {

class AudioSource;
class AudioListener;

// What the device mixes: one entry per playing source.
struct AudioVoice {
  uint64_t id;  // new for every Play
  AudioClipPtr clip;
  double position;  // seconds, where the source's own clock is
  bool loop;
  float gain;  // volume x distance fade x master; 0 when muted or nothing listens
  float pan;   // -1 left .. 1 right; 0 for flat sources
  // Where the listener hears it: in the listener's frame (x right, y up, z forward); zero when flat.
  Vector3 relative;
};

// How one source is heard from the listener now.
struct AudioHearing {
  float gain = 0;
  float pan = 0;
  Vector3 relative;
  float distance = 0;
};

// A device that mixes voices; it keeps its own play heads and uses `position` only for new voices.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Submit(std::vector<AudioVoice> voices) = 0;
};

class AudioSystem : public System {
 public:
  ~AudioSystem() override;
  void OnFrameBegin() override;
  void OnLateFrame() override;
  int SystemOrder() const override { return 800; }

  // The process's output device, or null for silence; set by the window when it opens audio.
  static void SetOutput(AudioOutput* out);
  static AudioOutput* output();

  void AddSource(AudioSource* s);
  void RemoveSource(AudioSource* s);
  // `s` has started; it is advanced each frame until it stops.
  void Playing(AudioSource* s);
  void AddListener(AudioListener* l);
  void RemoveListener(AudioListener* l);
  bool AnyListenerActive() const;
  // The first enabled listener on an active object, or null.
  AudioListener* ActiveListener() const;
  // Gain and pan of `s` from the active listener, playing or not.
  AudioHearing Hear(const AudioSource& s) const;
  const std::vector<AudioSource*>& sources() const { return sources_; }
  // The voices a device would mix now.
  std::vector<AudioVoice> Voices() const;

 private:
  std::vector<AudioSource*> sources_;
  std::vector<AudioSource*> playing_;  // sources that were playing when last looked at, in no order
  std::vector<AudioListener*> listeners_;
};

}  // namespace platform
