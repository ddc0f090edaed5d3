#pragma once
// Plays a level of the world to its end through touches on the HUD's real controls: the throttle
// slider backs the locomotive onto its coaches, then drives; the track slider switches the junctions the
// level's route needs; the throttle brakes the train to a stop at the target.
#include <functional>
#include <string>

#include "platform/core/Runtime.h"

namespace autodrive {

struct Result {
  int level = 0;
  bool complete = false;
  int seconds = 0;  // on the level clock
  int limit = 0;    // the level's time limit
  int stars = 0;
  std::string reason;   // why it failed
  std::string traffic;  // whether computer-driven trains crossed the route, and how the driver let them
};

class AutoDriver {
 public:
  // Registers the game's content in `rt` with stand-ins for the menu scene.
  explicit AutoDriver(platform::Runtime& rt);
  // Launches level `level` (1 is the tutorial level, 2..90 the world) with train `train` (1..5) as the
  // level page would and drives it; the tutorial level is driven by answering its hints.
  // Writes the level hand-over as the level page does for a free level and loads the level scene; its
  // first frame has run. Empty, or why it could not.
  std::string Launch(int level, int train = 1);
  // `switch_junctions` false leaves every junction as it stands (to show that the route needs them);
  // `each_frame`, if given, runs after every frame of a world level's drive (to watch it); `mind_traffic`
  // false drives flat out past computer-driven trains (to show that they are in the way).
  Result Drive(int level, int train = 1, bool switch_junctions = true, std::function<void()> each_frame = {},
               bool mind_traffic = true);
  // Drives level `level` that Launch has put up, from its first frame to its end.
  Result DriveLaunched(int level, bool switch_junctions = true, std::function<void()> each_frame = {},
                       bool mind_traffic = true);

 private:
  platform::Runtime& rt_;
};

// "level N: complete in T s, stars S" or "level N: failed: REASON".
std::string Describe(const Result& r);

}  // namespace autodrive
