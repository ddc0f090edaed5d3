#pragma once
// The level world as data: one closed main line round the country, the ten main stations and the
// intermediate stations on passing loops along it, and trap sidings that a driver must switch past. All
// places are arc lengths s along the line, measured clockwise on the map (north up, east right; world
// +x is north and -z is east). Shared by the scene builder, the level table, the automatic driver and
// the tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace content::world {

// The line's centre: a closed, smooth curve sampled finely.
class Ring {
 public:
  Ring();
  float length() const { return length_; }
  // s is taken modulo the length.
  platform::Vector3 Point(float s) const;
  platform::Vector3 Tangent(float s) const;  // clockwise direction of travel
  platform::Vector3 Inside(float s) const;   // unit normal towards the ring's inside (right of clockwise)
  // Points from s0 to s1 (s1 > s0, may pass the length) every `step`, shifted `offset(s - s0)` towards the
  // inside; both ends included exactly.
  std::vector<platform::Vector3> Polyline(float s0, float s1, const std::function<float(float)>& offset,
                                          float step = 10.0f) const;
  // Yaw in degrees (0..360) of the clockwise direction at s, or of the opposite one.
  float Yaw(float s, bool clockwise) const;

 private:
  std::vector<platform::Vector3> pts_;
  std::vector<float> cum_;
  float length_ = 0;
};

// Distances along the line from a station's centre.
struct LoopLayout {
  static constexpr float kJunction = 250;        // both loop junctions, either side of the centre
  static constexpr float kDiverge = 160;         // length of the platform track's swing out and back
  static constexpr float kOffset = 24;           // platform track beside the through line, inside
  static constexpr float kStub = 40;             // length of each junction leg
  static constexpr float kTurnFrom = 100;        // the junction trigger spans this far before a junction
  static constexpr float kTurnTo = 5;            // ... up to this far before it
  static constexpr float kGroupOnPlatform = 75;  // set triggers near the platform's ends
  static constexpr float kReach = 330;           // "StationReach" markers
  static constexpr float kSavepoint = 370;
  static constexpr float kFootprint = 400;  // nothing else within this of the centre
  static constexpr float kTrainStart = 40;  // the train's root ahead of the centre on departure
};

struct TrapLayout {
  static constexpr float kReset = 200;  // the group reset before the junction
  static constexpr float kSet = 120;    // the group set for trains coming the other way
  static constexpr float kDiverge = 160;
  static constexpr float kOffset = 20;   // outside
  static constexpr float kLength = 260;  // the siding's length; its buffer stands 30 before its end
  static constexpr float kFootprint = 270;
};

struct Station {
  std::string name;  // on the building: "BHOPAL", or the intermediate station's own name
  std::string stop;  // the suffix of its stop point's name: the state for a main station
  int state = -1;    // 0..9 for a main station, -1 for an intermediate one
  float s = 0;
};

// A siding that a train running one way meets as a junction it must switch; the other way it merges.
struct Trap {
  int index = 0;
  float s = 0;            // the junction
  bool clockwise = true;  // the direction of travel that meets it as a choice
};

enum class Turn { Left, Right };

struct World {
  Ring ring;
  std::vector<Station> stations;  // in clockwise order
  std::vector<Trap> traps;
  const Station* Main(int state) const;
  const Station* Middle(const std::string& name) const;
};
const World& TheWorld();

// Ten state names, by state number (the destination names and stop point suffixes).
extern const char* const kStateNames[10];
// Intermediate station names in clockwise order.
extern const std::vector<std::string> kMiddleNames;

// Object names of the scene that the driver and tests look up.
std::string LoopJunctionName(const Station& st, bool west);  // west = met by clockwise trains
std::string TrapJunctionName(const Trap& t);
std::string StopName(const Station& st);  // "Finish_BIHAR", "StationMiddle_LUCKNOW"

// A route from a start state to a target (a main station, or an intermediate one when `sub` is set):
// the direction of departure, its length, and the junctions to switch on the way, in order.
struct RoutePlan {
  int start = 0, dest = 0;
  std::string sub;
  bool clockwise = true;
  float distance = 0;  // from the start station's centre to the target's
  struct Switch {
    std::string junction;
    Turn turn;
    float at;  // distance from the start centre to the junction
  };
  std::vector<Switch> switches;
  std::vector<std::string> stationsPassed;  // stop names passed on the through line
  float stopS = 0;                          // line position of the target's centre
};
RoutePlan PlanRoute(int start, int dest, const std::string& sub = "");

}  // namespace content::world
