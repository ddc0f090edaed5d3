// Raycasts against the world as the game sees it now, between steps too.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

namespace {

// Keeps the nearest hit that RayOk accepts; collider stays -1 until there is one.
struct RayCallback : btCollisionWorld::RayResultCallback {
  const PhysicsWorld::Impl* w;
  int mask;
  int collider = -1;
  btVector3 normal;
  RayCallback(const PhysicsWorld::Impl* impl, int m) : w(impl), mask(m) {}
  // An object that carries a collider slot is judged here. A body's compound is let through whole,
  // since which child the ray meets is known only in addSingleResult.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    int ci = o->getUserIndex();
    if (ci >= 0) return w->RayOk(ci, mask);
    int bi = o->getUserIndex2();
    return bi >= 0 && w->bodies[bi].compound != nullptr;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // For a compound, Bullet passes the child's index in m_triangleIndex.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    int ci = w->ColliderOf(r.m_collisionObject, child);
    // Handing back the old fraction leaves the ray its length, so a refused collider hides nothing
    // behind it.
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

bool PhysicsWorld::Impl::RayOk(int ci, int mask) const {
  if (ci < 0 || ci >= int(colliders.size())) return false;
  const ColliderRec& r = colliders[ci];
  if (!r.c || r.kind == ColliderRec::kRail || !r.c->enabled() || !r.c->physicsActive()) return false;
  if (r.body >= 0 && (!bodies[r.body].rb || !bodies[r.body].rb->active_)) return false;
  // Mask 5 accepts layer 2 (5 >> 2 is 1) and refuses layer 1 (5 >> 1 is 2, low bit 0).
  return (unsigned(mask) >> (r.c->gameObject()->layer() & 31)) & 1u;
}

// Bodies the game moved since the last step are seen where they are now.
void PhysicsWorld::Impl::CatchUpMovedBodies() {
  for (auto& b : bodies) {
    if (!b.rb || !b.bt || !b.rb->active_) continue;
    const Transform* tf = b.rb->transform();
    // written_version is left as it is, so the next step's TakeGameMove still sees the move.
    bool changed = tf->version() != b.written_version;
    for (const auto* list : {&b.solids, &b.triggers})
      for (int s : *list)
        if (MovedOnBody(s, tf)) {
          RefreshLocal(s);
          changed = true;
        }
    if (!changed) continue;
    Pose now = PoseOf(tf);
    b.bt->setWorldTransform(B(Mul(now, b.com)));
    // The ray finds objects by their broadphase bounds; with old bounds it could miss the body
    // where it now stands.
    world->updateSingleAabb(b.bt);
    for (int s : b.triggers) {
      PlaceOwnObject(s, now);
      world->updateSingleAabb(colliders[s].obj);
    }
  }
}

// The ray's length within the world's bounds (Bullet wants a finite segment).
float PhysicsWorld::Impl::RayLength(const Vector3& origin, float max_distance) const {
  // Distance to the centre plus half the diagonal reaches past the far corner: for bounds (0,0,0)
  // to (6,8,0) and an origin at (0,0,0), 5 + 5 + 1 = 11, so an infinite max_distance becomes 11
  // and one of 3 stays 3.
  btVector3 lo, hi;
  broadphase->getBroadphaseAabb(lo, hi);
  Vector3 c = (V(lo) + V(hi)) * 0.5f;
  float reach = Vector3::Distance(origin, c) + (V(hi) - V(lo)).Magnitude() * 0.5f + 1.0f;
  return std::min(max_distance, reach);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float max_distance, int layer_mask) {
  Impl& im = *impl_;
  // Sync comes first, as it rebuilds the records the others walk; SyncPlacements then notes which
  // statics moved, and PlaceLaggingStatics puts them in Bullet.
  im.Sync();
  im.SyncPlacements();
  im.PlaceLaggingStatics(true);
  im.CatchUpMovedBodies();
  Vector3 dir = ray.direction.Normalized();
  // Written as a negation so that a NaN distance is refused too.
  if (dir.SqrMagnitude() == 0 || !(max_distance > 0)) return false;
  float len = im.RayLength(ray.origin, max_distance);
  if (!std::isfinite(len)) return false;
  RayCallback cb(&im, layer_mask);
  im.world->rayTest(B(ray.origin), B(ray.origin + dir * len), cb);
  if (cb.collider < 0) return false;
  if (hit) {
    Collider* col = im.colliders[cb.collider].c;
    // The fraction is of the shortened segment, not of max_distance: 0.25 of a len of 40 is 10.
    hit->distance = cb.m_closestHitFraction * len;
    hit->point = ray.origin + dir * hit->distance;
    hit->normal = V(cb.normal).Normalized();
    hit->collider = col;
    hit->rigidbody = col->attachedRigidbody();
    hit->transform = col->transform();
  }
  return true;
}

}  // namespace platform
