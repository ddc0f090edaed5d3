/*
 * Holds a body's settings and the pushes gathered for it between steps, while the physics world
 * does the stepping. Forces are sorted by whether they act over the step or at once, and are
 * summed rather than applied, so several calls add up. Changes the world must know of are reported
 * only while the body has a slot there; before that they are just stored.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Rigidbody::~Rigidbody() {
  if (world_ && slot_ >= 0) world_->Remove(this);
}

void Rigidbody::OnAttach() {
  world_ = &PhysicsWorld::Current();
  world_->Add(this);
}

void Rigidbody::OnDetach() {
  active_ = false;
  if (world_) world_->Remove(this);
}

void Rigidbody::OnActiveChanged(bool active) {
  // The flag is stored before the world is told, so it can read the new state.
  active_ = active;
  if (world_ && slot_ >= 0) world_->BodyChanged(this);
}

void Rigidbody::SetMass(float m) {
  // Keeps the divisions by mass_ finite; zero, negative and NaN values all become 1e-7.
  mass_ = m > 1e-7f ? m : 1e-7f;
  if (world_ && slot_ >= 0) world_->BodyChanged(this);
}

void Rigidbody::SetIsKinematic(bool k) {
  // Setting the same value again must not wipe the velocity or pending forces, which a real switch
  // does below.
  if (is_kinematic_ == k) return;
  is_kinematic_ = k;
  velocity_ = angular_velocity_ = {};
  linear_rate_ = linear_kick_ = {};
  torque_rate_ = torque_kick_ = angular_rate_ = angular_kick_ = {};
  if (world_ && slot_ >= 0) world_->BodyKinematicChanged(this);
}

Vector3 Rigidbody::velocity() const { return is_kinematic_ ? Vector3{} : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
  if (is_kinematic_) return;
  velocity_ = v;
  velocity_written_ = true;
}

Vector3 Rigidbody::angularVelocity() const { return is_kinematic_ ? Vector3{} : angular_velocity_; }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (is_kinematic_) return;
  angular_velocity_ = w;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::AddLinear(const Vector3& f, ForceMode mode) {
  if (is_kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Divided by the mass at the time of the call; a later SetMass does not rescale what is
      // already summed.
      linear_rate_ += f / mass_;
      break;
    case ForceMode::Acceleration:
      linear_rate_ += f;
      break;
    case ForceMode::Impulse:
      linear_kick_ += f / mass_;
      break;
    case ForceMode::VelocityChange:
      linear_kick_ += f;
      break;
  }
}

void Rigidbody::AddAngular(const Vector3& t, ForceMode mode) {
  if (is_kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      torque_rate_ += t;
      break;
    case ForceMode::Acceleration:
      angular_rate_ += t;
      break;
    case ForceMode::Impulse:
      torque_kick_ += t;
      break;
    case ForceMode::VelocityChange:
      angular_kick_ += t;
      break;
  }
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) { AddLinear(f, mode); }
// Turned into world space with the current rotation, so turning the body afterwards does not
// redirect the pending force.
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddLinear(rotation() * f, mode); }
void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) { AddAngular(t, mode); }
void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) { AddAngular(rotation() * t, mode); }

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwards_modifier,
                                  ForceMode mode) {
  Vector3 com = this->position();
  float dist = Vector3::Distance(com, position);
  // A radius of zero or less means no limit and no falloff.
  if (radius > 0 && dist > radius) return;
  Vector3 centre = position - Vector3::Up() * upwards_modifier;
  Vector3 dir = (com - centre).Normalized();
  // Distance is taken from the given position, not the lowered centre, so upwards_modifier tilts
  // the push without weakening it. Force 100 at distance 4 with radius 10 gives 60.
  float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
  AddLinear(dir * (force * falloff), mode);
}

bool Rigidbody::onRail() const { return world_ && slot_ >= 0 && world_->BodyOnRail(this); }

}  // namespace platform
