// The level world: how long building its scene takes, and game seconds per wall-clock second while the
// automatic driver plays a long level headless.
#include <chrono>
#include <cstdio>

#include "autodrive/AutoDriver.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

int main() {
  platform::Log::SetStderrEnabled(false);
  platform::PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  platform::Runtime rt;
  autodrive::AutoDriver driver(rt);
  auto t0 = std::chrono::steady_clock::now();
  if (!driver.Launch(90).empty()) {
    std::fprintf(stderr, "bench_world: the level scene did not load\n");
    return 1;
  }
  auto t1 = std::chrono::steady_clock::now();
  std::printf("world_scene_build: %.1f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  autodrive::Result r = driver.Drive(90);
  auto t2 = std::chrono::steady_clock::now();
  if (!r.complete) {
    std::fprintf(stderr, "bench_world: %s\n", autodrive::Describe(r).c_str());
    return 1;
  }
  std::printf("world_drive_speed: %.0f x\n", r.seconds / std::chrono::duration<double>(t2 - t1).count());
  return 0;
}
