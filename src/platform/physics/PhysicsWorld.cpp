#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

namespace {

// Contacts closer than this count as touching; Bullet keeps resting contacts hovering around zero.
constexpr float kContactTouch = 0.01f;
constexpr float kTriggerTouch = 0.0f;

btVector3 B(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform B(const Pose& p) { return btTransform(btQuaternion(p.q.x, p.q.y, p.q.z, p.q.w), B(p.p)); }
Pose P(const btTransform& t) {
  btQuaternion q = t.getRotation();
  return {V(t.getOrigin()), Quaternion(q.x(), q.y(), q.z(), q.w())};
}
Pose Mul(const Pose& a, const Pose& b) { return {a.p + a.q * b.p, (a.q * b.q).Normalized()}; }
Pose Inv(const Pose& a) {
  Quaternion iq = Quaternion::Inverse(a.q);
  return {iq * (-a.p), iq};
}
Pose PoseOf(const Transform* t) { return {t->position(), t->rotation()}; }
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vector3 AngularVelocity(const Quaternion& from, const Quaternion& to, float dt) {
  Quaternion d = (to * Quaternion::Inverse(from)).Normalized();
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
  float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (s < 1e-7f || dt <= 0) return {};
  float angle = 2.0f * std::atan2(s, d.w);
  return Vector3{d.x, d.y, d.z} * (angle / (s * dt));
}

// Bullet's own allocations go through the global operator new, so one counter sees everything.
void* BulletAlloc(size_t n) { return ::operator new(n); }
void BulletFree(void* p) { ::operator delete(p); }

thread_local PhysicsWorld::Impl* g_stepping = nullptr;

bool ChildPairCallback(const btCollisionShape* a, const btCollisionShape* b) {
  PhysicsWorld::Impl* w = g_stepping;
  if (!w) return true;
  return w->PairAllowed(a->getUserIndex(), b->getUserIndex());
}

struct OverlapFilter : btOverlapFilterCallback {
  PhysicsWorld::Impl* w;
  explicit OverlapFilter(PhysicsWorld::Impl* impl) : w(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Only the fixed facts here: pairs that can never touch. The rest is decided every step.
    int ba = a->getUserIndex2(), bb = b->getUserIndex2();
    if (ba < 0 && bb < 0) return false;
    if (ba >= 0 && ba == bb) return false;
    return true;
  }
};

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  PhysicsWorld::Impl* w = g_stepping;
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (w && !w->ObjectsMayCollide(a, b)) {
    // Drop the pair's contacts so neither the solver nor the events see stale ones.
    if (pair.m_algorithm) {
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Reserves room for many manifolds up front, so new contacts during a step find space.
struct Dispatcher : btCollisionDispatcher {
  explicit Dispatcher(btCollisionConfiguration* c) : btCollisionDispatcher(c) {}
  void Reserve(int n) { m_manifoldsPtr.reserve(n); }
};

// Grows the pair cache's tables once with stand-in pairs, so pairs that appear while stepping do not.
void PrewarmPairCache(btOverlappingPairCache* cache, btDispatcher* dispatcher, int n) {
  std::vector<btBroadphaseProxy> fake(size_t(n) + 1);
  for (int i = 0; i <= n; ++i) {
    fake[i].m_uniqueId = i + 1;
    fake[i].m_collisionFilterGroup = -1;
    fake[i].m_collisionFilterMask = -1;
  }
  for (int i = 0; i < n; ++i) cache->addOverlappingPair(&fake[i], &fake[i + 1]);
  for (int i = 0; i < n; ++i) cache->removeOverlappingPair(&fake[i], &fake[i + 1], dispatcher);
}

struct InstallHooks {
  InstallHooks() {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    gCompoundChildShapePairCallback = ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = ChildPairCallback;
  }
};

// Events go to the behaviours of the collider's own object and of its body's object.
template <class Fn>
void ForEachReceiver(Collider* self, Fn&& fn) {
  GameObject* objs[2] = {self->gameObject(), nullptr};
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != objs[0])
    objs[1] = rb->gameObject();
  for (GameObject* go : objs) {
    if (!go || !go->activeInHierarchy()) continue;
    const auto& comps = go->components();
    size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(comps[i].get());
      if (b && !b->destroy_requested()) fn(*b);
    }
  }
}

void DeliverTrigger(Collider* self, Collider* other, int kind) {
  ForEachReceiver(self, [&](Behaviour& b) {
    if (kind == 0) {
      b.OnTriggerEnter(other);
    } else if (kind == 1) {
      b.OnTriggerStay(other);
    } else {
      b.OnTriggerExit(other);
    }
  });
}

void DeliverCollision(Collider* self, const Collision& c, int kind) {
  ForEachReceiver(self, [&](Behaviour& b) {
    if (kind == 0) {
      b.OnCollisionEnter(c);
    } else if (kind == 1) {
      b.OnCollisionStay(c);
    } else {
      b.OnCollisionExit(c);
    }
  });
}

}  // namespace

// ================================================================================================ Impl

PhysicsWorld::Impl::Impl() {
  static InstallHooks hooks;
  for (auto& m : collide) m = ~0u;
  config = new btDefaultCollisionConfiguration();
  auto* d = new Dispatcher(config);
  d->Reserve(4096);
  dispatcher = d;
  dispatcher->setNearCallback(NearCallback);
  broadphase = new btDbvtBroadphase();
  PrewarmPairCache(broadphase->getOverlappingPairCache(), dispatcher, 4096);
  solver = new btSequentialImpulseConstraintSolver();
  world = new btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config);
  world->setGravity(btVector3(0, 0, 0));
  world->setForceUpdateAllAabbs(false);
  filter = new OverlapFilter(this);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter);
  prev.reserve(1024);
  cur.reserve(1024);
  events.reserve(2048);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& r : joints) DropConstraint(r);
  for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) {
    btCollisionObject* o = world->getCollisionObjectArray()[i];
    if (auto* rb = btRigidBody::upcast(o)) {
      world->removeRigidBody(rb);
    } else {
      world->removeCollisionObject(o);
    }
  }
  for (auto& b : bodies) {
    delete b.bt;
    delete b.compound;
    delete b.placeholder;
  }
  for (auto& c : colliders) {
    delete c.obj;
    delete c.shape;
  }
  for (btCollisionShape* sh : retired) delete sh;
  delete world;
  delete filter;
  delete solver;
  delete broadphase;
  delete dispatcher;
  delete config;
}

int PhysicsWorld::Impl::BodyOf(Rigidbody* rb) const {
  if (!rb) return -1;
  int s = rb->physics_slot();
  return (s >= 0 && s < int(bodies.size()) && bodies[s].rb == rb) ? s : -1;
}

int PhysicsWorld::Impl::FindBody(Collider* c) const {
  for (Transform* t = c->transform(); t; t = t->parent()) {
    for (auto& comp : t->gameObject()->components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && !rb->destroy_requested() && BodyOf(rb) >= 0) return rb->physics_slot();
    }
  }
  return -1;
}

