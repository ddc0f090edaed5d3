#pragma once
// Interim stand-in for the platform's audio sources and clips (state only, no sound).
// Removed when the presentation module is on main.
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace platform {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  float volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool mute() const { return mute_; }
  void SetMute(bool m) { mute_ = m; }
  bool isPlaying() const { return playing_ && clip_ != nullptr; }
  void Play() {
    playing_ = clip_ != nullptr;
    ++play_count_;
  }
  void Stop() { playing_ = false; }
  int playCount() const { return play_count_; }

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false, mute_ = false, playing_ = false;
  int play_count_ = 0;
};

}  // namespace platform
