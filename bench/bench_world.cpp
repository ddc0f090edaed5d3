// The level world's longest level: how long building its scene takes, and, apart from it, game seconds
// per wall-clock second while the automatic driver plays it to the end headless.
#include <cstdio>

#include "LevelRun.h"
#include "platform/core/Log.h"

int main() {
  platform::Log::SetStderrEnabled(false);
  bench::LevelRun run = bench::RunLevel(90);
  if (!run.ok) {
    std::fprintf(stderr, "bench_world: %s\n", run.error.c_str());
    return 1;
  }
  std::printf("world_scene_build: %.1f ms\n", run.build_ms);
  std::printf("world_drive_speed: %.0f x\n", run.sim_speed());
  return 0;
}
