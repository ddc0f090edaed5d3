/*
 * Keeps one process-wide list of reset functions, filled by Add and run in order of registration
 * by ResetAll.
 */
#include "common/ClassState.h"

#include <vector>

namespace common {

namespace {
// A function-local static exists from its first use, so static initialisers in other source files
// can register at any time.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool ClassState::Add(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ClassState::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace common
