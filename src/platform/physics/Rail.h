#pragma once
// Rails: track pieces that guide bodies with wheels.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace platform {

// Builds a track centre line from a start pose: straights and arcs, sampled finely enough for guidance.
// Headings are in degrees about the vertical axis (0 = +z, 90 = +x); positive arc angles turn right.
class RailPath {
 public:
  explicit RailPath(const Vector3& start = {}, float heading_degrees = 0.0f);
  RailPath& Straight(float length);
  RailPath& Arc(float radius, float degrees);
  // Straight line to a point (the heading follows it).
  RailPath& To(const Vector3& point);
  const std::vector<Vector3>& points() const { return points_; }
  const Vector3& end() const { return points_.back(); }
  float heading() const { return heading_; }

 private:
  std::vector<Vector3> points_;
  float heading_;
};

// A track piece: a polyline in its object's local space, meant for the wheel layer. Pieces whose ends
// meet (within a few centimetres, heading on) are connected. A wheel reaching the end of a piece goes on
// to a connected piece whose collider is enabled (or to the one the wheel ahead of it took); with none it
// runs off and its body becomes free. The enabled flag is read when a wheel enters a piece.
class RailTrack : public Collider {
 public:
  // At least two points; consecutive duplicates are dropped.
  void SetPoints(const std::vector<Vector3>& local_points);
  void SetPath(const RailPath& path) { SetPoints(path.points()); }
  const std::vector<Vector3>& points() const { return points_; }
  // Bumped by every SetPoints.
  uint64_t pointsVersion() const { return points_version_; }

 private:
  std::vector<Vector3> points_;
  uint64_t points_version_ = 0;
};

// A wheel contact point of the nearest body on this object or above it: the object's origin sits on
// the rail. A body with wheels is guided; its frontmost and rearmost wheels (along its forward axis) set
// its heading, and their place on the rail sets its position.
class RailWheel : public Component {
 public:
  ~RailWheel() override;
  void OnAttach() override;
  void OnDetach() override;

 private:
  int slot_ = -1;
  PhysicsWorld* world_ = nullptr;
  friend class PhysicsWorld;
};

}  // namespace platform
