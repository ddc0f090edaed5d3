#pragma once
// One real level of the world, launched and driven to its end by the automatic driver through the HUD's
// controls, headless, with the scene build and the drive timed apart.
#include <chrono>
#include <string>

#include "autodrive/AutoDriver.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"

namespace bench {

struct LevelRun {
  bool ok = false;
  std::string error;
  double build_ms = 0;   // launch: the level scene built and its first frame run
  double game_s = 0;     // game time the drive covered
  double drive_s = 0;    // wall time of the drive
  double sim_speed() const { return drive_s > 0 ? game_s / drive_s : 0; }
};

// Plays `level` as `autodrive --level N` does. `on_launched` runs between the build and the drive.
template <class OnLaunched>
LevelRun RunLevel(int level, OnLaunched&& on_launched) {
  using clock = std::chrono::steady_clock;
  LevelRun out;
  platform::PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  platform::Random::InitState(level);
  platform::Runtime rt;
  autodrive::AutoDriver driver(rt);
  auto t0 = clock::now();
  out.error = driver.Launch(level);
  auto t1 = clock::now();
  if (!out.error.empty()) return out;
  out.build_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
  on_launched(rt);
  double game0 = rt.unscaledTime();
  auto t2 = clock::now();
  autodrive::Result r = driver.DriveLaunched(level);
  auto t3 = clock::now();
  out.game_s = rt.unscaledTime() - game0;
  out.drive_s = std::chrono::duration<double>(t3 - t2).count();
  out.ok = r.complete;
  if (!r.complete) out.error = autodrive::Describe(r);
  return out;
}

inline LevelRun RunLevel(int level) {
  return RunLevel(level, [](platform::Runtime&) {});
}

}  // namespace bench
