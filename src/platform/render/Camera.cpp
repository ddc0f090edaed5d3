/*
 * Converts points between world, viewport and screen space, and keeps cameras listed in the run's
 * RenderWorld from attach to detach. The screen conversions go through the viewport ones, and all
 * of them take their proportions from pixelRect and aspect, so a resized screen or viewport takes
 * effect on the next call. The static lookups filter the RenderWorld list.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderWorld.h"

namespace platform {

Camera* Camera::main() {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) return nullptr;
  auto* world = rt->FindService<RenderWorld>();
  if (!world) return nullptr;
  // Disabled cameras stay in the list, since only OnDetach removes them, so each lookup has to
  // filter.
  for (Camera* c : world->cameras())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera") && !c->destroyRequested()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Runtime* rt = Runtime::CurrentOrNull();
  auto* world = rt ? rt->FindService<RenderWorld>() : nullptr;
  if (!world) return out;
  for (Camera* c : world->cameras())
    if (c->isActiveAndEnabled() && !c->destroyRequested()) out.push_back(c);
  return out;
}

void Camera::OnAttach() { Runtime::Current().Service<RenderWorld>().AddCamera(this); }

void Camera::OnDetach() {
  // Tolerates a missing run or RenderWorld, because then there is no list to leave.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* w = rt->FindService<RenderWorld>()) w->RemoveCamera(this);
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  // Clamps the edges rather than the size: x -0.25 with width 0.75 covers 0..0.5, which is 400
  // pixels of an 800-pixel screen.
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  if (aspect_override_ > 0) return aspect_override_;
  Rect r = pixelRect();
  // An empty viewport yields 1, which keeps the divisions by aspect finite.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // Unit scale keeps the object's own scale out of the view.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  return orthographic_ ? Matrix4x4::Orthographic(orthographic_size_, aspect(), near_, far_)
                       : Matrix4x4::Perspective(field_of_view_, aspect(), near_, far_);
}

Vector3 Camera::ViewportToCamera(float vx, float vy, float depth) const {
  float nx = vx * 2 - 1, ny = vy * 2 - 1;
  float a = aspect();
  if (orthographic_) return {nx * orthographic_size_ * a, ny * orthographic_size_, depth};
  // The tangent is half the view height at distance 1: with a 90 degree field of view and depth
  // 10, vy = 1 lands at y = 10.
  float t = std::tan(field_of_view_ * Mathf::Deg2Rad * 0.5f);
  return {nx * t * a * depth, ny * t * depth, depth};
}

Ray Camera::ViewportPointToRay(const Vector3& vp) const {
  const Transform* t = transform();
  Quaternion rot = t->rotation();
  Vector3 pos = t->position();
  Vector3 near_point = ViewportToCamera(vp.x, vp.y, near_);
  Vector3 origin = pos + rot * near_point;
  // Orthographic rays are parallel; perspective rays fan out from the camera position through the
  // near point, which needs a near distance above zero.
  Vector3 dir = orthographic_ ? rot * Vector3::Forward() : (rot * near_point).Normalized();
  return {origin, dir};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Rect r = pixelRect();
  // A viewport with no width or height maps every point to its middle instead of dividing by zero.
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return ViewportPointToRay({vx, vy, 0});
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * ViewportToCamera(vp.x, vp.y, vp.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  Rect r = pixelRect();
  float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  Vector3 c = Quaternion::Inverse(t->rotation()) * (world - t->position());
  float a = aspect();
  float nx, ny;
  if (orthographic_) {
    nx = c.x / (orthographic_size_ * a);
    ny = c.y / orthographic_size_;
  } else {
    float tn = std::tan(field_of_view_ * Mathf::Deg2Rad * 0.5f);
    // Keeps the divisor away from zero for points level with the camera. Negative depths stay
    // negative and mirror x and y, so callers must check the returned z.
    float z = std::fabs(c.z) > 1e-6f ? c.z : 1e-6f;
    nx = c.x / (z * tn * a);
    ny = c.y / (z * tn);
  }
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

}  // namespace platform