void PhysicsWorld::Impl::SetShape(btCollisionObject* o, btCollisionShape* s) {
  if (o->getCollisionShape() == s) return;
  o->setCollisionShape(s);
  if (o->getBroadphaseHandle()) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher);
  }
}

void PhysicsWorld::Impl::Rebind() {
  topology_dirty = false;
  statics.clear();
  for (int i = 0; i < int(colliders.size()); ++i) {
    ColliderRec& r = colliders[i];
    if (!r.c) continue;
    int nb = FindBody(r.c);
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
  Collider* c = r.c;
  // Rails read their flags live and their geometry when it changes.
  if (r.kind == ColliderRec::kRail) return;
  const Transform* tf = c->transform();
  Vector3 scale = Abs(tf->lossyScale());
  Vector3 center;
  bool new_shape = false;
  if (r.kind == ColliderRec::kBox) {
    auto* box = static_cast<BoxCollider*>(c);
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
    auto* sph = static_cast<SphereCollider*>(c);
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
  Vector3 off = Vector3::Scale(center, tf->lossyScale());
  Pose own = PoseOf(tf);
  if (r.body >= 0) {
    const Transform* btf = bodies[r.body].rb->transform();
    r.local = Mul(Inv(PoseOf(btf)), Mul(own, Pose{off, Quaternion::Identity()}));
    r.rel_version = tf->version() - btf->version();
    bodies[r.body].dirty = true;
  } else {
    r.local = {off, Quaternion::Identity()};
  }
  bool wants_obj = r.body < 0 || c->isTrigger();
  if (wants_obj && !r.obj) {
    r.obj = new btCollisionObject();
    r.obj->setCollisionShape(r.shape);
    r.obj->setUserIndex(slot);
    r.obj->setUserIndex2(r.body);
    r.obj->setWorldTransform(B(r.body >= 0 ? Mul(bodies[r.body].written, r.local) : Mul(own, r.local)));
    world->addCollisionObject(r.obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else if (!wants_obj && r.obj) {
    world->removeCollisionObject(r.obj);
    delete r.obj;
    r.obj = nullptr;
  }
  if (r.obj) {
    SetShape(r.obj, r.shape);
    int flags = r.obj->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= r.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    r.obj->setCollisionFlags(flags);
    r.obj->setUserIndex2(r.body);
    if (r.body >= 0) {
      r.obj->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      // Static: Bullet leaves it alone unless we move it.
      r.obj->forceActivationState(ISLAND_SLEEPING);
      r.seen_version = tf->version();
      r.obj->setWorldTransform(B(Mul(own, r.local)));
      world->updateSingleAabb(r.obj);
    }
  }
}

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
  if (r.obj) return;
  if (b.single == slot) {
    b.com = r.local;
  } else if (b.compound) {
    for (int k = 0; k < int(b.solids.size()); ++k)
      if (b.solids[k] == slot) b.compound->updateChildTransform(k, B(r.local), true);
  }
}

Vector3 PhysicsWorld::Impl::Inertia(BodyRec& b, float m) const {
  Vector3 I{0.1f * m, 0.1f * m, 0.1f * m};
  if (b.single >= 0) {
    const ColliderRec& c = colliders[b.single];
    if (c.kind == ColliderRec::kBox) {
      Vector3 f = c.built_extent * 2.0f;
      I = Vector3{f.y * f.y + f.z * f.z, f.x * f.x + f.z * f.z, f.x * f.x + f.y * f.y} * (m / 12.0f);
    } else {
      float r = c.built_radius;
      I = Vector3::One() * (0.4f * m * r * r);
    }
  } else if (b.compound) {
    btVector3 li;
    b.compound->calculateLocalInertia(m, li);
    I = V(li);
  }
  return {std::max(I.x, 1e-6f), std::max(I.y, 1e-6f), std::max(I.z, 1e-6f)};
}

void PhysicsWorld::Impl::ApplyBtMode(BodyRec& b) {
  bool dyn = b.mode == BodyMode::Free;
  if (dyn == b.bt_dynamic && !(dyn && b.mass_dirty)) return;
  int flags = b.bt->getCollisionFlags();
  if (dyn) {
    b.bt->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    float m = b.rb->mass();
    b.bt->setMassProps(m, B(Inertia(b, m)));
    b.bt->updateInertiaTensor();
    b.mass_dirty = false;
  } else {
    b.bt->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.bt->setMassProps(0, btVector3(0, 0, 0));
    b.bt->setLinearVelocity(btVector3(0, 0, 0));
    b.bt->setAngularVelocity(btVector3(0, 0, 0));
  }
  b.bt_dynamic = dyn;
}

void PhysicsWorld::Impl::RebuildBody(int slot) {
  BodyRec& b = bodies[slot];
  b.dirty = false;
  Rigidbody* rb = b.rb;
  // Which colliders and wheels belong to it now.
  auto& solids = scratch_a;
  auto& trig = scratch_b;
  auto& whl = scratch_c;
  solids.clear();
  trig.clear();
  whl.clear();
  for (int i = 0; i < int(colliders.size()); ++i) {
    const ColliderRec& r = colliders[i];
    if (!r.c || r.body != slot || r.kind == ColliderRec::kRail) continue;
    if (r.c->isTrigger()) {
      trig.push_back(i);
    } else if (r.c->enabled() && r.c->physicsActive()) {
      solids.push_back(i);
    }
  }
  for (int i = 0; i < int(wheels.size()); ++i) {
    RailWheel* w = wheels[i];
    if (!w) continue;
    int owner = -1;
    for (Transform* t = w->transform(); t && owner < 0; t = t->parent()) {
      for (auto& comp : t->gameObject()->components()) {
        auto* r = dynamic_cast<Rigidbody*>(comp.get());
        if (r && !r->destroy_requested() && BodyOf(r) >= 0) {
          owner = r->physics_slot();
          break;
        }
      }
    }
    if (owner == slot) whl.push_back(i);
  }
  b.triggers = trig;
  bool wheels_changed = whl != b.wheels;
  b.wheels = whl;
  bool shape_changed = solids != b.solids || !b.bt;
  if (!shape_changed && b.solids.size() == 1 && b.bt->getCollisionShape() != colliders[b.solids[0]].shape)
    shape_changed = true;
  if (!shape_changed && b.compound) {
    // Same colliders: refresh the children's shapes and offsets.
    for (int k = 0; k < int(b.solids.size()); ++k) {
      const ColliderRec& r = colliders[b.solids[k]];
      if (b.compound->getChildShape(k) != r.shape) shape_changed = true;
    }
    if (!shape_changed) {
      for (int k = 0; k < int(b.solids.size()); ++k)
        b.compound->updateChildTransform(k, B(colliders[b.solids[k]].local), k + 1 == int(b.solids.size()));
    }
  }
  if (b.solids.size() == 1 && !shape_changed) b.com = colliders[b.solids[0]].local;
  b.replace = true;
  Pose obj = PoseOf(rb->transform());
  if (shape_changed) {
    b.solids = solids;
    btCompoundShape* old_compound = b.compound;
    b.compound = nullptr;
    btCollisionShape* shape;
    b.single = -1;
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
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, btVector3(1, 1, 1));
      info.m_linearDamping = 0;
      info.m_angularDamping = 0;
      info.m_friction = 0.6f;
      info.m_restitution = 0;
      b.bt = new btRigidBody(info);
      b.bt->setFlags(b.bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b.bt->setGravity(btVector3(0, 0, 0));
      b.bt->setWorldTransform(B(Mul(obj, b.com)));
      b.bt->setInterpolationWorldTransform(b.bt->getWorldTransform());
      b.bt->forceActivationState(DISABLE_DEACTIVATION);
      // Added as a dynamic body so it stays on the world's list of moving bodies whatever its mode.
      world->addRigidBody(b.bt, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      b.bt_dynamic = true;
      b.written = obj;
      b.written_version = rb->transform()->version();
      b.pose = obj;
    } else {
      SetShape(b.bt, shape);
    }
    b.bt->setUserIndex(b.single);
    b.bt->setUserIndex2(slot);
    Retire(old_compound);
    b.mass_dirty = true;
  }
  // Wheels: the frontmost and rearmost along the body's forward axis.
  if (wheels_changed || shape_changed) {
    b.rail_capable = !b.wheels.empty();
    if (b.rail_capable) {
      Quaternion inv = Quaternion::Inverse(obj.q);
      Vector3 front, rear;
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
      b.single_wheel = b.wheelbase < 1e-3f;
      b.wheel_frame_inv = b.single_wheel ? Quaternion::Identity()
                                         : Quaternion::Inverse(Quaternion::LookRotation(front - rear));
    }
    if (wheels_changed) {
      ReleaseWheels(b);
      b.relocate = true;
    }
  }
  ApplyBtMode(b);
}

void PhysicsWorld::Impl::ReleaseWheels(BodyRec& b) {
  if (!b.located) return;
  rails.Occupy(b.front, -1);
  if (!b.single_wheel) rails.Occupy(b.rear, -1);
  b.located = false;
}

void PhysicsWorld::Impl::RebuildJoints() {
  joints_dirty = false;
  for (auto& b : bodies) {
    b.carrier = -1;
    b.n_no_collide = 0;
  }
  std::vector<Coupling> next;
  auto add_coupling = [&](int a, int b) {
    if (a == b || a < 0 || b < 0) return;
    if (a > b) std::swap(a, b);
    for (auto& c : next)
      if (c.a == a && c.b == b) return;
    Coupling c{a, b, bodies[a].id, bodies[b].id, 0, false};
    for (auto& o : couplings)
      if (o.ida == c.ida && o.idb == c.idb) {
        c.rest = o.rest;
        c.have_rest = o.have_rest;
      }
    next.push_back(c);
  };
  // Joints in creation order, so every choice below is stable.
  std::vector<int> order;
  for (int i = 0; i < int(joints.size()); ++i)
    if (joints[i].j) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int x, int y) { return joints[x].id < joints[y].id; });
  struct Linked {
    int owner;
    std::vector<int> rail_partners;
  };
  std::vector<Linked> carried;
  for (int ji : order) {
    Joint* j = joints[ji].j;
    Rigidbody* own_rb = j->gameObject()->GetComponent<Rigidbody>();
    int owner = BodyOf(own_rb);
    int other = BodyOf(j->connectedBody());
    if (owner < 0 || other < 0) continue;
    if (!j->enableCollision()) {
      BodyRec& a = bodies[owner];
      BodyRec& o = bodies[other];
      if (a.n_no_collide < 4) a.no_collide[a.n_no_collide++] = other;
      if (o.n_no_collide < 4) o.no_collide[o.n_no_collide++] = owner;
    }
    BodyRec& a = bodies[owner];
    if (a.rail_capable) {
      if (bodies[other].rail_capable) add_coupling(owner, other);
      continue;
    }
    if (a.carrier < 0) {
      a.carrier = other;
      a.carried_rel = {j->rel_position_, j->rel_rotation_};
    }
    Linked* l = nullptr;
    for (auto& c : carried)
      if (c.owner == owner) l = &c;
    if (!l) {
      carried.push_back({owner, {}});
      l = &carried.back();
    }
    if (bodies[other].rail_capable) l->rail_partners.push_back(other);
  }
  // A wheel-less body between two railed bodies couples them (a coupling link).
  for (auto& l : carried)
    for (size_t k = 1; k < l.rail_partners.size(); ++k)
      add_coupling(l.rail_partners[k - 1], l.rail_partners[k]);
  couplings = std::move(next);
  chain.reserve(bodies.size() + 1);
  chains.reserve(bodies.size() + 1);
}

void PhysicsWorld::Impl::DropConstraint(JointRec& r) {
  if (!r.c) return;
  world->removeConstraint(r.c);
  delete r.c;
  r.c = nullptr;
  r.c_owner = r.c_other = -1;
  r.c_connected = nullptr;
}

void PhysicsWorld::Impl::DropConstraintsOf(int body) {
  for (auto& r : joints)
    if (r.c && (r.c_owner == body || r.c_other == body)) DropConstraint(r);
}

// Free bodies get Bullet's own joints; railed and carried bodies are handled by the rails.
void PhysicsWorld::Impl::SyncConstraints() {
  for (auto& r : joints) {
    Joint* j = r.j;
    if (!j) continue;
    int owner = BodyOf(j->gameObject()->GetComponent<Rigidbody>());
    Rigidbody* conn = j->connectedBody();
    int other = BodyOf(conn);
    bool want = owner >= 0 && bodies[owner].bt && bodies[owner].rb->active_ &&
                bodies[owner].mode == BodyMode::Free && (!conn || (other >= 0 && bodies[other].bt));
    if (r.c && (!want || r.c_owner != owner || r.c_other != other || r.c_connected != conn ||
                r.c_serial != j->serial_))
      DropConstraint(r);
    if (!want || r.c) continue;
    BodyRec& a = bodies[owner];
    const Transform* atf = a.rb->transform();
    Vector3 pivot = Vector3::Scale(j->anchor(), atf->lossyScale());
    Quaternion ia = Quaternion::Inverse(a.com.q);
    btVector3 pa = B(ia * (pivot - a.com.p));
    auto* hinge = dynamic_cast<HingeJoint*>(j);
    Vector3 axis = hinge ? hinge->axis().Normalized() : Vector3::Right();
    if (axis.SqrMagnitude() == 0) axis = Vector3::Right();
    btVector3 axa = B(ia * axis);
    btTypedConstraint* c = nullptr;
    if (hinge) {
      btHingeConstraint* h;
      if (other >= 0) {
        BodyRec& o = bodies[other];
        Quaternion io = Quaternion::Inverse(o.com.q);
        Vector3 world_axis = atf->rotation() * axis;
        Vector3 axis_o = io * (Quaternion::Inverse(o.rb->transform()->rotation()) * world_axis);
        h = new btHingeConstraint(*a.bt, *o.bt, pa, B(io * (j->connectedAnchor() - o.com.p)), axa, B(axis_o));
      } else {
        h = new btHingeConstraint(*a.bt, pa, axa);
      }
      if (hinge->useLimits())
        h->setLimit(hinge->minLimit() * Mathf::Deg2Rad, hinge->maxLimit() * Mathf::Deg2Rad);
      c = h;
    } else {
      auto* spring = static_cast<SpringJoint*>(j);
      btTransform fa = btTransform::getIdentity();
      fa.setOrigin(pa);
      btGeneric6DofSpring2Constraint* g;
      if (other >= 0) {
        BodyRec& o = bodies[other];
        btTransform fo = btTransform::getIdentity();
        fo.setOrigin(B(Quaternion::Inverse(o.com.q) * (j->connectedAnchor() - o.com.p)));
        g = new btGeneric6DofSpring2Constraint(*a.bt, *o.bt, fa, fo);
      } else {
        g = new btGeneric6DofSpring2Constraint(*a.bt, fa);
      }
      // Free to turn and to stretch, pulled back by the spring.
      g->setAngularLowerLimit(btVector3(1, 1, 1));
      g->setAngularUpperLimit(btVector3(-1, -1, -1));
      g->setLinearLowerLimit(btVector3(1, 1, 1));
      g->setLinearUpperLimit(btVector3(-1, -1, -1));
      for (int k = 0; k < 3; ++k) {
        g->enableSpring(k, true);
        g->setStiffness(k, spring->spring());
        g->setDamping(k, spring->damper());
        g->setEquilibriumPoint(k, 0);
      }
      c = g;
    }
    world->addConstraint(c, !j->enableCollision());
    r.c = c;
    r.c_owner = owner;
    r.c_other = other;
    r.c_connected = conn;
    r.c_serial = j->serial_;
  }
}

void PhysicsWorld::Impl::Sync() {
  if (!any_dirty) return;
  any_dirty = false;
  if (topology_dirty) Rebind();
  for (int i = 0; i < int(colliders.size()); ++i)
    if (colliders[i].c && colliders[i].dirty) RebuildCollider(i);
  for (int i = 0; i < int(bodies.size()); ++i)
    if (bodies[i].rb && bodies[i].dirty) RebuildBody(i);
  if (joints_dirty) RebuildJoints();
  statics.clear();
  for (int i = 0; i < int(colliders.size()); ++i)
    if (colliders[i].c && colliders[i].obj && colliders[i].body < 0) statics.push_back(i);
  for (btCollisionShape* sh : retired) delete sh;
  retired.clear();
}

void PhysicsWorld::Impl::PlaceOwnObject(int slot, const Pose& body_pose) {
  ColliderRec& r = colliders[slot];
  if (!r.obj) return;
  r.obj->setWorldTransform(B(Mul(body_pose, r.local)));
}

// Moves what the game moved: colliders without a body, and refreshes collider offsets on bodies.
void PhysicsWorld::Impl::SyncPlacements() {
  for (int i : statics) {
    ColliderRec& r = colliders[i];
    const Transform* tf = r.c->transform();
    uint64_t v = tf->version();
    if (v == r.seen_version) continue;
    r.seen_version = v;
    r.obj->setWorldTransform(B(Mul(PoseOf(tf), r.local)));
    world->updateSingleAabb(r.obj);
  }
}

// ================================================================================================ step

bool PhysicsWorld::Impl::Locate(BodyRec& b, const Pose& at) {
  ReleaseWheels(b);
  int wheel_layer = b.wheel_layer;
  auto layer_ok = [&](const RailTrack* t) { return LayersCollide(wheel_layer, t->gameObject()->layer()); };
  Vector3 fwd = at.q * Vector3::Forward();
  WheelLoc f, r;
  int prefer_f = b.front.piece, prefer_r = b.rear.piece;
  if (!rails.Locate(at.p + at.q * b.wf, fwd, prefer_f, layer_ok, &f)) return false;
  if (!b.single_wheel && !rails.Locate(at.p + at.q * b.wr, fwd, prefer_r, layer_ok, &r)) return false;
  b.front = f;
  b.rear = b.single_wheel ? f : r;
  rails.Occupy(b.front, 1);
  if (!b.single_wheel) rails.Occupy(b.rear, 1);
  b.located = true;
  // Settle the wheelbase on the rail.
  if (!MoveBody(b, 0.0f)) {
    ReleaseWheels(b);
    return false;
  }
  return true;
}

void PhysicsWorld::Impl::ComputeRailPose(BodyRec& b) {
  Vector3 pf = rails.Point(b.front);
  Quaternion q;
  Vector3 o;
  if (b.single_wheel) {
    q = Quaternion::LookRotation(rails.Tangent(b.front));
    o = pf - q * b.wf;
  } else {
    Vector3 pr = rails.Point(b.rear);
    q = (Quaternion::LookRotation(pf - pr) * b.wheel_frame_inv).Normalized();
    o = (pf + pr) * 0.5f - q * ((b.wf + b.wr) * 0.5f);
  }
  b.pose = {o, q};
  b.fwd = q * Vector3::Forward();
}

bool PhysicsWorld::Impl::MoveBody(BodyRec& b, float ds) {
  bool ok = true;
  if (ds != 0.0f) {
    ok = rails.Move(b.front, ds);
    if (!b.single_wheel) ok = rails.Move(b.rear, ds) && ok;
  }
  if (ok && !b.single_wheel) {
    // Keep the wheels a wheelbase apart (a chord on curves).
    for (int it = 0; it < 2; ++it) {
      Vector3 c = rails.Point(b.front) - rails.Point(b.rear);
      float len = c.Magnitude();
      float err = b.wheelbase - len;
      if (std::fabs(err) < 1e-5f || len < 1e-6f) break;
      float k = Vector3::Dot(rails.Tangent(b.front), c / len);
      if (k < 0.2f) break;
      if (!rails.Move(b.front, err / k)) {
        ok = false;
        break;
      }
    }
  }
  ComputeRailPose(b);
  return ok;
}

void PhysicsWorld::Impl::WritePose(BodyRec& b, const Pose& p) {
  Transform* tf = b.rb->transform();
  tf->SetPositionAndRotation(p.p, p.q);
  b.written = PoseOf(tf);
  b.written_version = tf->version();
}

void PhysicsWorld::Impl::Derail(BodyRec& b) {
  Vector3 lead = rails.Tangent(b.u >= 0 ? b.front : b.rear);
  ReleaseWheels(b);
  b.derail = false;
  b.mode = BodyMode::Free;
  b.rb->velocity_ = lead * b.u;
  b.rb->angular_velocity_ = {};
  b.u = 0;
  ApplyBtMode(b);
  btTransform t = B(Mul(b.written, b.com));
  b.bt->setWorldTransform(t);
  b.bt->setInterpolationWorldTransform(t);
  b.bt->updateInertiaTensor();
}

void PhysicsWorld::Impl::UpdateBodies(float dt) {
  for (int i = 0; i < int(bodies.size()); ++i) {
    BodyRec& b = bodies[i];
    Rigidbody* rb = b.rb;
    if (!rb || !rb->active_ || !b.bt) continue;
    Transform* tf = rb->transform();
    bool moved = false;
    uint64_t v = tf->version();
    if (v != b.written_version) {
      Pose now = PoseOf(tf);
      moved = !(now == b.written);
      b.written = now;
      b.written_version = v;
    }
    if (b.fresh) {
      b.fresh = false;
      moved = true;
    }
    // Colliders on child objects that moved relative to the body.
    for (int s : b.solids) {
      const Transform* ctf = colliders[s].c->transform();
      if (ctf != tf && ctf->version() - tf->version() != colliders[s].rel_version) RefreshLocal(s);
    }
    for (int s : b.triggers) {
      const Transform* ctf = colliders[s].c->transform();
      if (ctf != tf && ctf->version() - tf->version() != colliders[s].rel_version) RefreshLocal(s);
    }
    BodyMode before = b.mode;
    if (rb->is_kinematic_) {
      b.mode = BodyMode::Kinematic;
      if (moved && b.rail_capable) b.relocate = true;
    } else if (b.rail_capable) {
      bool stale = b.located && (rails.Changed(b.front.piece) || rails.Changed(b.rear.piece) ||
                                 !rails.piece(b.front.piece).valid() || !rails.piece(b.rear.piece).valid());
      bool try_locate = false;
      if (b.located && (moved || b.relocate || stale)) {
        try_locate = true;
      } else if (!b.located && (moved || b.relocate || before == BodyMode::Kinematic)) {
        try_locate = true;
      }
      b.relocate = false;
      if (try_locate) {
        // A teleported body keeps its speed along the track.
        if (Locate(b, b.written)) WritePose(b, b.pose);
      }
      b.mode = b.located ? BodyMode::Guided : BodyMode::Free;
    } else if (b.carrier >= 0 && bodies[b.carrier].rb) {
      b.mode = BodyMode::Carried;
    } else {
      b.mode = BodyMode::Free;
    }
    if (b.mode != before) {
      ApplyBtMode(b);
      if (b.mode == BodyMode::Guided) b.u = Vector3::Dot(rb->velocity_, b.fwd);
      moved = true;
    }
    if (b.mass_dirty && b.mode == BodyMode::Free) ApplyBtMode(b);
    bool place = moved || b.replace;
    b.replace = false;
    switch (b.mode) {
      case BodyMode::Kinematic:
        rb->velocity_ = {};
        rb->angular_velocity_ = {};
        b.pose = b.written;
        if (place) b.bt->setWorldTransform(B(Mul(b.written, b.com)));
        break;
      case BodyMode::Guided:
        if (rb->velocity_written_) b.u = Vector3::Dot(rb->velocity_, b.fwd);
        {
          Vector3 acc = rb->linear_rate_;
          if (rb->use_gravity_) acc += gravity;
          float u = b.u + Vector3::Dot(acc, b.fwd) * dt + Vector3::Dot(rb->linear_kick_, b.fwd);
          b.u_new = u * std::max(0.0f, 1.0f - rb->drag_ * dt);
        }
        break;
      case BodyMode::Carried:
        break;
      case BodyMode::Free: {
        if (place) {
          btTransform t = B(Mul(b.written, b.com));
          b.bt->setWorldTransform(t);
          b.bt->setInterpolationWorldTransform(t);
          b.bt->updateInertiaTensor();
        }
        Vector3 vel = rb->velocity_;
        Vector3 acc = rb->linear_rate_;
        if (rb->use_gravity_) acc += gravity;
        vel += acc * dt + rb->linear_kick_;
        vel *= std::max(0.0f, 1.0f - rb->drag_ * dt);
        Vector3 w = rb->angular_velocity_;
        Vector3 tq = rb->torque_rate_ * dt + rb->torque_kick_;
        if (tq.SqrMagnitude() > 0) w += V(b.bt->getInvInertiaTensorWorld() * B(tq));
        w += rb->angular_rate_ * dt + rb->angular_kick_;
        w *= std::max(0.0f, 1.0f - rb->angular_drag_ * dt);
        float wm = w.Magnitude();
        if (wm > rb->max_angular_velocity_ && wm > 0) w *= rb->max_angular_velocity_ / wm;
        b.bt->setLinearVelocity(B(vel));
        b.bt->setAngularVelocity(B(w));
        rb->velocity_ = vel;
        rb->angular_velocity_ = w;
        break;
      }
    }
    rb->velocity_written_ = false;
  }
}

void PhysicsWorld::Impl::StepRails(float dt) {
  // Couplings between guided bodies make chains that move as one along the track.
  for (auto& b : bodies) {
    b.nnbr = 0;
    b.anchored = false;
  }
  for (int ci = 0; ci < int(couplings.size()); ++ci) {
    Coupling& c = couplings[ci];
    BodyRec& a = bodies[c.a];
    BodyRec& o = bodies[c.b];
    if (!a.rb || !o.rb || !a.rb->active_ || !o.rb->active_) continue;
    bool ga = a.mode == BodyMode::Guided, go = o.mode == BodyMode::Guided;
    if (ga && go) {
      if (a.nnbr < 4 && o.nnbr < 4) {
        a.nbr[a.nnbr] = c.b;
        a.nbr_coupling[a.nnbr++] = ci;
        o.nbr[o.nnbr] = c.a;
        o.nbr_coupling[o.nnbr++] = ci;
      }
      if (!c.have_rest) {
        c.rest = Vector3::Distance(a.pose.p, o.pose.p);
        c.have_rest = true;
      }
    } else if (ga && o.mode == BodyMode::Kinematic) {
      a.anchored = true;
    } else if (go && a.mode == BodyMode::Kinematic) {
      o.anchored = true;
    }
  }
  const int base = visit_mark + 1;
  chain.clear();
  chains.clear();
  for (auto& b : bodies) b.chain_id = -1;
  for (int start = 0; start < int(bodies.size()); ++start) {
    BodyRec& s0 = bodies[start];
    if (!s0.rb || !s0.rb->active_ || s0.mode != BodyMode::Guided || s0.visit >= base) continue;
    // Gather the chain, then order it from one of its ends so each body follows the one before.
    int gather = ++visit_mark;
    int begin = int(chain.size());
    chain.push_back(start);
    s0.visit = gather;
    for (size_t k = size_t(begin); k < chain.size(); ++k) {
      BodyRec& c = bodies[chain[k]];
      for (int n = 0; n < c.nnbr; ++n)
        if (bodies[c.nbr[n]].visit != gather) {
          bodies[c.nbr[n]].visit = gather;
          chain.push_back(c.nbr[n]);
        }
    }
    int head = start;
    for (size_t k = size_t(begin); k < chain.size(); ++k)
      if (bodies[chain[k]].nnbr <= 1) {
        head = chain[k];
        break;
      }
    int order = ++visit_mark;
    chain.resize(size_t(begin));
    chain.push_back(head);
    bodies[head].visit = order;
    bodies[head].sigma = 1;
    bodies[head].parent = -1;
    double mom = 0, mass = 0;
    bool anchored = false;
    int id = int(chains.size());
    for (size_t k = size_t(begin); k < chain.size(); ++k) {
      BodyRec& c = bodies[chain[k]];
      c.chain_id = id;
      mom += double(c.rb->mass_) * c.sigma * c.u_new;
      mass += c.rb->mass_;
      anchored |= c.anchored;
      for (int n = 0; n < c.nnbr; ++n) {
        BodyRec& nb = bodies[c.nbr[n]];
        if (nb.visit == order) continue;
        nb.visit = order;
        nb.sigma = c.sigma * (Vector3::Dot(c.fwd, nb.fwd) >= 0 ? 1.0f : -1.0f);
        nb.parent = chain[k];
        nb.parent_coupling = c.nbr_coupling[n];
        chain.push_back(c.nbr[n]);
      }
    }
    float uc = anchored || mass <= 0 ? 0.0f : float(mom / mass);
    chains.push_back({begin, int(chain.size()), mass, uc, anchored});
  }
  // Separate chains whose bodies touched last step and close in on each other meet like buffers: a
  // plastic impact along the line between the two bodies.
  for (int pass = 0; pass < 2; ++pass) {
    for (const TouchPair& tp : prev) {
      if (tp.trigger) continue;
      int ba = colliders[tp.a].body, bb = colliders[tp.b].body;
      if (ba < 0 || bb < 0) continue;
      BodyRec& a = bodies[ba];
      BodyRec& o = bodies[bb];
      if (a.chain_id < 0 || o.chain_id < 0 || a.chain_id == o.chain_id) continue;
      if (!PairAllowed(tp.a, tp.b)) continue;
      Chain& ca = chains[a.chain_id];
      Chain& co = chains[o.chain_id];
      Vector3 n = (o.pose.p - a.pose.p).Normalized();
      float ka = a.sigma * Vector3::Dot(a.fwd, n);
      float ko = o.sigma * Vector3::Dot(o.fwd, n);
      float closing = ka * ca.u - ko * co.u;
      if (closing <= 0) continue;
      float wa = ca.anchored ? 0.0f : float(ka * ka / ca.mass);
      float wo = co.anchored ? 0.0f : float(ko * ko / co.mass);
      if (wa + wo <= 1e-9f) continue;
      float j = closing / (wa + wo);
      if (!ca.anchored) ca.u -= float(j * ka / ca.mass);
      if (!co.anchored) co.u += float(j * ko / co.mass);
    }
  }
  for (const Chain& ch : chains) {
    float uc = ch.u;
    for (int k = ch.begin; k < ch.end; ++k) {
      BodyRec& c = bodies[chain[k]];
      Quaternion before = c.pose.q;
      float ds = c.sigma * uc * dt;
      bool ok = MoveBody(c, ds);
      if (ok && c.parent >= 0) {
        const BodyRec& lead = bodies[c.parent];
        float rest = couplings[c.parent_coupling].rest;
        for (int it = 0; it < 2 && ok; ++it) {
          Vector3 d = c.pose.p - lead.pose.p;
          float dist = d.Magnitude();
          if (dist < 1e-4f) break;
          float f = dist - rest;
          if (std::fabs(f) < 1e-5f) break;
          float deriv = Vector3::Dot(d / dist, c.fwd);
          if (std::fabs(deriv) < 0.2f) break;
          ok = MoveBody(c, -f / deriv);
        }
      }
      c.u = c.sigma * uc;
      c.derail = !ok;
      Vector3 lead_t = rails.Tangent(c.u >= 0 ? c.front : c.rear);
      c.rb->velocity_ = lead_t * c.u;
      c.rb->angular_velocity_ = AngularVelocity(before, c.pose.q, dt);
      WritePose(c, c.pose);
      c.bt->setWorldTransform(B(Mul(c.written, c.com)));
    }
  }
  for (auto& b : bodies)
    if (b.rb && b.mode == BodyMode::Guided && b.derail) Derail(b);
  // Bodies carried by others ride along.
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode != BodyMode::Carried) continue;
    BodyRec& c = bodies[b.carrier];
    Pose p = Mul(c.written, b.carried_rel);
    WritePose(b, p);
    b.pose = b.written;
    b.bt->setWorldTransform(B(Mul(b.written, b.com)));
    b.rb->velocity_ = c.rb->velocity();
    b.rb->angular_velocity_ = c.rb->angularVelocity();
  }
  // Triggers on bodies follow them.
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode == BodyMode::Free) continue;
    for (int s : b.triggers) PlaceOwnObject(s, b.written);
  }
}

