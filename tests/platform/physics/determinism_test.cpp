/*
 * Simulates a train world twice from the same start and compares hashes of the two end states,
 * first within one process and then against a child process. RunLoopWorld builds, ticks and hashes
 * the world. The cross-process test starts its own executable again with an environment variable
 * set, then reads the child's hash from a pipe.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "physics_test_util.h"

namespace physics_test {
namespace {

// Runs the benchmark world for `steps` and folds every body's pose bits into one value.
uint64_t RunLoopWorld(int steps) {
  Runtime rt;
  fixtures::LoopWorld w = fixtures::BuildLoopWorld(400, 60, 10, 6);
  // A loose crate that the train does not touch keeps the free-body path in the sum.
  Rigidbody* crate = fixtures::MakeBody("Crate", {-20, 5, 100}, {1, 1, 1});
  fixtures::MakeBox("Ground", {-20, -0.5f, 100}, {10, 1, 10});
  for (int i = 0; i < steps; ++i) {
    fixtures::DriveLoopWorld(w, i);
    rt.Tick(0.02f);
  }
  uint64_t h = 1469598103934665603ull;
  auto fold = [&](float f) {
    // Mixing in raw bits makes a difference in a float's last bit count, and even 0.0 and -0.0
    // differ. The folding order matters too, so both runs must list the bodies alike.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    h = (h ^ bits) * 1099511628211ull;
  };
  std::vector<Rigidbody*> all = w.train;
  all.insert(all.end(), w.kinematic.begin(), w.kinematic.end());
  all.push_back(crate);
  for (Rigidbody* rb : all) {
    Vector3 p = rb->position();
    Quaternion q = rb->rotation();
    Vector3 v = rb->velocity();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z}) fold(f);
  }
  return h;
}

constexpr int kSteps = 10000;

TEST(DeterminismTest, SameSceneAndInputsGiveIdenticalPosesInTwoRuns) {
  EXPECT_EQ(RunLoopWorld(kSteps), RunLoopWorld(kSteps));
}

TEST(DeterminismTest, SameSceneAndInputsGiveIdenticalPosesInTwoProcesses) {
  // The child runs this same test; the variable makes it print its hash and return before it would
  // start a child of its own.
  if (const char* child = std::getenv("TRAIN_PHYSICS_HASH_CHILD"); child && *child) {
    std::printf("HASH %llu\n", static_cast<unsigned long long>(RunLoopWorld(kSteps)));
    return;
  }
  char self[4096];
  // readlink writes no terminating zero, so one byte is held back for it.
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  std::string cmd = std::string("TRAIN_PHYSICS_HASH_CHILD=1 '") + self +
                    "' --gtest_filter=DeterminismTest.SameSceneAndInputsGiveIdenticalPosesInTwoProcesses";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  unsigned long long other = 0;
  bool found = false;
  char line[512];
  while (std::fgets(line, sizeof(line), p))
    if (std::sscanf(line, "HASH %llu", &other) == 1) found = true;
  pclose(p);
  ASSERT_TRUE(found);
  EXPECT_EQ(RunLoopWorld(kSteps), uint64_t(other));
}

}  // namespace
}  // namespace physics_test
