// The physics world's face to the components: registration, settings and figures. The step itself
// and its parts live beside this file (WorldStep, RailGuidance, ContactEvents, ...).
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Physics.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

namespace {

// A free slot of `records` (reused first), reset to a fresh record.
template <class Rec>
int TakeSlot(std::vector<Rec>& records, std::vector<int>& free_slots) {
  // Reuse takes the most recently freed slot. Growing the vector may move its records, so
  // references into it have to be taken after this call, as the Add methods do.
  if (free_slots.empty()) {
    records.emplace_back();
    return int(records.size()) - 1;
  }
  int slot = free_slots.back();
  free_slots.pop_back();
  records[slot] = Rec{};
  return slot;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->self = this; }
// Defined here, where Impl is a complete type, because destroying the unique_ptr needs it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Shifting 1u by a number outside 0..31 is undefined, so such pairs change nothing.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto& c = impl_->collide;
  // Both rows change together to keep the matrix symmetric: ignoring layers 8 and 2 clears bit 2
  // of row 8 and bit 8 of row 2.
  if (ignore) {
    c[a] &= ~(1u << b);
    c[b] &= ~(1u << a);
  } else {
    c[a] |= 1u << b;
    c[b] |= 1u << a;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !impl_->LayersCollide(a, b);
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(const Vector3& g) { impl_->gravity = g; }

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  for (auto& b : impl_->bodies) {
    // Freed slots stay in the vector with a null rb, so its size is not the body count.
    if (!b.rb) continue;
    ++s.bodies;
    s.guided += b.mode == BodyMode::Guided;
    s.free += b.mode == BodyMode::Free;
  }
  for (auto& c : impl_->colliders) s.colliders += c.c != nullptr;
  s.rails = impl_->rails.count();
  s.touching_pairs = int(impl_->prev.size());
  return s;
}

void PhysicsWorld::Add(Collider* c) {
  Impl& im = *impl_;
  int slot = TakeSlot(im.colliders, im.free_colliders);
  ColliderRec& r = im.colliders[slot];
  r.c = c;
  // Ids come from one counter shared with bodies and joints. A reused slot gets a new id, which
  // tells its new owner from the previous one.
  r.id = im.next_id++;
  if (auto* rail = dynamic_cast<RailTrack*>(c)) {
    r.kind = ColliderRec::kRail;
    r.rail = im.rails.Add(rail, r.id);
  } else if (dynamic_cast<SphereCollider*>(c)) {
    r.kind = ColliderRec::kSphere;
  } else {
    r.kind = ColliderRec::kBox;
  }
  c->slot_ = slot;
  im.topology_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
  Impl& im = *impl_;
  int slot = c->slot_;
  // A removed collider has slot -1, and the pointer comparison rejects a slot that belongs to
  // another one, so a repeated Remove does nothing.
  if (slot < 0 || slot >= int(im.colliders.size()) || im.colliders[slot].c != c) return;
  ColliderRec& r = im.colliders[slot];
  if (r.kind == ColliderRec::kRail) im.rails.Remove(r.rail);
  // The owning body is flagged while the record still names it; the reset below clears that link.
  if (r.body >= 0 && r.body < int(im.bodies.size())) im.bodies[r.body].dirty = true;
  if (r.obj) {
    // Bullet's world keeps plain pointers to its objects and does not delete them, so the object
    // is taken out first and then freed here.
    im.world->removeCollisionObject(r.obj);
    delete r.obj;
  }
  // A body's shape may still refer to it until the body is rebuilt.
  im.Retire(r.shape);
  r = ColliderRec{};
  im.free_colliders.push_back(slot);
  c->slot_ = -1;
  im.topology_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Add(Rigidbody* rb) {
  Impl& im = *impl_;
  int slot = TakeSlot(im.bodies, im.free_bodies);
  im.bodies[slot].rb = rb;
  im.bodies[slot].id = im.next_id++;
  rb->slot_ = slot;
  im.topology_dirty = true;
  im.any_dirty = true;
  im.scratch_a.reserve(im.colliders.size());
}

void PhysicsWorld::Remove(Rigidbody* rb) {
  Impl& im = *impl_;
  int slot = rb->slot_;
  if (slot < 0 || slot >= int(im.bodies.size()) || im.bodies[slot].rb != rb) return;
  BodyRec& b = im.bodies[slot];
  // Wheels and constraints go first: a Bullet constraint holds references to its bodies, so it
  // must be gone before the body is deleted.
  im.ReleaseWheels(b);
  im.DropConstraintsOf(slot);
  if (b.bt) {
    im.world->removeRigidBody(b.bt);
    delete b.bt;
  }
  im.Retire(b.compound);
  im.Retire(b.placeholder);
  // Colliders stay registered when their body goes. They lose the slot number, on the Bullet
  // object too, and are marked dirty.
  for (auto& c : im.colliders)
    if (c.c && c.body == slot) {
      c.body = -1;
      c.dirty = true;
      if (c.obj) c.obj->setUserIndex2(-1);
    }
  // A rider left with this index would end up following whichever body takes the slot next.
  for (auto& o : im.bodies)
    if (o.carrier == slot) o.carrier = -1;
  b = BodyRec{};
  im.free_bodies.push_back(slot);
  rb->slot_ = -1;
  im.topology_dirty = true;
  im.joints_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Add(Joint* j) {
  Impl& im = *impl_;
  int slot = TakeSlot(im.joints, im.free_joints);
  im.joints[slot] = {j, im.next_id++};
  j->slot_ = slot;
  im.ReserveJointScratch();
  im.joints_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Remove(Joint* j) {
  Impl& im = *impl_;
  int slot = j->slot_;
  if (slot < 0 || slot >= int(im.joints.size()) || im.joints[slot].j != j) return;
  // Dropped while the record is still filled in, since the next line wipes it.
  im.DropConstraint(im.joints[slot]);
  im.joints[slot] = {};
  im.free_joints.push_back(slot);
  j->slot_ = -1;
  im.joints_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Add(RailWheel* w) {
  Impl& im = *impl_;
  int slot = TakeSlot(im.wheels, im.free_wheels);
  im.wheels[slot] = w;
  w->slot_ = slot;
  im.topology_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Remove(RailWheel* w) {
  Impl& im = *impl_;
  int slot = w->slot_;
  if (slot < 0 || slot >= int(im.wheels.size()) || im.wheels[slot] != w) return;
  // A null entry marks the slot as free; the vector does not shrink, so the other wheels' slot
  // numbers stay valid.
  im.wheels[slot] = nullptr;
  im.free_wheels.push_back(slot);
  w->slot_ = -1;
  im.topology_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::ColliderChanged(Collider* c) {
  Impl& im = *impl_;
  int slot = c->slot_;
  if (slot < 0 || slot >= int(im.colliders.size()) || im.colliders[slot].c != c) return;
  ColliderRec& r = im.colliders[slot];
  r.dirty = true;
  // The body's shape may be built from this collider, so the body is flagged along with it.
  if (r.body >= 0) im.bodies[r.body].dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::RailPointsChanged(Collider* c) {
  Impl& im = *impl_;
  int slot = c->slot_;
  if (slot < 0 || slot >= int(im.colliders.size()) || im.colliders[slot].c != c) return;
  // Only the rail network is told; the general dirty flags stay as they are, and other collider
  // kinds are passed over.
  if (im.colliders[slot].kind == ColliderRec::kRail) im.rails.MarkDirty(im.colliders[slot].rail);
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  Impl& im = *impl_;
  int slot = im.BodyOf(rb);
  if (slot < 0) return;
  im.bodies[slot].mass_dirty = true;
}

void PhysicsWorld::BodyKinematicChanged(Rigidbody* rb) {
  Impl& im = *impl_;
  int slot = im.BodyOf(rb);
  if (slot < 0) return;
  BodyRec& b = im.bodies[slot];
  // Clears both the speed along the track and Bullet's velocities, so that neither carries over
  // from before the switch.
  b.u = 0;
  b.u_new = 0;
  if (b.bt) {
    b.bt->setLinearVelocity(btVector3(0, 0, 0));
    b.bt->setAngularVelocity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::JointChanged(Joint* j) {
  (void)j;
  // The flags cover all joints at once, so the joint itself is not needed and several changes
  // before a step add no extra work.
  impl_->joints_dirty = true;
  impl_->any_dirty = true;
}

bool PhysicsWorld::BodyOnRail(const Rigidbody* rb) const {
  // BodyOf takes a non-const pointer, hence the cast; a body without a slot counts as not on a
  // rail.
  int slot = impl_->BodyOf(const_cast<Rigidbody*>(rb));
  return slot >= 0 && impl_->bodies[slot].mode == BodyMode::Guided;
}

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const { return rb->velocity_; }

void PhysicsWorld::BodyVelocityWritten(Rigidbody* rb) { rb->velocity_written_ = true; }

}  // namespace platform