void PhysicsWorld::Impl::ReadBack(float /*dt*/) {
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode != BodyMode::Free) continue;
    Pose p = Mul(P(b.bt->getWorldTransform()), Inv(b.com));
    WritePose(b, p);
    b.pose = b.written;
    b.rb->velocity_ = V(b.bt->getLinearVelocity());
    b.rb->angular_velocity_ = V(b.bt->getAngularVelocity());
    for (int s : b.triggers) PlaceOwnObject(s, b.written);
  }
}

int PhysicsWorld::Impl::ColliderOf(const btCollisionObject* o, int child) const {
  int ci = o->getUserIndex();
  if (ci >= 0) return ci;
  int bi = o->getUserIndex2();
  if (bi < 0 || bi >= int(bodies.size())) return -1;
  const BodyRec& b = bodies[bi];
  if (!b.compound || o != b.bt || child < 0 || child >= b.compound->getNumChildShapes()) return -1;
  return b.compound->getChildShape(child)->getUserIndex();
}

bool PhysicsWorld::Impl::PairAllowed(int ca, int cb) const {
  if (ca < 0 || cb < 0 || ca >= int(colliders.size()) || cb >= int(colliders.size())) return false;
  const ColliderRec& A = colliders[ca];
  const ColliderRec& Bc = colliders[cb];
  if (!A.c || !Bc.c) return false;
  if (!A.c->enabled() || !A.c->physicsActive() || !Bc.c->enabled() || !Bc.c->physicsActive()) return false;
  int ba = A.body, bb = Bc.body;
  if (ba < 0 && bb < 0) return false;
  if (ba >= 0 && ba == bb) return false;
  if (!LayersCollide(A.c->gameObject()->layer(), Bc.c->gameObject()->layer())) return false;
  bool trig = A.c->isTrigger() || Bc.c->isTrigger();
  if (!trig) {
    bool dyn_a = ba >= 0 && bodies[ba].mode != BodyMode::Kinematic;
    bool dyn_b = bb >= 0 && bodies[bb].mode != BodyMode::Kinematic;
    if (!dyn_a && !dyn_b) return false;
    if (ba >= 0 && bb >= 0) {
      const BodyRec& x = bodies[ba];
      for (int k = 0; k < x.n_no_collide; ++k)
        if (x.no_collide[k] == bb) return false;
    }
  }
  return true;
}

