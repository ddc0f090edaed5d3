/*
 * Works out where computer-driven trains cross the player's route and turns their progress into a
 * speed cap. The constructor fixes the geometry once, from the level definition and the loaded
 * scene. SpeedLimit is then called repeatedly with rising game time; it moves each crossing from
 * waiting to started to cleared and adds up how long the driver was held back. Describe turns
 * those records into text at the end.
 */
#include "autodrive/TrafficWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "levelplay/world/AItrain.h"
#include "platform/anim/Animator.h"

namespace autodrive {
using namespace platform;
using content::world::LevelDef;
using content::world::RoutePoint;

namespace {
// Half a car's length, and room kept between the line and a car on either side.
constexpr float kHalfCar = 5.5f;
constexpr float kClearance = 6.0f;
// The locomotive's nose ahead of its body's centre, and the room it keeps before a crossing.
constexpr float kNose = 8.0f;
constexpr float kMargin = 1.0f;  // seconds after the line is clear

// Converts a distance along the route into a place on the ring: with the start at 1000, 200 along
// is 1200 clockwise and 800 the other way. `inside` then shifts the point sideways off the line.
// The level's start must be an existing main station.
Vector3 OnRoute(const LevelDef& d, float along, float inside) {
  const auto& w = content::world::TheWorld();
  const float s0 = w.Main(d.start)->s;
  const float s = d.route.clockwise ? s0 + along : s0 - along;
  return w.ring.Point(s) + w.ring.Inside(s) * inside;
}

std::string Fixed(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}
}  // namespace

TrafficWatch::TrafficWatch(const LevelDef& def) {
  for (size_t k = 0; k < def.traffic.size(); ++k) {
    const auto& t = def.traffic[k];
    const RoutePoint a = t.from, b = t.to;
    if ((a.inside > 0) == (b.inside > 0) || a.inside == b.inside) continue;  // runs beside the route
    Crossing c;
    // Numbered by place in the level's traffic list, counting the skipped trains too, so the names
    // still match the scene.
    c.name = "AITrain" + std::to_string(k + 1);
    // The share of the path at which the sideways offset reaches zero. From 30 to -10 it is 30 /
    // 40 = 0.75, so a path running from 100 to 140 along the route crosses at 130.
    const float u = a.inside / (a.inside - b.inside);
    c.along = a.along + (b.along - a.along) * u;
    c.at = OnRoute(def, c.along, 0);
    const Vector3 from = OnRoute(def, a.along, a.inside), to = OnRoute(def, b.along, b.inside);
    c.across = (to - from).Normalized();
    c.speed = Vector3::Distance(from, to) / t.seconds;
    c.root = GameObject::Find(c.name);
    crossings_.push_back(c);
  }
}

// Takes the rearmost car by projecting each one on the direction of travel. If its centre is 20
// units before the line, its tail is at -25.5 and 31.5 units remain, clearance included. A train
// without tagged cars counts as clear.
float TrafficWatch::LeftToClear(const Crossing& c) const {
  GameObject* root = c.root.get();
  if (!root || !root->activeInHierarchy()) return 0;  // hit and gone
  float last = 1e9f;
  for (Transform* car : root->transform()->children())
    if (car->gameObject()->CompareTag("AITrain"))
      last = std::min(last, Vector3::Dot(car->position() - c.at, c.across) - kHalfCar);
  return last == 1e9f ? 0 : kClearance - last;
}

float TrafficWatch::SpeedLimit(const Vector3& loco, float speed, float now) {
  // The first call has no earlier time to measure from and adds nothing.
  const float dt = last_ < 0 ? 0 : now - last_;
  last_ = now;
  float limit = 1e9f;
  for (Crossing& c : crossings_) {
    if (c.cleared) continue;
    auto* ai = c.root ? c.root->GetComponent<game::AItrain>() : nullptr;
    // Once seen running, a train stays started even if its animator is switched off later.
    c.started = c.started || (ai && ai->_Thisanim && ai->_Thisanim->enabled());
    if (!c.started) continue;
    const float left = LeftToClear(c);
    // With 31.5 units left at speed 10, the line is free in 3.15 s, or 4.15 s with the margin. A
    // gap of 83 units then allows a speed of 20. A gap of zero or less gives a cap of 0.
    const float gap = Vector3::Distance(loco, c.at) - kNose;
    if (left <= 0) {
      c.cleared = true;
      c.gapWhenClear = gap;
      continue;
    }
    // Arrive no sooner than a second after the last car has cleared the line.
    const float cap = std::max(0.0f, gap) / (left / c.speed + kMargin);
    // Counts as holding back as soon as the cap is within 2 of the present speed, not only when it
    // is exceeded.
    if (cap < speed + 2) {
      c.slowed += dt;
      c.lowest = std::min(c.lowest, speed);
      if (speed < 0.5f) c.stood += dt;
    }
    // With several trains running, the strictest cap holds.
    limit = std::min(limit, cap);
  }
  return limit;
}

std::string TrafficWatch::Describe() const {
  if (crossings_.empty()) return "no AI train crosses the route";
  std::string out;
  for (const Crossing& c : crossings_) {
    if (!out.empty()) out += "; ";
    out += c.name + " at " + std::to_string(static_cast<int>(c.along)) + " units ";
    if (!c.started) {
      out += "never set off";
    } else if (!c.cleared) {
      out += "did not clear the route";
    } else {
      out += "crossed the route";
      if (c.slowed > 0)
        out += ", the driver held back " + Fixed(c.slowed) + " s (down to " + Fixed(c.lowest) + " u/s" +
               (c.stood > 0 ? ", standing " + Fixed(c.stood) + " s" : "") + ") and was " +
               std::to_string(static_cast<int>(c.gapWhenClear)) + " units short of it when it cleared";
      else
        out += " without the driver slowing, " + std::to_string(static_cast<int>(c.gapWhenClear)) +
               " units ahead of it";
    }
  }
  return out;
}

}  // namespace autodrive
