// Bringing the world's records up to date with what the game registered and changed: which body each
// collider belongs to, the colliders' Bullet shapes and objects, and colliders without a body that
// the game moved.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

void PhysicsWorld::Impl::Sync() {
  if (!any_dirty) return;
  any_dirty = false;
  if (topology_dirty) Rebind();
  for (int i = 0; i < int(colliders.size()); ++i)
    if (colliders[i].c && colliders[i].dirty) RebuildCollider(i);
  for (int i = 0; i < int(bodies.size()); ++i)
    if (bodies[i].rb && bodies[i].dirty) RebuildBody(i);
  if (joints_dirty) RebuildJoints();
  ListStatics();
  FreeRetiredShapes();
}

// Each object with colliders without a body reports its moves under its first such collider, which
// leads a chain of the others on the same object and one of the track pieces there; an object with
// track pieces only reports under its first piece, which leads a chain of the others.
void PhysicsWorld::Impl::ListStatics() {
  statics.clear();
  for (int i = 0; i < int(colliders.size()); ++i)
    if (colliders[i].c && colliders[i].obj && colliders[i].body < 0) statics.push_back(i);
  auto& owners = static_owners;
  owners.clear();
  for (int i : statics) owners.push_back({colliders[i].c->transform(), i});
  for (int i = 0; i < int(colliders.size()); ++i)
    if (colliders[i].c && colliders[i].kind == ColliderRec::kRail) owners.push_back({colliders[i].c->transform(), i});
  std::sort(owners.begin(), owners.end());
  for (size_t k = 0; k < owners.size();) {
    size_t end = k;
    while (end < owners.size() && owners[end].first == owners[k].first) ++end;
    int first[2] = {-1, -1}, prev[2] = {-1, -1};  // statics, pieces
    for (size_t m = k; m < end; ++m) {
      int i = owners[m].second;
      int kind = colliders[i].kind == ColliderRec::kRail;
      colliders[i].next_same = -1;
      colliders[i].rails_here = -1;
      (prev[kind] >= 0 ? colliders[prev[kind]].next_same : first[kind]) = i;
      prev[kind] = i;
    }
    int head = first[0] >= 0 ? first[0] : first[1];
    if (first[0] >= 0) colliders[head].rails_here = first[1];
    owners[k].first->Watch(&moved_statics, head);
    k = end;
  }
  moved_statics.reserve(owners.size());
  active_statics.reserve(statics.size());
  taking_statics.reserve(owners.size());
  lagging_statics.reserve(statics.size());
  still_lagging.reserve(statics.size());
  poll_statics = true;
}

void PhysicsWorld::Impl::FreeRetiredShapes() {
  for (btCollisionShape* sh : retired) delete sh;
  retired.clear();
}

int PhysicsWorld::Impl::BodyOf(Rigidbody* rb) const {
  if (!rb) return -1;
  int s = rb->physicsSlot();
  return (s >= 0 && s < int(bodies.size()) && bodies[s].rb == rb) ? s : -1;
}

int PhysicsWorld::Impl::OwningBody(const Transform* from) const {
  for (const Transform* t = from; t; t = t->parent()) {
    for (auto& comp : t->gameObject()->components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && !rb->destroyRequested() && BodyOf(rb) >= 0) return rb->physicsSlot();
    }
  }
  return -1;
}

void PhysicsWorld::Impl::Rebind() {
  topology_dirty = false;
  for (int i = 0; i < int(colliders.size()); ++i) {
    ColliderRec& r = colliders[i];
    if (!r.c) continue;
    int nb = OwningBody(r.c->transform());
    if (nb != r.body) {
      if (r.body >= 0 && r.body < int(bodies.size())) bodies[r.body].dirty = true;
      r.body = nb;
      r.dirty = true;
      if (nb >= 0) bodies[nb].dirty = true;
    }
  }
  for (auto& b : bodies)
    if (b.rb) b.dirty = true;
  joints_dirty = true;
}

void PhysicsWorld::Impl::RebuildCollider(int slot) {
  ColliderRec& r = colliders[slot];
  r.dirty = false;
  // Rails read their flags live and their geometry when it changes.
  if (r.kind == ColliderRec::kRail) return;
  Vector3 center = BuildShape(slot);
  PlaceOnBody(r, center);
  KeepOwnObject(slot);
  if (r.obj) ConfigureOwnObject(r);
}