bool PhysicsWorld::Impl::ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const {
  int ca = a->getUserIndex(), cb = b->getUserIndex();
  if (ca >= 0 && cb >= 0) return PairAllowed(ca, cb);
  // A compound body or a body without solid colliders: children are filtered one by one.
  int ba = a->getUserIndex2(), bb = b->getUserIndex2();
  auto has_children = [&](int ci, int bi) {
    if (ci >= 0) return true;
    return bi >= 0 && bodies[bi].compound != nullptr;
  };
  if (!has_children(ca, ba) || !has_children(cb, bb)) return false;
  if (ba >= 0 && ba == bb) return false;
  if (ba >= 0 && (!bodies[ba].rb || !bodies[ba].rb->active_)) return false;
  if (bb >= 0 && (!bodies[bb].rb || !bodies[bb].rb->active_)) return false;
  return true;
}

void PhysicsWorld::Impl::CollectPairs() {
  cur.clear();
  int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int k = 0; k < np; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      int ca = ColliderOf(o0, pt.m_index0);
      int cb = ColliderOf(o1, pt.m_index1);
      if (ca < 0 || cb < 0) continue;
      bool trig = colliders[ca].c->isTrigger() || colliders[cb].c->isTrigger();
      if (pt.getDistance() > (trig ? kTriggerTouch : kContactTouch)) continue;
      if (!PairAllowed(ca, cb)) continue;
      // Normal from b towards a; Bullet's normal on B points towards A.
      TouchPair tp{colliders[ca].id,
                   colliders[cb].id,
                   ca,
                   cb,
                   trig,
                   V(pt.getPositionWorldOnB()),
                   V(pt.m_normalWorldOnB),
                   1};
      if (tp.ida > tp.idb) {
        std::swap(tp.ida, tp.idb);
        std::swap(tp.a, tp.b);
        tp.normal = -tp.normal;
      }
      if (!cur.empty() && cur.back().ida == tp.ida && cur.back().idb == tp.idb) {
        cur.back().count += 1;
      } else {
        cur.push_back(tp);
      }
    }
  }
  std::sort(cur.begin(), cur.end(), [](const TouchPair& x, const TouchPair& y) {
    return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb;
  });
  // Merge duplicates (several manifolds of one collider pair).
  size_t w = 0;
  for (size_t r = 0; r < cur.size(); ++r) {
    if (w > 0 && cur[w - 1].ida == cur[r].ida && cur[w - 1].idb == cur[r].idb) {
      cur[w - 1].count += cur[r].count;
    } else {
      cur[w++] = cur[r];
    }
  }
  cur.resize(w);
}

