#pragma once
// What the automatic driver sees of the computer-driven trains that cross its route: once one sets off,
// how fast the player's train may go so that it reaches the crossing only after the last car has gone
// by, and afterwards how the driver let it pass.
#include <string>
#include <vector>

#include "content/world/WorldLevels.h"
#include "platform/core/GameObject.h"

namespace autodrive {

class TrafficWatch {
 public:
  // Finds the level's computer-driven trains ("AITrain1", ...) whose path crosses the route.
  explicit TrafficWatch(const content::world::LevelDef& def);

  // The highest speed at which the locomotive at `loco` still meets every running crossing train only
  // after it has cleared the line; a large number when none is in the way. `now` is the game time.
  float SpeedLimit(const platform::Vector3& loco, float speed, float now);

  int crossings() const { return static_cast<int>(crossings_.size()); }
  // For each crossing, whether the train crossed the route and how the driver waited for it.
  std::string Describe() const;

 private:
  struct Crossing {
    std::string name;
    float along = 0;            // distance from the start along the route
    platform::Vector3 at;       // where its path meets the line
    platform::Vector3 across;   // its direction of travel
    float speed = 0;            // its speed along the path
    platform::Ref<platform::GameObject> root;
    bool started = false, cleared = false;
    float slowed = 0;      // seconds the driver held back for it
    float stood = 0;       // of those, seconds at a standstill
    float lowest = 1e9f;   // the lowest speed while holding back
    float gapWhenClear = -1;  // the locomotive's distance from the crossing when the last car cleared it
  };
  // How far the last car still has to go before the line is clear; <= 0 when clear.
  float LeftToClear(const Crossing& c) const;

  std::vector<Crossing> crossings_;
  float last_ = -1;  // the game time of the last look
};

}  // namespace autodrive
