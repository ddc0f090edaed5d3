/*
 * Holds the camera, renderer and text state that scene code sets, and does the camera's
 * conversions between pixels and world space. The conversions share one normalised range, -1 to 1
 * across the screen, and then split on the orthographic flag. ScreenPointToRay is built on
 * ScreenToWorldPoint, so a change there also moves picking rays.
 */
#pragma once
// Interim stand-in for the platform's cameras, renderers and 3D text (state and maths only).
// Removed when the presentation module is on main.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/math/Ray.h"

namespace platform {

class Camera : public Behaviour {
 public:
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool o) { orthographic_ = o; }
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float s) { orthographic_size_ = s; }
  float fieldOfView() const { return fov_; }
  float aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
  // Pixels with the origin at the bottom left; z is the depth in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const {
    Transform* t = transform();
    // On a screen 1280 wide, x = 960 gives 960 / 1280 * 2 - 1 = 0.5, halfway from the centre to
    // the right edge.
    float nx = (screen.x / Screen::width()) * 2 - 1, ny = (screen.y / Screen::height()) * 2 - 1;
    if (orthographic_) {
      Vector3 local{nx * orthographic_size_ * aspect(), ny * orthographic_size_, screen.z};
      return t->TransformPoint(local);
    }
    float h = std::tan(fov_ * 0.5f * Mathf::Deg2Rad);
    Vector3 dir{nx * h * aspect(), ny * h, 1};
    // dir keeps a z of 1 and is not normalised, so screen.z scales depth along the view axis, not
    // distance from the camera.
    return t->position() + t->rotation() * (dir * screen.z);
  }
  Vector3 WorldToScreenPoint(const Vector3& world) const {
    Vector3 local = transform()->InverseTransformPoint(world);
    float nx, ny;
    if (orthographic_) {
      nx = local.x / (orthographic_size_ * aspect());
      ny = local.y / orthographic_size_;
    } else {
      float h = std::tan(fov_ * 0.5f * Mathf::Deg2Rad);
      nx = local.x / (local.z * h * aspect());
      ny = local.y / (local.z * h);
    }
    // A point behind the camera returns a negative z, and in perspective its x and y come out
    // mirrored, so read the sign of z first.
    return {(nx + 1) * 0.5f * Screen::width(), (ny + 1) * 0.5f * Screen::height(), local.z};
  }
  Ray ScreenPointToRay(const Vector3& screen) const {
    Transform* t = transform();
    if (orthographic_) return {ScreenToWorldPoint({screen.x, screen.y, 0}), t->forward()};
    // Depth 1 is needed because depth 0 would give the camera's own position and leave no
    // direction to normalise.
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1});
    return {t->position(), (far - t->position()).Normalized()};
  }

 private:
  bool orthographic_ = false;
  // The size is half the visible height, so 5 shows 10 units; the field of view is vertical, in
  // degrees.
  float orthographic_size_ = 5, fov_ = 60;
};

class Renderer : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }

 private:
  bool enabled_ = true;
};

class MeshRenderer : public Renderer {};

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }

 private:
  std::string text_;
};

}  // namespace platform