void PhysicsWorld::Impl::DeliverEvents() {
  events.clear();
  size_t i = 0, j = 0;
  auto alive = [&](const TouchPair& p) {
    const ColliderRec& a = colliders[p.a];
    const ColliderRec& b = colliders[p.b];
    return a.c && b.c && a.id == p.ida && b.id == p.idb && a.c->enabled() && a.c->physicsActive() &&
           b.c->enabled() && b.c->physicsActive();
  };
  while (i < prev.size() || j < cur.size()) {
    bool take_prev = j >= cur.size() ||
                     (i < prev.size() &&
                      (prev[i].ida != cur[j].ida ? prev[i].ida < cur[j].ida : prev[i].idb < cur[j].idb));
    bool same = i < prev.size() && j < cur.size() && prev[i].ida == cur[j].ida && prev[i].idb == cur[j].idb;
    if (same) {
      if (prev[i].trigger == cur[j].trigger) {
        events.push_back({cur[j], 1});
      } else {
        if (alive(prev[i])) events.push_back({prev[i], 2});
        events.push_back({cur[j], 0});
      }
      ++i;
      ++j;
    } else if (take_prev) {
      // Hidden or disabled colliders drop out silently.
      if (alive(prev[i])) events.push_back({prev[i], 2});
      ++i;
    } else {
      events.push_back({cur[j], 0});
      ++j;
    }
  }
  prev.swap(cur);
  for (size_t k = 0; k < events.size(); ++k) {
    const Event e = events[k];
    const TouchPair& p = e.pair;
    const ColliderRec& ra = colliders[p.a];
    const ColliderRec& rb = colliders[p.b];
    if (!ra.c || !rb.c || ra.id != p.ida || rb.id != p.idb) continue;
    Collider* a = ra.c;
    Collider* b = rb.c;
    if (p.trigger) {
      DeliverTrigger(a, b, e.kind);
      DeliverTrigger(b, a, e.kind);
      continue;
    }
    Rigidbody* body_a = a->attachedRigidbody();
    Rigidbody* body_b = b->attachedRigidbody();
    int sa = BodyOf(body_a), sb = BodyOf(body_b);
    Vector3 va = sa >= 0 ? bodies[sa].pre_velocity : Vector3{};
    Vector3 vb = sb >= 0 ? bodies[sb].pre_velocity : Vector3{};
    Collision ca;
    ca.collider = b;
    ca.rigidbody = body_b;
    ca.gameObject = body_b ? body_b->gameObject() : b->gameObject();
    ca.transform = ca.gameObject->transform();
    ca.relativeVelocity = vb - va;
    ca.point = p.point;
    ca.normal = p.normal;
    ca.contactCount = p.count;
    DeliverCollision(a, ca, e.kind);
    Collision cb;
    cb.collider = a;
    cb.rigidbody = body_a;
    cb.gameObject = body_a ? body_a->gameObject() : a->gameObject();
    cb.transform = cb.gameObject->transform();
    cb.relativeVelocity = va - vb;
    cb.point = p.point;
    cb.normal = -p.normal;
    cb.contactCount = p.count;
    DeliverCollision(b, cb, e.kind);
  }
}

