#include "platform/audio/openal/OpenAlAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// ALSA prints its configuration errors (no card, no PCM) straight to stderr unless a handler is set.
// OpenAL Soft loads the same library at run time, so the handler set here is the one it meets.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!lib) return;
  auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
  if (set) set(IgnoreAlsaError);
  // Kept loaded: the handler lives in it.
}

class OpenAlAudioOutput : public AudioOutput {
 public:
  ~OpenAlAudioOutput() override {
    for (auto& [id, v] : voices_) alDeleteSources(1, &v.source);
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  bool Open(std::string* error) {
    // OpenAL Soft's own log (which backends failed and why) is for people debugging it; a player only
    // needs our one line. An explicit ALSOFT_LOGLEVEL still wins.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    SilenceAlsa();
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
      if (error) *error = "no audio device";
      return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
      if (error) *error = "the audio device cannot be used";
      return false;
    }
    // The audio system computes distance gain itself (the same figure headless runs report); OpenAL only
    // places and pans.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    return true;
  }

  void Submit(std::vector<AudioVoice> voices) override {
    std::unordered_map<uint64_t, Voice> next;
    for (const AudioVoice& v : voices) {
      if (!v.clip || v.clip->samples() == 0) continue;
      auto it = voices_.find(v.id);
      Voice voice;
      if (it != voices_.end()) {
        voice = it->second;
        voices_.erase(it);
      } else {
        ALuint buffer = BufferOf(v.clip);
        if (!buffer) continue;
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) continue;
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(v.position));
        voice.clip = v.clip;
        voice.started = false;
      }
      alSourcei(voice.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
      alSourcef(voice.source, AL_GAIN, v.gain);
      // Listener space (x right, y up, z forward) to OpenAL's (-z forward).
      alSource3f(voice.source, AL_POSITION, v.relative.x, v.relative.y, -v.relative.z);
      if (!voice.started) {
        alSourcePlay(voice.source);
        voice.started = true;
      }
      next.emplace(v.id, std::move(voice));
    }
    for (auto& [id, v] : voices_) alDeleteSources(1, &v.source);
    voices_.swap(next);
    DropUnusedBuffers();
  }

 private:
  struct Voice {
    ALuint source = 0;
    AudioClipPtr clip;
    bool started = false;
  };
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint buffer = 0;
  };

  // One OpenAL buffer per clip, made when a clip is first played.
  ALuint BufferOf(const AudioClipPtr& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end() && !it->second.clip.expired())
      return it->second.buffer;
    const int ch = clip->channels();
    if (ch != 1 && ch != 2) return 0;
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    const std::vector<int16_t>& pcm = clip->pcm();
    alBufferData(b, ch == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b);
      return 0;
    }
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) alDeleteBuffers(1, &it->second.buffer);
    buffers_[clip.get()] = {clip, b};
    return b;
  }

  // A buffer whose clip is gone and that no voice plays is freed.
  void DropUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers_.erase(it);
      } else {
        ++it;
      }
    }
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unordered_map<uint64_t, Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenOpenAlAudioOutput(std::string* error) {
  auto out = std::make_unique<OpenAlAudioOutput>();
  if (!out->Open(error)) return nullptr;
  return out;
}

}  // namespace platform
