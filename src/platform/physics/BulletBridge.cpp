// The bridge to Bullet: the world's set-up and tear-down, the hooks that let our rules decide which
// pairs touch, and the switch of a body between Bullet's dynamic and kinematic kinds.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

constinit thread_local PhysicsWorld::Impl* g_stepping = nullptr;

namespace {

// Bullet's own allocations go through the global operator new, so one counter sees everything. Small
// blocks are kept for reuse once freed: the broadphase frees and makes tree nodes as bodies start and
// stop moving, and a running world then asks the heap for nothing. The kept blocks stay reachable.
class BlockPool {
 public:
  void* Take(size_t n) {
    const size_t cls = (n + kGrain - 1) / kGrain;
    if (cls < kClasses) {
      std::lock_guard<std::mutex> lock(mu_);
      if (Block* b = free_[cls]) {
        free_[cls] = b->next;
        return Payload(b);
      }
    }
    auto* b = static_cast<Block*>(::operator new(kHeader + (cls < kClasses ? cls * kGrain : n)));
    b->cls = cls;
    return Payload(b);
  }
  void Give(void* p) {
    if (!p) return;
    auto* b = reinterpret_cast<Block*>(static_cast<char*>(p) - kHeader);
    if (b->cls >= kClasses) {
      ::operator delete(b);
      return;
    }
    std::lock_guard<std::mutex> lock(mu_);
    b->next = free_[b->cls];
    free_[b->cls] = b;
  }

 private:
  struct Block {
    size_t cls;
    Block* next;
  };
  static constexpr size_t kGrain = 16, kClasses = 64, kHeader = 16;  // pooled up to 1 KB
  static void* Payload(Block* b) { return reinterpret_cast<char*>(b) + kHeader; }
  std::mutex mu_;
  Block* free_[kClasses] = {};
};
static_assert(sizeof(size_t) + sizeof(void*) <= 16);

BlockPool& Pool() {
  static BlockPool* pool = new BlockPool;  // never destroyed: Bullet may free during exit
  return *pool;
}
void* BulletAlloc(size_t n) { return Pool().Take(n); }
void BulletFree(void* p) { Pool().Give(p); }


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

// Bullet measures every awake kinematic body's velocity each step, for the contact solver. While no
// free body moves, only the two poses of the measure are kept; the velocity is worked out from them
// when something reads it (a free body's step, the body turning free or falling asleep), the very
// value Bullet would have found.
struct DynamicsWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void saveKinematicState(btScalar dt) override {
    PhysicsWorld::Impl* w = g_stepping;
    if (!w) {
      for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
          body->saveKinematicState(dt);
      }
      return;
    }
    // Every rigid body in the world is one of the records' (and each measure stands alone), so the
    // records are walked rather than the hundreds of static objects.
    for (BodyRec& rec : w->bodies) {
      btRigidBody* body = rec.rb ? rec.bt : nullptr;
      if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
      if (w->any_free) {
        Measure(rec, body, dt);
        rec.unmeasured = false;
        continue;
      }
      rec.measured_from = body->getInterpolationWorldTransform();
      rec.measured_dt = dt;
      rec.unmeasured = dt != 0;
      if (dt != 0) body->setInterpolationWorldTransform(body->getWorldTransform());
    }
  }

  // Bullet's measure, or what it gave for the very same poses (a kinematic body standing still).
  static void Measure(BodyRec& rec, btRigidBody* body, float dt) {
    if (dt == 0) return;
    const btTransform& from = body->getInterpolationWorldTransform();
    const btTransform& to = body->getWorldTransform();
    if (!rec.measure_known || rec.measure_dt != dt || !SameBits(from, rec.measure_in[0]) ||
        !SameBits(to, rec.measure_in[1])) {
      rec.measure_in[0] = from;
      rec.measure_in[1] = to;
      rec.measure_dt = dt;
      body->saveKinematicState(dt);
      rec.measure_lin = body->getLinearVelocity();
      rec.measure_ang = body->getAngularVelocity();
      rec.measure_known = true;
      return;
    }
    body->setLinearVelocity(rec.measure_lin);
    body->setAngularVelocity(rec.measure_ang);
    body->setInterpolationLinearVelocity(rec.measure_lin);
    body->setInterpolationAngularVelocity(rec.measure_ang);
    body->setInterpolationWorldTransform(to);
  }
  static bool SameBits(const btTransform& a, const btTransform& b) {
    auto same = [](const btVector3& x, const btVector3& y) {
      return std::memcmp(&x[0], &y[0], 3 * sizeof(btScalar)) == 0;
    };
    const btMatrix3x3& ma = a.getBasis();
    const btMatrix3x3& mb = b.getBasis();
    return same(a.getOrigin(), b.getOrigin()) && same(ma[0], mb[0]) && same(ma[1], mb[1]) && same(ma[2], mb[2]);
  }

  // Islands and the contact solver only ever move dynamic bodies. While Bullet has none (every body is
  // kinematic there) and no joints, they would only mark each object again as belonging to no island,
  // marks nothing else reads and that the next full pass writes anew; so they are left out.
  void calculateSimulationIslands() override {
    solve_ = !NothingToSolve();
    if (solve_) btDiscreteDynamicsWorld::calculateSimulationIslands();
  }
  void solveConstraints(btContactSolverInfo& info) override {
    if (solve_) btDiscreteDynamicsWorld::solveConstraints(info);
  }

 private:
  bool NothingToSolve() const {
    PhysicsWorld::Impl* w = g_stepping;
    if (!w || m_constraints.size() > 0 || m_predictiveManifolds.size() > 0) return false;
    for (const BodyRec& b : w->bodies)
      if (b.bt && !b.bt->isStaticOrKinematicObject()) return false;
    return true;
  }
  bool solve_ = true;
};