// Makes the Bullet shape anew when its size changed; returns the collider's centre.
Vector3 PhysicsWorld::Impl::BuildShape(int slot) {
  ColliderRec& r = colliders[slot];
  Vector3 scale = Abs(r.c->transform()->lossyScale());
  Vector3 center;
  bool new_shape = false;
  if (r.kind == ColliderRec::kBox) {
    auto* box = static_cast<BoxCollider*>(r.c);
    center = box->center();
    Vector3 ext = Vector3::Scale(Abs(box->size()), scale) * 0.5f;
    ext = {std::max(ext.x, 1e-4f), std::max(ext.y, 1e-4f), std::max(ext.z, 1e-4f)};
    if (!r.shape || !(ext == r.built_extent)) {
      Retire(r.shape);
      auto* box_shape = new btBoxShape(B(ext));
      float m = std::min({ext.x, ext.y, ext.z});
      if (m < 0.08f) box_shape->setMargin(m * 0.5f);
      r.shape = box_shape;
      r.built_extent = ext;
      new_shape = true;
    }
  } else {
    auto* sph = static_cast<SphereCollider*>(r.c);
    center = sph->center();
    float rad = std::max(std::fabs(sph->radius()) * std::max({scale.x, scale.y, scale.z}), 1e-4f);
    if (!r.shape || rad != r.built_radius) {
      Retire(r.shape);
      r.shape = new btSphereShape(rad);
      r.built_radius = rad;
      new_shape = true;
    }
  }
  if (new_shape) r.shape->setUserIndex(slot);
  return center;
}

// The collider's pose relative to its body's object, or to its own object without a body.
void PhysicsWorld::Impl::PlaceOnBody(ColliderRec& r, const Vector3& center) {
  const Transform* tf = r.c->transform();
  Vector3 off = Vector3::Scale(center, tf->lossyScale());
  if (r.body >= 0) {
    const Transform* btf = bodies[r.body].rb->transform();
    r.local = Mul(Inv(PoseOf(btf)), Mul(PoseOf(tf), Pose{off, Quaternion::Identity()}));
    r.rel_version = tf->version() - btf->version();
    bodies[r.body].dirty = true;
  } else {
    r.local = {off, Quaternion::Identity()};
  }
}

