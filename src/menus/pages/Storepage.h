#pragma once
#include <cstdint>

namespace game {

// The coin sink every reward is credited through.
class Storepage {
 public:
  // "TotalCash" := stored value (0 when missing) + coins, saturating at the 32-bit limits.
  static void Addcoins(std::int32_t coins);
};

}  // namespace game
