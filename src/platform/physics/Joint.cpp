/*
 * Ties a joint's lifetime to its slot in the physics world and records the two bodies' relative
 * pose on connection. The setters here store their values first, then flag a registered joint as
 * changed; before OnAttach there is no slot, and adding the joint raises the same flags.
 */
#include "platform/physics/Joint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Joint::~Joint() {
  if (world_ && slot_ >= 0) world_->Remove(this);
}

Rigidbody* Joint::connectedBody() const { return connected_.get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  ++serial_;
  const Transform* own = transform();
  Vector3 world_anchor = own->TransformPoint(anchor_);
  if (body) {
    const Transform* other = body->transform();
    // Undoing the body's rotation takes world offsets into its frame: with an unrotated body at
    // (2, 0, 0), a world anchor at (5, 0, 0) is stored as (3, 0, 0).
    Quaternion inv = Quaternion::Inverse(other->rotation());
    connected_anchor_ = inv * (world_anchor - other->position());
    rel_position_ = inv * (own->position() - other->position());
    rel_rotation_ = (inv * own->rotation()).Normalized();
  } else {
    connected_anchor_ = world_anchor;
    rel_position_ = own->position();
    rel_rotation_ = own->rotation();
  }
  if (world_ && slot_ >= 0) world_->JointChanged(this);
}

void Joint::SetEnableCollision(bool e) {
  enable_collision_ = e;
  if (world_ && slot_ >= 0) world_->JointChanged(this);
}

void Joint::OnAttach() {
  world_ = &PhysicsWorld::Current();
  world_->Add(this);
}

void Joint::OnDetach() {
  if (world_) world_->Remove(this);
}

}  // namespace platform
