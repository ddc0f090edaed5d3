#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

// A shape that detects contacts, triggers and ray hits. It belongs to the nearest Rigidbody on its own
// object or above it; without one it is static (it may still be moved through its transform).
class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabled_; }
  // A disabled collider neither touches, triggers nor is hit by rays; it reports no exit either.
  void SetEnabled(bool e);
  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool t);
  Rigidbody* attachedRigidbody() const;

  void OnAttach() override;
  void OnDetach() override;
  void OnActiveChanged(bool active) override;

  // Internal: slot in the physics world, -1 while unregistered.
  int physicsSlot() const { return slot_; }
  bool physicsActive() const { return active_; }

 protected:
  Collider() = default;
  void ShapeChanged();
  void PointsChanged();  // a track piece's points

 private:
  bool enabled_ = true;
  bool is_trigger_ = false;
  bool active_ = false;
  int slot_ = -1;
  PhysicsWorld* world_ = nullptr;
  friend class PhysicsWorld;
};

class BoxCollider : public Collider {
 public:
  // Centre and size in the object's local space (scaled by its transform).
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace platform
