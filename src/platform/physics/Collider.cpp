/*
 * Keeps the physics world in step with a collider's settings: each setter stores a value that
 * differs, then notifies the world. While slot_ is -1 the change is only stored.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::~Collider() {
  if (world_ && slot_ >= 0) world_->Remove(this);
}

void Collider::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool t) {
  if (is_trigger_ == t) return;
  is_trigger_ = t;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Looked up on each call, so a change of parent needs no update here.
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnAttach() {
  // Kept so that later changes and the removal reach this same world, whatever Current() returns
  // by then.
  world_ = &PhysicsWorld::Current();
  world_->Add(this);
}

void Collider::OnDetach() {
  active_ = false;
  if (world_) world_->Remove(this);
}

void Collider::OnActiveChanged(bool active) {
  // active_ starts false, so the first activation passes this guard.
  if (active_ == active) return;
  active_ = active;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_ && slot_ >= 0) world_->ColliderChanged(this);
}

void Collider::PointsChanged() {
  if (world_ && slot_ >= 0) world_->RailPointsChanged(this);
}

void BoxCollider::SetCenter(const Vector3& c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  // Compared exactly: 0.5 to 0.501 already notifies the world.
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

}  // namespace platform
