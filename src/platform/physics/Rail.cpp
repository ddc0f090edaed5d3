/*
 * Builds track centre lines as point lists, stores them on track pieces and registers wheels with
 * the physics world. Each RailPath call continues from the last point and heading, so the order of
 * calls shapes the track.
 */
#include "platform/physics/Rail.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Arcs are sampled at this spacing at most (and at most 2 degrees a step).
constexpr float kArcStep = 1.0f;
constexpr float kArcMaxDegrees = 2.0f;

Vector3 HeadingDir(float deg) {
  float r = deg * Mathf::Deg2Rad;
  return {std::sin(r), 0.0f, std::cos(r)};
}
}  // namespace

RailPath::RailPath(const Vector3& start, float heading_degrees) : heading_(heading_degrees) {
  points_.push_back(start);
}

RailPath& RailPath::Straight(float length) {
  if (length <= 0) return *this;
  points_.push_back(points_.back() + HeadingDir(heading_) * length);
  return *this;
}

RailPath& RailPath::To(const Vector3& point) {
  Vector3 d = point - points_.back();
  // Points closer than 1e-5 give no usable direction, so the heading is kept.
  if (d.SqrMagnitude() < 1e-10f) return *this;
  heading_ = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
  points_.push_back(point);
  return *this;
}

RailPath& RailPath::Arc(float radius, float degrees) {
  if (radius <= 0 || degrees == 0) return *this;
  float sweep = std::fabs(degrees);
  // The stricter limit wins: 90 degrees at radius 10 is 15.7 long, which needs 16 steps by length
  // but 45 by angle, so 45 are used.
  int steps = std::max(
      1, int(std::ceil(std::max(sweep * Mathf::Deg2Rad * radius / kArcStep, sweep / kArcMaxDegrees))));
  float side = degrees > 0 ? 1.0f : -1.0f;
  // The centre lies to the right of the heading for right turns.
  Vector3 start = points_.back();
  float h0 = heading_;
  // From the origin at heading 0, a right turn of radius 10 has its centre at (10, 0, 0) and after
  // 90 degrees ends at (10, 0, 10).
  Vector3 centre = start + HeadingDir(h0 + 90.0f * side) * radius;
  for (int i = 1; i <= steps; ++i) {
    // Each heading is worked out from the start, so rounding errors do not add up over the steps.
    float h = h0 + degrees * float(i) / float(steps);
    points_.push_back(centre - HeadingDir(h + 90.0f * side) * radius);
  }
  heading_ = h0 + degrees;
  return *this;
}

void RailTrack::SetPoints(const std::vector<Vector3>& local_points) {
  points_.clear();
  for (const Vector3& p : local_points) {
    // Compares with the last point kept, so a run of tiny steps is not dropped once it adds up to
    // a real distance.
    if (!points_.empty() && (p - points_.back()).SqrMagnitude() < 1e-10f) continue;
    points_.push_back(p);
  }
  ++points_version_;
  PointsChanged();
}

RailWheel::~RailWheel() {
  if (world_ && slot_ >= 0) world_->Remove(this);
}

void RailWheel::OnAttach() {
  world_ = &PhysicsWorld::Current();
  world_->Add(this);
}

void RailWheel::OnDetach() {
  if (world_) world_->Remove(this);
}

}  // namespace platform
