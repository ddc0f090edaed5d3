/*
 * Mixes the submitted voices in software, inside the callback of an SDL audio device. Submit
 * replaces the voice table, and Mix, on SDL's audio thread, reads it and moves the play heads; one
 * mutex guards the table for both. A voice is matched by id from one submission to the next, so
 * its play head belongs to the mixer once it has begun.
 */
#include "platform/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

class SdlAudioOutput : public AudioOutput {
 public:
  ~SdlAudioOutput() override {
    // Closing the device ends the callbacks, which use the mutex and the voice table, before those
    // members are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = std::string("no audio: ") + SDL_GetError();
      return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    // With no changes allowed, SDL converts for the hardware itself, so Mix can count on stereo
    // floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
      if (error) *error = std::string("no audio device: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    rate_ = have.freq;
    // A device opens paused. It starts only now, when rate_ holds the value that Mix divides by.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Submit(std::vector<AudioVoice> voices) override {
    std::lock_guard<std::mutex> lock(mu_);
    std::unordered_map<uint64_t, Voice> next;
    for (auto& v : voices) {
      if (!v.clip || v.clip->samples() == 0) continue;
      auto it = playing_.find(v.id);
      // A known voice keeps its own head, so frame timing cannot make it jump. A new one starts at
      // the source's clock: 0.5 s into a 22050 Hz clip is frame 11025.
      Voice voice =
          it != playing_.end() ? it->second : Voice{v.clip, v.position * v.clip->frequency(), false, 0};
      if (it != playing_.end() && voice.finished) continue;
      voice.loop = v.loop;
      voice.gain = v.gain;
      next.emplace(v.id, std::move(voice));
    }
    playing_.swap(next);
  }

 private:
  struct Voice {
    AudioClipPtr clip;
    double frame;  // play head in the clip's frames
    bool loop;
    float gain;
    bool finished = false;
  };

  // SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
  static void Callback(void* self, Uint8* stream, int len) {
    static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                            len / static_cast<int>(sizeof(float)) / 2);
  }

  void Mix(float* out, int frames) {
    // Voices are added onto the buffer, so it has to start as silence, also when no voice plays.
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mu_);
    for (auto& [id, v] : playing_) {
      if (v.finished) continue;
      const AudioClip& c = *v.clip;
      const std::vector<float>& d = c.data();
      int ch = c.channels(), n = c.samples();
      // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device moves by 0.5.
      double step = static_cast<double>(c.frequency()) / rate_;
      for (int i = 0; i < frames; ++i) {
        if (v.frame >= n) {
          if (!v.loop) {
            v.finished = true;
            break;
          }
          // Keeps the fraction past the end, so loops do not drift: head 1000.5 in a 1000-frame
          // clip becomes 0.5.
          v.frame = std::fmod(v.frame, static_cast<double>(n));
        }
        int i0 = static_cast<int>(v.frame);
        // The last frame is its own neighbour, which keeps the read inside the clip. Elsewhere
        // head 10.25 blends 75% of frame 10 with 25% of frame 11.
        int i1 = std::min(i0 + 1, n - 1);
        float t = static_cast<float>(v.frame - i0);
        float l = d[static_cast<size_t>(i0) * ch] * (1 - t) + d[static_cast<size_t>(i1) * ch] * t;
        float r =
            ch > 1 ? d[static_cast<size_t>(i0) * ch + 1] * (1 - t) + d[static_cast<size_t>(i1) * ch + 1] * t
                   : l;
        out[i * 2] += l * v.gain;
        out[i * 2 + 1] += r * v.gain;
        v.frame += step;
      }
    }
    // Several loud voices can add up to more than full scale.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::mutex mu_;
  std::unordered_map<uint64_t, Voice> playing_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(std::string* error) {
  auto out = std::make_unique<SdlAudioOutput>();
  if (!out->Open(error)) return nullptr;
  return out;
}

}  // namespace platform
