// Physics step cost on the benchmark world: a 6-car train on a 5 km loop with a junction, 2,000 static
// boxes, 200 trigger volumes and 20 moving kinematic bodies.
// The replaced allocation functions pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "fixtures/physics_scenes.h"

namespace {
std::atomic<long long> g_allocs{0};
}
// Set while a measured step runs; a debugger can break on allocations while it is set.
volatile bool g_in_step = false;

void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (g_in_step) asm volatile("" ::: "memory");
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p =
          std::aligned_alloc(std::size_t(a), (n + std::size_t(a) - 1) / std::size_t(a) * std::size_t(a)))
    return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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
    long long before = g_allocs.load(std::memory_order_relaxed);
    auto t0 = std::chrono::steady_clock::now();
    g_in_step = true;
    world.Step(0.02f);
    g_in_step = false;
    auto t1 = std::chrono::steady_clock::now();
    allocs += g_allocs.load(std::memory_order_relaxed) - before;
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
