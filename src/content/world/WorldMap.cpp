/*
 * Models the railway line as a polyline with cumulative arc lengths and plans routes over it. Ring
 * turns a position s into points, directions and yaws by interpolating between samples; a closed
 * ring wraps s, an open one clamps it. PlanRoute looks up both stations, takes the shorter way
 * round and lists the junctions by distance from the start. The name helpers give planned
 * junctions and stops their scene names.
 */
#include "content/world/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace content::world {
using platform::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.0f;

Vector3 Curve(const LineShape& c, float theta_deg) {
  // Brought into -180..180 so that the dent stays symmetric across north: dentAt 350 and theta 10
  // give 20, not -340. The radius is cut by the full dentDepth at d = 0 and by about 37% of it one
  // dentWidth away.
  float d = theta_deg - c.dentAt;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  const float r = 1.0f - c.dentDepth * std::exp(-(d / c.dentWidth) * (d / c.dentWidth));
  const float t = theta_deg * kDeg;
  return {c.centreX + r * c.northSouth * std::cos(t), 0, c.centreZ - r * c.eastWest * std::sin(t)};
}

// fmod keeps the sign of s, so a negative rest is lifted by one length: -30 on a line of 1000
// becomes 970.
float Wrap(float s, float len) {
  s = std::fmod(s, len);
  return s < 0 ? s + len : s;
}

}  // namespace

Ring::Ring(const LineShape& shape) {
  const int n = std::max(shape.samples, 3);
  pts_.reserve(n + 1);
  // Runs to i = n inclusive, so the last point falls back on the first and the closing segment
  // counts towards the length.
  for (int i = 0; i <= n; ++i) pts_.push_back(Curve(shape, 360.0f * i / n));
  cum_.assign(pts_.size(), 0.0f);
  for (size_t i = 1; i < pts_.size(); ++i) cum_[i] = cum_[i - 1] + Vector3::Distance(pts_[i - 1], pts_[i]);
  length_ = cum_.back();
}

Ring Ring::Through(const std::vector<Vector3>& points) {
  Ring r;
  r.closed_ = false;
  r.pts_ = points;
  // Point needs at least one segment, so a shorter list becomes two equal points, and the length
  // is kept above zero below.
  if (r.pts_.size() < 2) r.pts_.assign(2, points.empty() ? Vector3{} : points.front());
  r.cum_.assign(r.pts_.size(), 0.0f);
  for (size_t i = 1; i < r.pts_.size(); ++i) r.cum_[i] = r.cum_[i - 1] + Vector3::Distance(r.pts_[i - 1], r.pts_[i]);
  r.length_ = std::max(r.cum_.back(), 1e-3f);
  return r;
}

Vector3 Ring::Point(float s) const {
  s = closed_ ? Wrap(s, length_) : std::clamp(s, 0.0f, length_);
  auto it = std::upper_bound(cum_.begin(), cum_.end(), s);
  // Keeps i - 1 and i valid at both ends; s equal to the full length would otherwise index past
  // the last point.
  size_t i = std::min<size_t>(std::max<std::ptrdiff_t>(it - cum_.begin(), 1), cum_.size() - 1);
  float seg = cum_[i] - cum_[i - 1];
  float t = seg > 0 ? (s - cum_[i - 1]) / seg : 0.0f;
  return Vector3::LerpUnclamped(pts_[i - 1], pts_[i], t);
}

Vector3 Ring::Tangent(float s) const {
  // A central difference over a few metres keeps the direction smooth between samples.
  Vector3 d = Point(s + 2.0f) - Point(s - 2.0f);
  return d.Normalized();
}

// Turns the tangent a quarter to the right: heading north (1, 0, 0) gives (0, 0, -1), which is
// east.
Vector3 Ring::Inside(float s) const {
  Vector3 f = Tangent(s);
  return {f.z, 0, -f.x};
}

std::vector<Vector3> Ring::Polyline(float s0, float s1, const std::function<float(float)>& offset,
                                    float step) const {
  std::vector<Vector3> out;
  const float len = s1 - s0;
  // Rounding up keeps the spacing at or below step: 25 long with step 10 gives 3 pieces of about
  // 8.33.
  const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
  for (int i = 0; i <= n; ++i) {
    float u = len * i / n;
    float s = s0 + u;
    out.push_back(Point(s) + Inside(s) * offset(u));
  }
  return out;
}

float Ring::Yaw(float s, bool clockwise) const {
  Vector3 f = Tangent(s);
  if (!clockwise) f = f * -1.0f;
  float y = std::atan2(f.x, f.z) / kDeg;
  if (y < 0) y += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must come out as 0.
  if (y >= 360) y -= 360;
  return y;
}

const Station* World::Main(int state) const {
  for (auto& st : stations)
    if (st.state == state) return &st;
  return nullptr;
}

const Station* World::Middle(const std::string& name) const {
  for (auto& st : stations)
    if (st.state < 0 && st.name == name) return &st;
  return nullptr;
}

float World::Wrap(float s) const { return content::world::Wrap(s, ring.length()); }

std::string LoopJunctionName(const Station& st, bool west) { return (west ? "LoopW_" : "LoopE_") + st.name; }
std::string TrapJunctionName(const Trap& t) { return "TrapJunction" + std::to_string(t.index); }
std::string StopName(const Station& st) {
  return st.state >= 0 ? "Finish_" + st.stop : "StationMiddle_" + st.stop;
}

RoutePlan PlanRoute(int start, int dest, const std::string& sub) { return PlanRoute(TheWorld(), start, dest, sub); }

RoutePlan PlanRoute(const World& w, int start, int dest, const std::string& sub) {
  const float len = w.ring.length();
  RoutePlan r;
  r.start = start;
  r.dest = dest;
  r.sub = sub;
  const Station* a = w.Main(start);
  const Station* b = sub.empty() ? w.Main(dest) : w.Middle(sub);
  // An unknown station, or a target equal to the start, yields a plan with distance 0 and no
  // switches.
  if (!a || !b || a == b) return r;
  // With length 1000, start 900 and target 200, cw is 300 against 700 the other way, so the route
  // runs clockwise; a tie also goes clockwise.
  const float cw = Wrap(b->s - a->s, len);
  r.clockwise = cw <= len - cw;
  r.distance = r.clockwise ? cw : len - cw;
  r.stopS = b->s;
  // Distance from the start along the direction of travel.
  auto ahead = [&](float s) { return r.clockwise ? Wrap(s - a->s, len) : Wrap(a->s - s, len); };
  for (const Trap& t : w.traps) {
    float d = ahead(t.s);
    if (t.clockwise == r.clockwise && d < r.distance)
      r.switches.push_back({TrapJunctionName(t), r.clockwise ? Turn::Right : Turn::Left, d});
  }
  // These names keep the order of w.stations, which need not be the order of travel.
  for (const Station& st : w.stations) {
    float d = ahead(st.s);
    if (&st != a && &st != b && d < r.distance) r.stationsPassed.push_back(StopName(st));
  }
  r.switches.push_back({LoopJunctionName(*b, r.clockwise), r.clockwise ? Turn::Right : Turn::Left,
                        r.distance - w.loop.junction});
  // Traps were added in table order and the target's loop junction last, so sorting puts them in
  // the order the train meets them.
  std::sort(r.switches.begin(), r.switches.end(), [](auto& x, auto& y) { return x.at < y.at; });
  return r;
}

}  // namespace content::world