// Room made once in the arrays a step works in, so that a step with more contacts than any before
// finds it instead of growing them on the heap. The shipped levels need at most 4 contact points,
// 4 bodies, 2 manifolds and 15 joint rows in one step.
constexpr int kStepContacts = 128, kStepBodies = 128, kStepJointRows = 128;
// Contact manifolds, and pair algorithms, Bullet keeps in pools of its own: the levels have at most 20 at
// once (60 overlapping pairs).
constexpr int kPooledManifolds = 1024;

struct Solver : btSequentialImpulseConstraintSolver {
  void Reserve(int bodies, int contacts, int joint_rows) {
    m_tmpSolverBodyPool.reserve(bodies + 1);
    m_tmpSolverContactConstraintPool.reserve(contacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
    m_orderTmpConstraintPool.reserve(contacts);
    m_orderFrictionConstraintPool.reserve(contacts);
    m_tmpSolverNonContactConstraintPool.reserve(joint_rows);
    m_orderNonContactConstraintPool.reserve(joint_rows);
    m_tmpConstraintSizesPool.reserve(joint_rows);
  }
};

// Bullet's island manager keeps the manifolds and bodies of the island being solved in arrays of
// its own that it lets nobody reserve; an explicit instantiation may name private members, which
// hands out pointers to them.
template <auto Member, class Tag>
struct PrivateMember {
  friend constexpr auto Pointer(Tag) { return Member; }
};
struct IslandManifolds {
  friend constexpr auto Pointer(IslandManifolds);
};
struct IslandBodies {
  friend constexpr auto Pointer(IslandBodies);
};
template struct PrivateMember<&btSimulationIslandManager::m_islandmanifold, IslandManifolds>;
template struct PrivateMember<&btSimulationIslandManager::m_islandBodies, IslandBodies>;

void ReserveIslands(btSimulationIslandManager& m, int manifolds, int bodies) {
  (m.*Pointer(IslandManifolds{})).reserve(manifolds);
  (m.*Pointer(IslandBodies{})).reserve(bodies);
}

struct InstallHooks {
  InstallHooks() {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    // Looser bounds in the broadphase tree: a moving body's node is refitted (and searched for new
    // neighbours) every few steps instead of every step. Which pairs touch is still decided exactly.
    gDbvtMargin = 0.25f;
    gCompoundChildShapePairCallback = ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = ChildPairCallback;
  }
};

}  // namespace

