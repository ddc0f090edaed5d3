// A body's Bullet side: its colliders and wheels, its shape (one collider's own shape, a compound of
// several, or a placeholder), its Bullet body, and the wheel geometry rail guidance works with.
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rail.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

// Brings the body up to date with its present colliders and wheels. ReplaceShape runs when
// KeepShape finds the old shape unfit, which includes a body without a btRigidBody, so `b.bt`
// exists from there on.
void PhysicsWorld::Impl::RebuildBody(int slot) {
  BodyRec& b = bodies[slot];
  b.dirty = false;
  auto& solids = scratch_a;
  GatherParts(slot, solids, scratch_b, scratch_c);
  b.triggers = scratch_b;
  // Must be compared before the assignment below. GatherParts lists slots in ascending order, so
  // equal sets of wheels compare equal.
  bool wheels_changed = scratch_c != b.wheels;
  b.wheels = scratch_c;
  bool shape_changed = !KeepShape(b, solids);
  b.replace = true;
  Pose obj = PoseOf(b.rb->transform());
  if (shape_changed) ReplaceShape(slot, solids, obj);
  if (wheels_changed || shape_changed) MeasureWheels(b, obj);
  if (wheels_changed) {
    ReleaseWheels(b);
    b.relocate = true;
  }
  ApplyBtMode(b);
}

// Which colliders and wheels belong to the body now.
void PhysicsWorld::Impl::GatherParts(int slot, std::vector<int>& solids, std::vector<int>& triggers,
                                     std::vector<int>& wheel_slots) const {
  solids.clear();
  triggers.clear();
  wheel_slots.clear();
  for (int i = 0; i < int(colliders.size()); ++i) {
    const ColliderRec& r = colliders[i];
    if (!r.c || r.body != slot || r.kind == ColliderRec::kRail) continue;
    if (r.c->isTrigger()) {
      triggers.push_back(i);
    } else if (r.c->enabled() && r.c->physicsActive()) {
      solids.push_back(i);
    }
  }
  for (int i = 0; i < int(wheels.size()); ++i)
    if (wheels[i] && OwningBody(wheels[i]->transform()) == slot) wheel_slots.push_back(i);
}

// True when the body's shape still fits its solid colliders; then the children's offsets are refreshed.
bool PhysicsWorld::Impl::KeepShape(BodyRec& b, const std::vector<int>& solids) {
  if (solids != b.solids || !b.bt) return false;
  // The slot numbers can match while a collider has been given a new shape, so the shape pointers
  // are compared too.
  if (b.solids.size() == 1 && b.bt->getCollisionShape() != colliders[b.solids[0]].shape) return false;
  if (b.compound) {
    for (int k = 0; k < int(b.solids.size()); ++k)
      if (b.compound->getChildShape(k) != colliders[b.solids[k]].shape) return false;
    // Only the last child asks Bullet to recompute the compound's bounds: with 3 children the flag
    // is false, false, true, which saves two passes.
    for (int k = 0; k < int(b.solids.size()); ++k)
      b.compound->updateChildTransform(k, B(colliders[b.solids[k]].local), k + 1 == int(b.solids.size()));
  }
  if (b.solids.size() == 1) b.com = colliders[b.solids[0]].local;
  return true;
}

void PhysicsWorld::Impl::ReplaceShape(int slot, const std::vector<int>& solids, const Pose& obj) {
  BodyRec& b = bodies[slot];
  b.solids = solids;
  btCompoundShape* old_compound = b.compound;
  b.compound = nullptr;
  btCollisionShape* shape;
  b.single = -1;
  // A lone collider's shape is used without a wrapper, so `b.com` holds its offset and the Bullet
  // body sits at Mul(obj, b.com); a compound keeps the offsets in its children.
  if (solids.size() == 1) {
    b.single = solids[0];
    shape = colliders[b.single].shape;
    b.com = colliders[b.single].local;
  } else if (solids.size() > 1) {
    b.compound = new btCompoundShape(false, int(solids.size()));
    for (int s : solids) b.compound->addChildShape(B(colliders[s].local), colliders[s].shape);
    b.compound->setUserIndex(-1);
    shape = b.compound;
    b.com = {};
  } else {
    if (!b.placeholder) {
      b.placeholder = new btSphereShape(0.05f);
      b.placeholder->setUserIndex(-1);
    }
    shape = b.placeholder;
    b.com = {};
  }
  if (!b.bt) {
    CreateBtBody(b, shape, obj);
  } else {
    SetShape(b.bt, shape);
  }
  b.bt->setUserIndex(b.single);
  b.bt->setUserIndex2(slot);
  // Comes after the body has its new shape, so the body no longer points at the old compound.
  Retire(old_compound);
  b.mass_dirty = true;
}

void PhysicsWorld::Impl::CreateBtBody(BodyRec& b, btCollisionShape* shape, const Pose& obj) {
  // A mass of 0 would make the body static in Bullet, and addRigidBody would then leave it off the
  // list of moving bodies.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, btVector3(1, 1, 1));
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  info.m_friction = 0.6f;
  info.m_restitution = 0;
  b.bt = new btRigidBody(info);
  // Set before addRigidBody, which would otherwise replace the zero gravity below with the
  // world's.
  b.bt->setFlags(b.bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.bt->setGravity(btVector3(0, 0, 0));
  b.bt->setWorldTransform(B(Mul(obj, b.com)));
  b.bt->setInterpolationWorldTransform(b.bt->getWorldTransform());
  b.unmeasured = false;
  b.bt->forceActivationState(DISABLE_DEACTIVATION);
  // Added as a dynamic body so it stays on the world's list of moving bodies whatever its mode.
  world->addRigidBody(b.bt, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.bt_dynamic = true;
  b.written = obj;
  b.written_version = b.rb->transform()->version();
  b.pose = obj;
}

// The frontmost and rearmost wheels along the body's forward axis.
void PhysicsWorld::Impl::MeasureWheels(BodyRec& b, const Pose& obj) {
  b.rail_capable = !b.wheels.empty();
  if (!b.rail_capable) return;
  Quaternion inv = Quaternion::Inverse(obj.q);
  Vector3 front, rear;
  // Start values beyond the range of real positions make the first wheel both front and rear. With
  // z of 1.5, 0 and -1.5 and equal x and y, front is at 1.5, rear at -1.5 and the wheelbase is 3.
  float zf = -1e30f, zr = 1e30f;
  for (int wi : b.wheels) {
    Vector3 local = inv * (wheels[wi]->transform()->position() - obj.p);
    if (local.z > zf) {
      zf = local.z;
      front = local;
    }
    if (local.z < zr) {
      zr = local.z;
      rear = local;
    }
    b.wheel_layer = wheels[wi]->gameObject()->layer();
  }
  b.wf = front;
  b.wr = rear;
  b.wheelbase = Vector3::Distance(front, rear);
  // When front and rear coincide, front - rear has no usable direction, so LookRotation is skipped
  // and the identity taken.
  b.single_wheel = b.wheelbase < 1e-3f;
  b.wheel_frame_inv =
      b.single_wheel ? Quaternion::Identity() : Quaternion::Inverse(Quaternion::LookRotation(front - rear));
}

// Does nothing unless `b.located` is set and clears it at the end, so a second call in a row
// changes nothing.
void PhysicsWorld::Impl::ReleaseWheels(BodyRec& b) {
  if (!b.located) return;
  rails.Occupy(b.front, -1);
  if (!b.single_wheel) rails.Occupy(b.rear, -1);
  b.located = false;
}

}  // namespace platform
