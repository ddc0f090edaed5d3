#pragma once
// Scene objects named by a fixed-length prefix followed by a station name.
#include <string>
#include <string_view>

namespace common {

// Prefix lengths: main-station stop points and intermediate ("StationMiddle") stations.
inline constexpr size_t kMainStopPrefix = 7;
inline constexpr size_t kMiddleStopPrefix = 14;

// The name after the prefix; empty when the name is not longer than the prefix.
inline std::string_view NameAfterPrefix(std::string_view name, size_t prefix) {
  return name.size() > prefix ? name.substr(prefix) : std::string_view{};
}

}  // namespace common