void PhysicsWorld::Impl::KeepTreeNodesReady() {
  // A broadphase tree that grows past its largest size so far takes a node from Bullet's allocator.
  // Taking some and giving them back leaves them in the pool for the steps that meet a collider
  // placed late (a lever shown, a static moved), once the scene's own colliders have taken theirs.
  constexpr int kNodes = 64;
  void* held[kNodes];
  for (void*& p : held) p = btAlignedAlloc(sizeof(btDbvtNode), 16);
  for (void* p : held) btAlignedFree(p);
}

PhysicsWorld::Impl::Impl() {
  static InstallHooks hooks;
  for (auto& m : collide) m = ~0u;
  // Bullet makes its pools whole, every element written, when the world is made: its default of 4096
  // each is about 4 MB. Past the pool it allocates.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledManifolds;
  config = new btDefaultCollisionConfiguration(pools);
  auto* d = new Dispatcher(config);
  d->Reserve(4096);
  dispatcher = d;
  dispatcher->setNearCallback(NearCallback);
  broadphase = new btDbvtBroadphase();
  broadphase->setVelocityPrediction(1);  // and stretched by half its size the way it moves
  PrewarmPairCache(broadphase->getOverlappingPairCache(), dispatcher, 4096);
  // The broadphase trees' pair search and the ray cast make their stacks on first use.
  for (btDbvt& tree : broadphase->m_sets) tree.m_stkStack.reserve(btDbvt::DOUBLE_STACKSIZE);
  if (broadphase->m_rayTestStacks.size() > 0) broadphase->m_rayTestStacks[0].reserve(btDbvt::DOUBLE_STACKSIZE);
  auto* s = new Solver();
  s->Reserve(kStepBodies, kStepContacts, kStepJointRows);
  solver = s;
  world = new DynamicsWorld(dispatcher, broadphase, solver, config);
  ReserveIslands(*world->getSimulationIslandManager(), kStepContacts, kStepBodies);
  // Each island goes to the solver as it is found. Bullet would otherwise gather small islands into
  // batches in arrays of its own that nothing can reserve; the result is the same, as islands share
  // no body that moves.
  world->getSolverInfo().m_minimumSolverBatchSize = 1;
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

void PhysicsWorld::Impl::SetShape(btCollisionObject* o, btCollisionShape* s) {
  if (o->getCollisionShape() == s) return;
  o->setCollisionShape(s);
  if (o->getBroadphaseHandle()) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher);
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

// The kinematic velocity Bullet would have measured last step, where the measure was put off.
void PhysicsWorld::Impl::CatchUpVelocity(BodyRec& b) {
  if (!b.unmeasured) return;
  b.unmeasured = false;
  btVector3 lin, ang;
  btTransformUtil::calculateVelocity(b.measured_from, b.bt->getInterpolationWorldTransform(), b.measured_dt, lin,
                                     ang);
  b.bt->setLinearVelocity(lin);
  b.bt->setAngularVelocity(ang);
  b.bt->setInterpolationLinearVelocity(lin);
  b.bt->setInterpolationAngularVelocity(ang);
}

void PhysicsWorld::Impl::ApplyBtMode(BodyRec& b) {
  bool dyn = b.mode == BodyMode::Free;
  if (dyn == b.bt_dynamic && !(dyn && b.mass_dirty)) return;
  if (dyn && !b.bt_dynamic) CatchUpVelocity(b);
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

}  // namespace platform
