// Simulation speed of the test level: game seconds per wall-clock second while the coupled train runs
// at full throttle for 300 s of game time, headless, at one physics step per frame.
#include <chrono>
#include <cstdio>

#include "fixtures/LevelDriver.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

int main() {
  platform::Log::SetStderrEnabled(false);
  platform::PlayerPrefs::OpenInMemory();
  platform::Runtime rt;
  fixtures::LevelDriver d(rt);
  // Back onto the coaches, couple and board before the clock starts.
  d.SetThrottle(1, 0.5f);
  if (!d.FramesUntil([&] { return d.engine()->isEngineattached; }, 5000)) {
    std::fprintf(stderr, "bench_level: the train did not couple\n");
    return 1;
  }
  d.Frames(260);
  d.SetThrottle(2, 2.0f);
  constexpr double kGameSeconds = 300.0;
  const int frames = static_cast<int>(kGameSeconds / fixtures::LevelDriver::kFrame);
  auto t0 = std::chrono::steady_clock::now();
  d.Frames(frames);
  auto t1 = std::chrono::steady_clock::now();
  double wall = std::chrono::duration<double>(t1 - t0).count();
  std::printf("level_sim_speed: %.1f x\n", kGameSeconds / wall);
  std::printf("level_distance: %.0f units\n", d.loco()->transform()->position().z);
  return 0;
}
