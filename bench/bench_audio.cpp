// Sound in a real level scene: the memory its clips take (every source's clip counted, and each distinct
// clip once), the scene's build time, and the time to synthesise one AI train's pass-by rumble.
#include <chrono>
#include <cstdio>
#include <unordered_set>

#include "autodrive/AutoDriver.h"
#include "levelplay/world/AItrain.h"
#include "menus/pages/Levelselction.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

// Takes two measurements in turn: the mean time to synthesise a three-layer clip over 20 rounds,
// then a launch of level 90, which is built but not driven. The built scene is walked twice, over
// the audio system's sources and over the AItrain objects, and both walks feed one tally of clip
// bytes.
int main() {
  using Clock = std::chrono::steady_clock;
  platform::Log::SetStderrEnabled(false);
  platform::PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();

  auto s0 = Clock::now();
  constexpr int kClips = 20;
  for (int i = 0; i < kClips; ++i) {
    using platform::AudioSynth;
    auto c = AudioSynth::Mix("r", {AudioSynth::Noise("n", 2.0f, 0.25f, 17),
                                   AudioSynth::Tone("t", 48, 2.0f, 0.3f, AudioSynth::Wave::Saw),
                                   AudioSynth::Tone("w", 11, 2.0f, 0.2f, AudioSynth::Wave::Square)});
    // A null clip ends the run, so the mean below covers only rounds that produced one.
    if (!c) return 1;
  }
  auto s1 = Clock::now();
  std::printf("rumble_synth: %.0f us\n", std::chrono::duration<double, std::micro>(s1 - s0).count() / kClips);

  platform::Runtime rt;
  autodrive::AutoDriver driver(rt);
  auto t0 = Clock::now();
  // Launch returns an error text; empty means the level loaded.
  if (!driver.Launch(90).empty()) {
    std::fprintf(stderr, "bench_audio: the level scene did not load\n");
    return 1;
  }
  auto t1 = Clock::now();
  std::printf("level_scene_build: %.1f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  double all = 0, distinct = 0;
  // Keyed by address, so two clips with equal samples still count as two. Two sources sharing one
  // 3 MB clip add 6 MB to all and 3 MB to distinct.
  std::unordered_set<const platform::AudioClip*> seen;
  auto count = [&](const platform::AudioClipPtr& clip) {
    if (!clip) return;
    double bytes = static_cast<double>(clip->pcm().size() * sizeof(int16_t));
    all += bytes;
    if (seen.insert(clip.get()).second) distinct += bytes;
  };
  int sources = 0;
  for (platform::AudioSource* s : rt.Service<platform::AudioSystem>().sources()) {
    ++sources;
    count(s->clip());
  }
  // These clips are read from the trains' own field; one that a source also holds raises all again
  // but leaves distinct unchanged.
  for (game::AItrain* ai : rt.FindObjectsOfType<game::AItrain>(true)) count(ai->_Passtrainclip);
  std::printf("level_audio_sources: %d count\n", sources);
  std::printf("level_clip_memory: %.1f MB\n", all / 1e6);
  std::printf("level_clip_memory_distinct: %.1f MB\n", distinct / 1e6);
  return 0;
}
