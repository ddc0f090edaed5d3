#pragma once
// The level world, as read from data/world.xml: one closed main line round the country, the ten main
// stations and the intermediate stations on passing loops along it, trap sidings that a driver must
// switch past, and the scenery beside the line. All places are arc lengths s along the line, measured
// clockwise on the map (north up, east right; world +x is north and -z is east). Shared by the scene
// builder, the level table, the automatic driver and the tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace content::world {

// The line's shape: an ellipse round the map's centre, pulled in by a dent on one side.
struct LineShape {
  float centreX = 0, centreZ = 0;
  float northSouth = 1, eastWest = 1;  // half axes
  float dentAt = 0;                    // clockwise map angle of the dent, degrees
  float dentWidth = 1;                 // degrees
  float dentDepth = 0;                 // share of the radius it pulls in, 0..1
  int samples = 1000;
};

// The line's centre: a closed, smooth curve sampled finely (or, made Through points, an open one).
class Ring {
 public:
  Ring() = default;
  explicit Ring(const LineShape& shape);
  // An open line along `points` (at least two), for placing things beside a track that is no ring.
  static Ring Through(const std::vector<platform::Vector3>& points);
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
  bool closed_ = true;
};

// Distances along the line from a station's centre, the same for every passing loop.
struct LoopLayout {
  float junction = 0;         // both loop junctions, either side of the centre
  float diverge = 0;          // length of the platform track's swing out and back
  float offset = 0;           // platform track beside the through line, inside
  float stub = 0;             // length of each junction leg
  float turnFrom = 0;         // the junction trigger spans this far before a junction
  float turnTo = 0;           // ... up to this far before it
  float groupOnPlatform = 0;  // set triggers near the platform's ends
  float reach = 0;            // "StationReach" markers
  float savepoint = 0;
  float footprint = 0;   // nothing else within this of the centre
  float trainStart = 0;  // the train's root ahead of the centre on departure
};

// Distances from a siding's junction, the same for every siding.
struct TrapLayout {
  float reset = 0;  // the group reset before the junction
  float set = 0;    // the group set for trains coming the other way
  float diverge = 0;
  float offset = 0;  // outside
  float length = 0;  // the siding's length; its buffer stands 30 before its end
  float footprint = 0;
};

struct State {
  std::string name;     // "BIHAR": the destination name and the suffix of its stop point
  std::string station;  // its main station, "PATNA"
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

// Something beside the line: `kind` is its element's name in the data ("grove", "crate", ...), and
// which of the other fields it uses depends on the kind.
struct Placement {
  std::string kind;
  std::string name;
  float at = 0;       // line position
  float inside = 0;   // offset towards the ring's inside
  float trigger = 0;  // line position of the trigger that streams it in
  float size = 0;
  float spacing = 0;
  platform::Vector3 from, to;  // world points (x, z), for pieces that move
  platform::Vector3 centre;    // world point (x, z)
  float width = 0, length = 0;
};

enum class Turn { Left, Right };

struct World {
  Ring ring;
  std::vector<State> states;  // by state number
  LoopLayout loop;
  TrapLayout siding;
  std::vector<Station> stations;  // in clockwise order
  std::vector<Trap> traps;
  std::vector<Placement> scenery;
  const Station* Main(int state) const;
  const Station* Middle(const std::string& name) const;
  // Wraps a line position into 0..length.
  float Wrap(float s) const;
};
// The world of the loaded game data.
const World& TheWorld();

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
RoutePlan PlanRoute(const World& w, int start, int dest, const std::string& sub = "");
RoutePlan PlanRoute(int start, int dest, const std::string& sub = "");

}  // namespace content::world
