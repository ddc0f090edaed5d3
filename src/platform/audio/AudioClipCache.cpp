#include "platform/audio/AudioClipCache.h"

#include <mutex>
#include <unordered_map>

namespace platform {

namespace {
struct Store {
  std::mutex mu;
  std::unordered_map<std::string, AudioClipPtr> clips;
};
Store& TheStore() {
  static Store s;
  return s;
}
}  // namespace

AudioClipPtr AudioClipCache::Get(const std::string& recipe, const std::function<AudioClipPtr()>& make) {
  Store& s = TheStore();
  {
    std::lock_guard<std::mutex> lock(s.mu);
    if (auto it = s.clips.find(recipe); it != s.clips.end()) return it->second;
  }
  // Made outside the lock: a clip can take milliseconds, and two threads making the same one only waste
  // work, the first stored wins.
  AudioClipPtr clip = make ? make() : nullptr;
  if (!clip) return nullptr;
  std::lock_guard<std::mutex> lock(s.mu);
  return s.clips.emplace(recipe, std::move(clip)).first->second;
}

size_t AudioClipCache::size() {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  return s.clips.size();
}

size_t AudioClipCache::bytes() {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  size_t n = 0;
  for (auto& [k, c] : s.clips) n += c->pcm().size() * sizeof(int16_t);
  return n;
}

void AudioClipCache::Clear() {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  s.clips.clear();
}

}  // namespace platform
