#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A ribbon behind a moving object: a point is added whenever the object has moved minVertexDistance, and
// points older than `time` seconds (scaled time) fade out. Time 0 erases the trail and stops it growing.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer() : Renderer(Kind::Trail) { material_.lit = false; }

  float time() const { return time_; }
  void SetTime(float t) { time_ = t < 0 ? 0 : t; }
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  const Color& color() const { return material_.color; }
  void SetColor(const Color& c) { material_.color = c; }

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int i) const {
    return (i >= 0 && i < positionCount()) ? points_[i].position : Vector3();
  }

  // Called once a frame by the render world with the current scaled time.
  void Advance(double now);
  struct Point {
    Vector3 position;
    double born;
  };
  const std::vector<Point>& points() const { return points_; }

 private:
  float time_ = 5.0f;
  std::vector<Point> points_;
};

}  // namespace platform
