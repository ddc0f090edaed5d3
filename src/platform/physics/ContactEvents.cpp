// Contacts to events: the touching collider pairs of a step, compared with the last step's, become
// enter, stay and exit calls on the behaviours of both colliders' objects and of their bodies' objects.
#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

namespace {

// Contacts closer than this count as touching; Bullet keeps resting contacts hovering around zero.
constexpr float kContactTouch = 0.01f;
constexpr float kTriggerTouch = 0.0f;

bool SamePair(const TouchPair& x, const TouchPair& y) { return x.ida == y.ida && x.idb == y.idb; }
bool PairBefore(const TouchPair& x, const TouchPair& y) { return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb; }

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
      Behaviour* b = comps[i]->asBehaviour();
      if (b && !b->destroyRequested()) fn(*b);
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

// What `self` is told about touching `other`.
Collision CollisionWith(Collider* other, Rigidbody* other_body, const Vector3& relative_velocity,
                        const TouchPair& p, const Vector3& normal) {
  Collision c;
  c.collider = other;
  c.rigidbody = other_body;
  c.gameObject = other_body ? other_body->gameObject() : other->gameObject();
  c.transform = c.gameObject->transform();
  c.relativeVelocity = relative_velocity;
  c.point = p.point;
  c.normal = normal;
  c.contactCount = p.count;
  return c;
}

}  // namespace

void PhysicsWorld::Impl::CollectPairs() {
  cur.clear();
  GatherContacts();
  std::sort(cur.begin(), cur.end(), PairBefore);
  MergeDuplicatePairs();
}

// One record per touching collider pair of each manifold, ids in ascending order.
void PhysicsWorld::Impl::GatherContacts() {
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
      if (!cur.empty() && SamePair(cur.back(), tp)) {
        cur.back().count += 1;
      } else {
        cur.push_back(tp);
      }
    }
  }
}

// Several manifolds of one collider pair make one pair.
void PhysicsWorld::Impl::MergeDuplicatePairs() {
  size_t w = 0;
  for (size_t r = 0; r < cur.size(); ++r) {
    if (w > 0 && SamePair(cur[w - 1], cur[r])) {
      cur[w - 1].count += cur[r].count;
    } else {
      cur[w++] = cur[r];
    }
  }
  cur.resize(w);
}

void PhysicsWorld::Impl::DeliverEvents() {
  DiffPairs();
  prev.swap(cur);
  for (size_t k = 0; k < events.size(); ++k) Dispatch(events[k]);
}

bool PhysicsWorld::Impl::PairAlive(const TouchPair& p) const {
  const ColliderRec& a = colliders[p.a];
  const ColliderRec& b = colliders[p.b];
  return a.c && b.c && a.id == p.ida && b.id == p.idb && a.c->enabled() && a.c->physicsActive() &&
         b.c->enabled() && b.c->physicsActive();
}

// Both lists are sorted: pairs only in this step's enter, pairs in both stay, pairs only in the last
// step's exit.
void PhysicsWorld::Impl::DiffPairs() {
  events.clear();
  size_t i = 0, j = 0;
  while (i < prev.size() || j < cur.size()) {
    bool take_prev = j >= cur.size() || (i < prev.size() && PairBefore(prev[i], cur[j]));
    bool same = i < prev.size() && j < cur.size() && SamePair(prev[i], cur[j]);
    if (same) {
      if (prev[i].trigger == cur[j].trigger) {
        events.push_back({cur[j], 1});
      } else {
        if (PairAlive(prev[i])) events.push_back({prev[i], 2});
        events.push_back({cur[j], 0});
      }
      ++i;
      ++j;
    } else if (take_prev) {
      // Hidden or disabled colliders drop out silently.
      if (PairAlive(prev[i])) events.push_back({prev[i], 2});
      ++i;
    } else {
      events.push_back({cur[j], 0});
      ++j;
    }
  }
}

void PhysicsWorld::Impl::Dispatch(const Event e) {
  const TouchPair& p = e.pair;
  const ColliderRec& ra = colliders[p.a];
  const ColliderRec& rb = colliders[p.b];
  // An earlier callback may have removed either collider.
  if (!ra.c || !rb.c || ra.id != p.ida || rb.id != p.idb) return;
  Collider* a = ra.c;
  Collider* b = rb.c;
  if (p.trigger) {
    DeliverTrigger(a, b, e.kind);
    DeliverTrigger(b, a, e.kind);
    return;
  }
  Rigidbody* body_a = a->attachedRigidbody();
  Rigidbody* body_b = b->attachedRigidbody();
  int sa = BodyOf(body_a), sb = BodyOf(body_b);
  Vector3 va = sa >= 0 ? bodies[sa].pre_velocity : Vector3{};
  Vector3 vb = sb >= 0 ? bodies[sb].pre_velocity : Vector3{};
  DeliverCollision(a, CollisionWith(b, body_b, vb - va, p, p.normal), e.kind);
  DeliverCollision(b, CollisionWith(a, body_a, va - vb, p, -p.normal), e.kind);
}

}  // namespace platform
