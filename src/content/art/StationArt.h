#pragma once
// Stations: platforms with a painted edge, a canopy on posts and name boards that face the cab, and
// the station building.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace content::art {

struct PlatformLayout {
  static constexpr float kHeight = 0.8f;     // the top above the rail
  static constexpr float kEdge = 1.8f;       // from the track's centre line to the platform's edge
};

// A platform `length` long (along local z) and `width` wide on `g`, whose origin is the middle of its
// footprint at rail level, with its track on the side of local x that `track_side` gives (-1 or 1): an
// edge towards it, a canopy over the back, and a name board for `station` at each end of the canopy,
// readable from a train running either way.
void ShowPlatform(platform::GameObject* g, float width, float length, float track_side,
                  const std::string& station);
// The station building on `g`, a box of `size` centred on g's origin (its old footprint).
void ShowStationBuilding(platform::GameObject* g, const platform::Vector3& size, bool main_station);

}  // namespace content::art
