// Which colliders may touch: our rules on top of Bullet's broadphase (active, enabled, layers, not
// within one body, at least one moving side for solid contacts, jointed bodies that ignore each other).
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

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
  if (trig) return true;
  bool dyn_a = ba >= 0 && bodies[ba].mode != BodyMode::Kinematic;
  bool dyn_b = bb >= 0 && bodies[bb].mode != BodyMode::Kinematic;
  if (!dyn_a && !dyn_b) return false;
  return !(ba >= 0 && bb >= 0 && IgnoresBody(bodies[ba], bb));
}

bool PhysicsWorld::Impl::IgnoresBody(const BodyRec& x, int other) const {
  for (int k = 0; k < x.n_no_collide; ++k)
    if (x.no_collide[k] == other) return true;
  return false;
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

}  // namespace platform
