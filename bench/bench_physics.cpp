// Physics step cost on the benchmark world: a 6-car train on a 5 km loop with a junction, 2,000 static
// boxes, 200 trigger volumes and 20 moving kinematic bodies.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "AllocationCounter.h"
#include "fixtures/physics_scenes.h"

int main() {
  using namespace platform;
  Runtime rt;
  fixtures::LoopWorld w = fixtures::BuildLoopWorld();
  PhysicsWorld& world = PhysicsWorld::Current();
  const int kWarmup = 1000, kMeasured = 10000;  // more than a full lap
  int step = 0;
  for (; step < kWarmup; ++step) {
    fixtures::DriveLoopWorld(w, step);
    world.Step(0.02f);
  }
  std::vector<double> us;
  us.reserve(kMeasured);
  long long allocs = 0;
  for (int i = 0; i < kMeasured; ++i, ++step) {
    fixtures::DriveLoopWorld(w, step);
    long long before = bench::Allocations();
    auto t0 = std::chrono::steady_clock::now();
    world.Step(0.02f);
    auto t1 = std::chrono::steady_clock::now();
    allocs += bench::Allocations() - before;
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(us.begin(), us.end());
  auto stats = world.stats();
  std::printf("physics_step_us: %.1f us\n", us[us.size() / 2]);
  std::printf("physics_step_allocs: %lld\n", allocs / kMeasured);
  std::printf("physics_step_allocs_total: %lld allocs\n", allocs);
  std::printf("physics_train_speed: %.1f m/s\n", w.train[0]->velocity().Magnitude());
  std::printf("physics_train_on_rail: %d bodies\n", stats.guided);
  std::printf("physics_touching_pairs: %d pairs\n", stats.touching_pairs);
  return 0;
}
