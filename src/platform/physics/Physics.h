#pragma once
// Engine-style static access to the physics of the current run.
#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rail.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The collider's own object (not its body's).
  Transform* transform = nullptr;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  // Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << LayerMask::kIgnoreRaycast);

  // Closest hit along the ray within max_distance on the mask's layers. Trigger colliders are hit;
  // disabled colliders, colliders of inactive objects and rails are not.
  static bool Raycast(const Ray& ray, RaycastHit* hit, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers) {
    return Raycast(ray, &hit, max_distance, layer_mask);
  }
  static bool Raycast(const Vector3& origin, const Vector3& direction, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers);
  // The global layer collision matrix (of the current run); all pairs collide at first.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
};

}  // namespace platform
