#pragma once
// Internal to the physics module (includes Bullet): the world's records. Never include from a header
// the game sees.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RailNetwork.h"

namespace platform {

class Collider;
class Joint;
class RailWheel;
class Rigidbody;

struct Pose {
  Vector3 p;
  Quaternion q;
  bool operator==(const Pose& o) const = default;
};

enum class BodyMode : uint8_t { Kinematic, Guided, Carried, Free };

struct ColliderRec {
  Collider* c = nullptr;
  uint32_t id = 0;
  enum Kind : uint8_t { kBox, kSphere, kRail } kind = kBox;
  int body = -1;
  int rail = -1;
  btConvexInternalShape* shape = nullptr;
  btCollisionObject* obj = nullptr;  // own object: colliders without a body, and triggers on bodies
  Pose local;                        // relative to the body's object, or to its own object without a body
  uint64_t rel_version = 0;          // its object's version minus its body object's, when `local` was read
  uint64_t seen_version = ~0ull;     // without a body: its object's version when placed
  Vector3 built_extent;
  float built_radius = -1;
  bool dirty = true;
};

struct BodyRec {
  Rigidbody* rb = nullptr;
  uint32_t id = 0;
  btRigidBody* bt = nullptr;
  btCompoundShape* compound = nullptr;
  btSphereShape* placeholder = nullptr;
  int single = -1;
  Pose com;  // Bullet's frame relative to the object
  std::vector<int> solids, triggers, wheels;
  BodyMode mode = BodyMode::Kinematic;
  bool bt_dynamic = true;
  bool dirty = true, mass_dirty = true, relocate = true, fresh = true;
  bool replace = false;  // its Bullet frame moved relative to the object (a collider's offset changed)
  uint64_t written_version = ~0ull;
  Pose written;
  Pose pose;  // current pose as computed by the step
  Vector3 fwd = Vector3::Forward();
  // Rails.
  bool rail_capable = false, single_wheel = false, located = false;
  Vector3 wf, wr;
  float wheelbase = 0;
  Quaternion wheel_frame_inv;
  int wheel_layer = 0;
  WheelLoc front, rear;
  float u = 0, u_new = 0;
  Vector3 pre_velocity;  // going into the contact solver: what collisions report
  bool derail = false;
  // Chain scratch.
  int nbr[4] = {0, 0, 0, 0};
  int nbr_coupling[4] = {0, 0, 0, 0};
  int nnbr = 0;
  int visit = 0;
  int parent = -1, parent_coupling = -1, chain_id = -1;
  float sigma = 1;
  bool anchored = false;
  // Carried along by another body.
  int carrier = -1;
  Pose carried_rel;
  int no_collide[4] = {0, 0, 0, 0};
  int n_no_collide = 0;
};

struct JointRec {
  Joint* j = nullptr;
  uint32_t id = 0;
  // Bullet's joint while the owner is a free body, and what it was made for.
  btTypedConstraint* c = nullptr;
  int c_owner = -1, c_other = -1;
  const Rigidbody* c_connected = nullptr;
  uint32_t c_serial = 0;
};

struct Coupling {
  int a, b;
  uint32_t ida, idb;
  float rest = 0;
  bool have_rest = false;
};

struct TouchPair {
  uint32_t ida, idb;
  int a, b;
  bool trigger;
  Vector3 point, normal;  // normal points from b towards a
  int count;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Structure.
  void Sync();
  void SyncPlacements();
  void Rebind();
  void RebuildCollider(int slot);
  void RebuildBody(int slot);
  void RebuildJoints();
  void SyncConstraints();
  void DropConstraint(JointRec& r);
  void DropConstraintsOf(int body);
  void PlaceOwnObject(int slot, const Pose& body_pose);
  void SetShape(btCollisionObject* o, btCollisionShape* s);
  int FindBody(Collider* c) const;
  int BodyOf(Rigidbody* rb) const;
  Vector3 Inertia(BodyRec& b, float m) const;
  void ApplyBtMode(BodyRec& b);
  void ReleaseWheels(BodyRec& b);
  void RefreshLocal(int slot);
  void Retire(btCollisionShape* s) {
    if (s) retired.push_back(s);
  }

  // Stepping.
  void Step(float dt);
  void UpdateBodies(float dt);
  void StepRails(float dt);
  bool Locate(BodyRec& b, const Pose& at);
  bool MoveBody(BodyRec& b, float ds);
  void ComputeRailPose(BodyRec& b);
  void Derail(BodyRec& b);
  void WritePose(BodyRec& b, const Pose& p);
  void ReadBack(float dt);
  void CollectPairs();
  void DeliverEvents();

  // Filters.
  bool PairAllowed(int ca, int cb) const;
  bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const;
  int ColliderOf(const btCollisionObject* o, int child) const;
  bool RayOk(int ci, int mask) const;
  bool LayersCollide(int a, int b) const { return (collide[a & 31] >> (b & 31)) & 1u; }

  PhysicsWorld* self = nullptr;
  btDefaultCollisionConfiguration* config = nullptr;
  btCollisionDispatcher* dispatcher = nullptr;
  btDbvtBroadphase* broadphase = nullptr;
  btSequentialImpulseConstraintSolver* solver = nullptr;
  btDiscreteDynamicsWorld* world = nullptr;
  btOverlapFilterCallback* filter = nullptr;

  std::vector<ColliderRec> colliders;
  std::vector<int> free_colliders;
  std::vector<BodyRec> bodies;
  std::vector<int> free_bodies;
  std::vector<JointRec> joints;
  std::vector<int> free_joints;
  std::vector<RailWheel*> wheels;
  std::vector<int> free_wheels;
  std::vector<int> statics;
  std::vector<btCollisionShape*>
      retired;  // freed once nothing refers to them  // colliders without a body that own an object
  RailNetwork rails;
  std::vector<Coupling> couplings;
  std::vector<int> chain;  // every chain's bodies, one chain after another
  struct Chain {
    int begin, end;
    double mass;
    float u;
    bool anchored;
  };
  std::vector<Chain> chains;
  std::vector<int> scratch_a, scratch_b, scratch_c;

  std::vector<TouchPair> prev, cur;
  struct Event {
    TouchPair pair;
    int kind;  // 0 enter, 1 stay, 2 exit
  };
  std::vector<Event> events;

  uint32_t next_id = 1;
  uint32_t collide[32];
  Vector3 gravity{0, -9.81f, 0};
  bool topology_dirty = true;
  bool joints_dirty = true;
  bool any_dirty = true;
  int visit_mark = 0;
  float last_dt = 0.02f;
};

}  // namespace platform