void PhysicsWorld::Impl::Step(float dt) {
  if (dt <= 0) return;
  last_dt = dt;
  Sync();
  rails.Refresh();
  g_stepping = this;
  SyncPlacements();
  UpdateBodies(dt);
  StepRails(dt);
  SyncConstraints();
  for (auto& b : bodies)
    if (b.rb) b.pre_velocity = b.rb->velocity();
  world->stepSimulation(dt, 0, dt);
  ReadBack(dt);
  CollectPairs();
  g_stepping = nullptr;
  for (auto& b : bodies) {
    if (!b.rb) continue;
    Rigidbody* rb = b.rb;
    rb->linear_rate_ = rb->linear_kick_ = {};
    rb->torque_rate_ = rb->torque_kick_ = rb->angular_rate_ = rb->angular_kick_ = {};
  }
  DeliverEvents();
}

bool PhysicsWorld::Impl::RayOk(int ci, int mask) const {
  if (ci < 0 || ci >= int(colliders.size())) return false;
  const ColliderRec& r = colliders[ci];
  if (!r.c || r.kind == ColliderRec::kRail || !r.c->enabled() || !r.c->physicsActive()) return false;
  if (r.body >= 0 && (!bodies[r.body].rb || !bodies[r.body].rb->active_)) return false;
  return (unsigned(mask) >> (r.c->gameObject()->layer() & 31)) & 1u;
}

