#pragma once
// A view of the scene. Screen points are pixels with the origin at the bottom-left; z of a screen point is
// the distance in front of the camera, in world units.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Ray.h"
#include "platform/render/Matrix4x4.h"

namespace platform {

// SolidColor clears to backgroundColor, Skybox to the sky gradient of the RenderWorld's settings, Depth only
// the depth (drawing over what earlier cameras drew), Nothing keeps both.
enum class CameraClearFlags { SolidColor, Depth, Nothing, Skybox };

class Camera : public Behaviour {
 public:
  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> allCameras();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool o) { orthographic_ = o; }
  // Half the view height in world units, for orthographic cameras.
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float s) { orthographic_size_ = s; }
  // Vertical field of view in degrees, for perspective cameras.
  float fieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float f) { field_of_view_ = Mathf::Clamp(f, 1e-3f, 179.0f); }
  // Width / height; follows the viewport on screen until set, and again after ResetAspect.
  float aspect() const;
  void SetAspect(float a) { aspect_override_ = a; }
  void ResetAspect() { aspect_override_ = 0; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float n) { near_ = n; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float f) { far_ = f; }
  // Cameras draw in ascending depth; later ones draw over earlier ones.
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Viewport in normalised screen coordinates (0..1, origin bottom-left).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  // Bit n set: objects on layer n are drawn.
  int cullingMask() const { return culling_mask_; }
  void SetCullingMask(int m) { culling_mask_ = m; }
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clear_flags_; }
  void SetClearFlags(CameraClearFlags f) { clear_flags_ = f; }

  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  // From the near plane through the screen point, in world space.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const {
    return ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  }
  Ray ViewportPointToRay(const Vector3& viewport) const;
  // The world point at distance screen.z in front of the camera under the screen point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  void OnAttach() override;
  void OnDetach() override;

 private:
  Vector3 ViewportToCamera(float vx, float vy, float depth) const;

  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  float field_of_view_ = 60.0f;
  float aspect_override_ = 0;
  float near_ = 0.3f, far_ = 1000.0f;
  float depth_ = 0;
  Rect rect_{0, 0, 1, 1};
  int culling_mask_ = -1;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clear_flags_ = CameraClearFlags::SolidColor;
};

}  // namespace platform
