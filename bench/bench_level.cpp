// Real levels of the world (a spread of the 90), each launched and driven to its level-complete page by
// the automatic driver through the HUD's controls, headless:
//   level_build_ms   the level scene's build (median of the levels)
//   level_sim_speed  game seconds per wall-clock second of the drives, the builds left out
//   frame_allocs     heap allocations per frame while driving, after each drive's first second and
//                    outside frames that create or destroy objects (scene loads, spawns); with their
//                    total over the counted frames and how many frames allocated
// With TRAIN_ALLOC_TRACE set, the call stacks of the counted frames' allocations go to stderr.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "LevelRun.h"
#include "platform/core/Log.h"

namespace {

// Counts the allocations from one frame's start to the next.
class FrameAllocations : public platform::System {
 public:
  FrameAllocations(platform::Runtime& rt, int level, bool trace) : rt_(rt), level_(level), trace_(trace) {}
  ~FrameAllocations() override { bench::SetTracing(false); }
  void OnFrameBegin() override {
    long long now = bench::Allocations();
    size_t objects = rt_.objectCount();
    if (++frames_ > kSkipFrames && objects == objects_) {
      ++counted;
      allocations += now - last_;
      if (now > last_) ++allocating;
      if (trace_) {
        char heading[64];
        std::snprintf(heading, sizeof heading, "level %d frame %lld", level_, frames_ - 1);
        bench::PrintTraces(2, heading);
      }
    }
    bench::DropTraces();
    bench::SetTracing(trace_ && frames_ >= kSkipFrames);
    last_ = now;
    objects_ = objects;
  }
  int SystemOrder() const override { return -1000000; }

  long long counted = 0, allocations = 0, allocating = 0;

 private:
  static constexpr int kSkipFrames = 51;  // the first second at 50 frames a second, and its first frame
  platform::Runtime& rt_;
  int level_;
  bool trace_;
  long long frames_ = 0, last_ = 0;
  size_t objects_ = 0;
};

}  // namespace

int main() {
  platform::Log::SetStderrEnabled(false);
  const bool trace = std::getenv("TRAIN_ALLOC_TRACE") != nullptr;
  const int kLevels[] = {2, 30, 60, 90};
  std::vector<double> builds;
  double game = 0, wall = 0;
  long long counted = 0, allocations = 0, allocating = 0;
  for (int level : kLevels) {
    std::unique_ptr<FrameAllocations> probe;
    bench::LevelRun run = bench::RunLevel(level, [&](platform::Runtime& rt) {
      probe = std::make_unique<FrameAllocations>(rt, level, trace);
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
  std::printf("frame_allocs_total: %lld allocs\n", allocations);
  std::printf("frame_allocs_frames: %lld of %lld frames\n", allocating, counted);
  return 0;
}