// ========================================================================================= PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->self = this; }
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto& c = impl_->collide;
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

namespace {
struct RayCallback : btCollisionWorld::RayResultCallback {
  const PhysicsWorld::Impl* w;
  int mask;
  int collider = -1;
  btVector3 normal;
  RayCallback(const PhysicsWorld::Impl* impl, int m) : w(impl), mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    int ci = o->getUserIndex();
    if (ci >= 0) return w->RayOk(ci, mask);
    int bi = o->getUserIndex2();
    return bi >= 0 && w->bodies[bi].compound != nullptr;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    int ci = w->ColliderOf(r.m_collisionObject, child);
    if (!w->RayOk(ci, mask) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = ci;
    normal = normal_in_world ? r.m_hitNormalLocal
                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};
}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float max_distance, int layer_mask) {
  Impl& im = *impl_;
  im.Sync();
  im.SyncPlacements();
  // Bodies the game moved since the last step are seen where they are now.
  for (auto& b : im.bodies) {
    if (!b.rb || !b.bt || !b.rb->active_) continue;
    const Transform* tf = b.rb->transform();
    bool changed = tf->version() != b.written_version;
    for (const auto* list : {&b.solids, &b.triggers})
      for (int s : *list) {
        const Transform* ctf = im.colliders[s].c->transform();
        if (ctf != tf && ctf->version() - tf->version() != im.colliders[s].rel_version) {
          im.RefreshLocal(s);
          changed = true;
        }
      }
    if (!changed) continue;
    Pose now = PoseOf(tf);
    b.bt->setWorldTransform(B(Mul(now, b.com)));
    im.world->updateSingleAabb(b.bt);
    for (int s : b.triggers) {
      im.PlaceOwnObject(s, now);
      im.world->updateSingleAabb(im.colliders[s].obj);
    }
  }
  Vector3 dir = ray.direction.Normalized();
  if (dir.SqrMagnitude() == 0 || !(max_distance > 0)) return false;
  btVector3 lo, hi;
  im.broadphase->getBroadphaseAabb(lo, hi);
  Vector3 c = (V(lo) + V(hi)) * 0.5f;
  float reach = Vector3::Distance(ray.origin, c) + (V(hi) - V(lo)).Magnitude() * 0.5f + 1.0f;
  float len = std::min(max_distance, reach);
  if (!std::isfinite(len)) return false;
  btVector3 from = B(ray.origin), to = B(ray.origin + dir * len);
  RayCallback cb(&im, layer_mask);
  im.world->rayTest(from, to, cb);
  if (cb.collider < 0) return false;
  if (hit) {
    Collider* col = im.colliders[cb.collider].c;
    hit->distance = cb.m_closestHitFraction * len;
    hit->point = ray.origin + dir * hit->distance;
    hit->normal = V(cb.normal).Normalized();
    hit->collider = col;
    hit->rigidbody = col->attachedRigidbody();
    hit->transform = col->transform();
  }
  return true;
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  for (auto& b : impl_->bodies) {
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

// ------------------------------------------------------------------------------------ registration

void PhysicsWorld::Add(Collider* c) {
  Impl& im = *impl_;
  int slot;
  if (!im.free_colliders.empty()) {
    slot = im.free_colliders.back();
    im.free_colliders.pop_back();
  } else {
    slot = int(im.colliders.size());
    im.colliders.emplace_back();
  }
  ColliderRec& r = im.colliders[slot];
  r = ColliderRec{};
  r.c = c;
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
  if (slot < 0 || slot >= int(im.colliders.size()) || im.colliders[slot].c != c) return;
  ColliderRec& r = im.colliders[slot];
  if (r.kind == ColliderRec::kRail) im.rails.Remove(r.rail);
  if (r.body >= 0 && r.body < int(im.bodies.size())) im.bodies[r.body].dirty = true;
  if (r.obj) {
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
  int slot;
  if (!im.free_bodies.empty()) {
    slot = im.free_bodies.back();
    im.free_bodies.pop_back();
  } else {
    slot = int(im.bodies.size());
    im.bodies.emplace_back();
  }
  im.bodies[slot] = BodyRec{};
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
  im.ReleaseWheels(b);
  im.DropConstraintsOf(slot);
  if (b.bt) {
    im.world->removeRigidBody(b.bt);
    delete b.bt;
  }
  im.Retire(b.compound);
  im.Retire(b.placeholder);
  for (auto& c : im.colliders)
    if (c.c && c.body == slot) {
      c.body = -1;
      c.dirty = true;
      if (c.obj) c.obj->setUserIndex2(-1);
    }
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
  int slot;
  if (!im.free_joints.empty()) {
    slot = im.free_joints.back();
    im.free_joints.pop_back();
  } else {
    slot = int(im.joints.size());
    im.joints.emplace_back();
  }
  im.joints[slot] = {j, im.next_id++};
  j->slot_ = slot;
  im.joints_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Remove(Joint* j) {
  Impl& im = *impl_;
  int slot = j->slot_;
  if (slot < 0 || slot >= int(im.joints.size()) || im.joints[slot].j != j) return;
  im.DropConstraint(im.joints[slot]);
  im.joints[slot] = {};
  im.free_joints.push_back(slot);
  j->slot_ = -1;
  im.joints_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Add(RailWheel* w) {
  Impl& im = *impl_;
  int slot;
  if (!im.free_wheels.empty()) {
    slot = im.free_wheels.back();
    im.free_wheels.pop_back();
    im.wheels[slot] = w;
  } else {
    slot = int(im.wheels.size());
    im.wheels.push_back(w);
  }
  w->slot_ = slot;
  im.topology_dirty = true;
  im.any_dirty = true;
}

void PhysicsWorld::Remove(RailWheel* w) {
  Impl& im = *impl_;
  int slot = w->slot_;
  if (slot < 0 || slot >= int(im.wheels.size()) || im.wheels[slot] != w) return;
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
  if (r.body >= 0) im.bodies[r.body].dirty = true;
  im.any_dirty = true;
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
  b.u = 0;
  b.u_new = 0;
  if (b.bt) {
    b.bt->setLinearVelocity(btVector3(0, 0, 0));
    b.bt->setAngularVelocity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::JointChanged(Joint* j) {
  (void)j;
  impl_->joints_dirty = true;
  impl_->any_dirty = true;
}

bool PhysicsWorld::BodyOnRail(const Rigidbody* rb) const {
  int slot = impl_->BodyOf(const_cast<Rigidbody*>(rb));
  return slot >= 0 && impl_->bodies[slot].mode == BodyMode::Guided;
}

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const { return rb->velocity_; }

void PhysicsWorld::BodyVelocityWritten(Rigidbody* rb) { rb->velocity_written_ = true; }

}  // namespace platform
