// Frame dispatch cost: one frame of 10,000 behaviours that each have Update and FixedUpdate.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/core/Runtime.h"

namespace {

class Busy : public platform::Behaviour {
 public:
  void Update() override { counter += 1; }
  void FixedUpdate() override { counter += 2; }
  long counter = 0;
};

}  // namespace

int main() {
  platform::Runtime rt;
  for (int i = 0; i < 10000; ++i) platform::GameObject::Create("busy")->AddComponent<Busy>();
  rt.RunFrames(10);
  std::vector<double> ms;
  for (int run = 0; run < 200; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    rt.Tick(0.02f);  // exactly one physics step per frame
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  std::printf("frame_dispatch_ms: %.4f ms\n", ms[ms.size() / 2]);
  return 0;
}