// Colliders without a body, and triggers on bodies, are Bullet objects of their own.
void PhysicsWorld::Impl::KeepOwnObject(int slot) {
  ColliderRec& r = colliders[slot];
  bool wants_obj = r.body < 0 || r.c->isTrigger();
  if (wants_obj && !r.obj) {
    r.obj = new btCollisionObject();
    r.obj->setCollisionShape(r.shape);
    r.obj->setUserIndex(slot);
    r.obj->setUserIndex2(r.body);
    Pose at = r.body >= 0 ? Mul(bodies[r.body].written, r.local) : Mul(PoseOf(r.c->transform()), r.local);
    r.obj->setWorldTransform(B(at));
    world->addCollisionObject(r.obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else if (!wants_obj && r.obj) {
    world->removeCollisionObject(r.obj);
    delete r.obj;
    r.obj = nullptr;
  }
}

void PhysicsWorld::Impl::ConfigureOwnObject(ColliderRec& r) {
  SetShape(r.obj, r.shape);
  int flags = r.obj->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (r.c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= r.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  r.obj->setCollisionFlags(flags);
  r.obj->setUserIndex2(r.body);
  if (r.body >= 0) {
    r.obj->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Static: Bullet leaves it alone unless we move it. Awake for the next step, as after a move, so
    // that one shown or enabled next to a resting body meets it.
    const Transform* tf = r.c->transform();
    r.seen_version = tf->version();
    r.lagging = false;
    r.obj->setWorldTransform(B(Mul(PoseOf(tf), r.local)));
    world->updateSingleAabb(r.obj);
    r.obj->forceActivationState(ACTIVE_TAG);
    active_statics.push_back(r.obj->getUserIndex());
  }
}

// A collider on a child object moved relative to its body: its offset in the body's shape follows.
void PhysicsWorld::Impl::RefreshLocal(int slot) {
  ColliderRec& r = colliders[slot];
  BodyRec& b = bodies[r.body];
  const Transform* tf = r.c->transform();
  const Transform* btf = b.rb->transform();
  Vector3 center = r.kind == ColliderRec::kBox ? static_cast<BoxCollider*>(r.c)->center()
                                               : static_cast<SphereCollider*>(r.c)->center();
  Vector3 off = Vector3::Scale(center, tf->lossyScale());
  r.local = Mul(Inv(PoseOf(btf)), Mul(PoseOf(tf), Pose{off, Quaternion::Identity()}));
  r.rel_version = tf->version() - btf->version();
  b.replace = true;
  b.stirred = true;
  if (r.obj) return;
  if (b.single == slot) {
    b.com = r.local;
  } else if (b.compound) {
    for (int k = 0; k < int(b.solids.size()); ++k)
      if (b.solids[k] == slot) b.compound->updateChildTransform(k, B(r.local), true);
  }
}

bool PhysicsWorld::Impl::MovedOnBody(int slot, const Transform* body_tf) const {
  const Transform* ctf = colliders[slot].c->transform();
  return ctf != body_tf && ctf->version() - body_tf->version() != colliders[slot].rel_version;
}

void PhysicsWorld::Impl::PlaceOwnObject(int slot, const Pose& body_pose) {
  ColliderRec& r = colliders[slot];
  if (!r.obj) return;
  r.obj->setWorldTransform(B(Mul(body_pose, r.local)));
}

// Moves what the game moved: colliders without a body, taken in the order of their slots.
void PhysicsWorld::Impl::SyncPlacements() {
  if (poll_statics) {
    poll_statics = false;
    moved_statics.clear();
    for (int i : statics) PlaceStatic(i);
    rails.PollAll();
    return;
  }
  if (moved_statics.empty()) return;
  taking_statics.swap(moved_statics);
  std::sort(taking_statics.begin(), taking_statics.end());
  int last = -1;
  for (int head : taking_statics) {
    if (head == last) continue;
    last = head;
    // A report may outlive its collider; a removed collider's records are listed again anyway.
    if (head < 0 || head >= int(colliders.size())) continue;
    ColliderRec& r = colliders[head];
    if (!r.c) continue;
    if (r.kind == ColliderRec::kRail) {
      r.c->transform()->Watch(&moved_statics, head);
      for (int s = head; s >= 0; s = colliders[s].next_same) rails.MarkDirty(colliders[s].rail);
      continue;
    }
    if (!r.obj || r.body >= 0) continue;
    r.c->transform()->Watch(&moved_statics, head);
    for (int s = head; s >= 0; s = colliders[s].next_same) PlaceStatic(s);
    for (int s = r.rails_here; s >= 0; s = colliders[s].next_same) rails.MarkDirty(colliders[s].rail);
  }
  taking_statics.clear();
}

// After a step: statics that moved for it rest again.
void PhysicsWorld::Impl::RestStatics() {
  for (int s : active_statics)
    if (s < int(colliders.size()) && colliders[s].obj && colliders[s].body < 0)
      colliders[s].obj->forceActivationState(ISLAND_SLEEPING);
  active_statics.clear();
}

// Notes that a static moved; PlaceLaggingStatics puts it where it now is in Bullet (nothing moves it
// in between: a static has no body above it).
void PhysicsWorld::Impl::PlaceStatic(int slot) {
  ColliderRec& r = colliders[slot];
  const Transform* tf = r.c->transform();
  uint64_t v = tf->version();
  if (v == r.seen_version) return;
  r.seen_version = v;
  if (!r.lagging) {
    r.lagging = true;
    lagging_statics.push_back(slot);
  }
}

void PhysicsWorld::Impl::PutStatic(int slot) {
  ColliderRec& r = colliders[slot];
  r.lagging = false;
  r.obj->setWorldTransform(B(Mul(PoseOf(r.c->transform()), r.local)));
  world->updateSingleAabb(r.obj);
  r.obj->forceActivationState(ACTIVE_TAG);
  active_statics.push_back(slot);
}

// Statics that moved are put in Bullet, except those that can touch nothing (disabled, or on an
// inactive object): they wait, which spares the broadphase the hidden cab's controls carried along with
// the train. Enabling or activating one places it anew; a raycast takes them all in.
void PhysicsWorld::Impl::PlaceLaggingStatics(bool all) {
  if (lagging_statics.empty()) return;
  still_lagging.clear();
  for (int slot : lagging_statics) {
    if (slot < 0 || slot >= int(colliders.size())) continue;
    ColliderRec& r = colliders[slot];
    if (!r.lagging) continue;
    if (!r.c || !r.obj || r.body >= 0) {
      r.lagging = false;
      continue;
    }
    if (all || (r.c->enabled() && r.c->physicsActive())) {
      PutStatic(slot);
    } else {
      r.lagging = false;  // listed once, even when a slot was listed twice
      still_lagging.push_back(slot);
    }
  }
  for (int slot : still_lagging) colliders[slot].lagging = true;
  lagging_statics.swap(still_lagging);
}

}  // namespace platform
