// Real levels of the world (a spread of the 90), each launched and driven to its level-complete page by
// the automatic driver through the HUD's controls, headless:
//   level_build_ms   the level scene's build (median of the levels)
//   level_sim_speed  game seconds per wall-clock second of the drives, the builds left out
//   frame_allocs     heap allocations per frame while driving, after each drive's first second and
//                    outside frames that create or destroy objects (scene loads, spawns)
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "LevelRun.h"
#include "platform/core/Log.h"

namespace {

// Counts the allocations from one frame's start to the next.
class FrameAllocations : public platform::System {
 public:
  explicit FrameAllocations(platform::Runtime& rt) : rt_(rt) {}
  void OnFrameBegin() override {
    long long now = bench::Allocations();
    size_t objects = rt_.objectCount();
    if (++frames_ > kSkipFrames && objects == objects_) {
      ++counted;
      allocations += now - last_;
      if (now > last_) ++allocating;
    }
    last_ = now;
    objects_ = objects;
  }
  int SystemOrder() const override { return -1000000; }

  long long counted = 0, allocations = 0, allocating = 0;

 private:
  static constexpr int kSkipFrames = 51;  // the first second at 50 frames a second, and its first frame
  platform::Runtime& rt_;
  long long frames_ = 0, last_ = 0;
  size_t objects_ = 0;
};

}  // namespace

int main() {
  platform::Log::SetStderrEnabled(false);
  const int kLevels[] = {2, 30, 60, 90};
  std::vector<double> builds;
  double game = 0, wall = 0;
  long long counted = 0, allocations = 0, allocating = 0;
  for (int level : kLevels) {
    std::unique_ptr<FrameAllocations> probe;
    bench::LevelRun run = bench::RunLevel(level, [&](platform::Runtime& rt) {
      probe = std::make_unique<FrameAllocations>(rt);
      rt.AddSystem(probe.get());
    });
    if (!run.ok) {
      std::fprintf(stderr, "bench_level: level %d: %s\n", level, run.error.c_str());
      return 1;
    }
    std::printf("level_build_ms_%d: %.1f ms\n", level, run.build_ms);
    std::printf("level_sim_speed_%d: %.0f x\n", level, run.sim_speed());
    builds.push_back(run.build_ms);
    game += run.game_s;
    wall += run.drive_s;
    counted += probe->counted;
    allocations += probe->allocations;
    allocating += probe->allocating;
  }
  std::sort(builds.begin(), builds.end());
  double median = (builds[1] + builds[2]) / 2;
  std::printf("level_build_ms: %.1f ms\n", median);
  std::printf("level_sim_speed: %.0f x\n", game / wall);
  std::printf("frame_allocs: %.2f allocs/frame\n", counted ? double(allocations) / double(counted) : 0.0);
  std::printf("frame_allocs_frames: %lld of %lld frames\n", allocating, counted);
  return 0;
}
