#pragma once
#include <cstdint>

#include "common/Profile.h"

namespace game {

// The coin sink every reward is credited through (kept in common::Profile).
class Storepage {
 public:
  // "TotalCash" := stored value (0 when missing) + coins, saturating at the 32-bit limits.
  static void Addcoins(std::int32_t coins) { common::Profile::Addcoins(coins); }
};

}  // namespace game
