#pragma once
// Internal to the physics module (includes Bullet): the world's records. Never include from a header
// the game sees.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PoseMath.h"
#include "platform/physics/RailNetwork.h"

namespace platform {

class Collider;
class HingeJoint;
class Joint;
class RailWheel;
class Rigidbody;
class SpringJoint;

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
  // Without a body: moved, but its Bullet object left where it was while it can touch nothing.
  bool lagging = false;
  int next_same = -1;                // without a body (or a track piece): the next such on the same object
  int rails_here = -1;               // heading an object's statics: the first track piece on it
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
  // Resting: a body that is not free and did not move in a step sleeps in Bullet (no bounds update,
  // no contact search against other sleepers) until it moves.
  Pose rest_pose;
  bool stirred = true, asleep = false;
  // Kinematic: Bullet's velocity measure of the last step, put off while no free body moved.
  btTransform measured_from;
  float measured_dt = 0;
  bool unmeasured = false;
  // Kinematic: Bullet's last velocity measure and the poses and step it was taken over; the same ones
  // give the same velocities without measuring again.
  btTransform measure_in[2];
  btVector3 measure_lin, measure_ang;
  float measure_dt = 0;
  bool measure_known = false;
  int still_steps = 0;
  uint64_t written_version = ~0ull;
  Pose written;
  Pose pose;  // current pose as computed by the step
  Vector3 fwd = Vector3::Forward();
  // Rails.
  bool rail_capable = false, single_wheel = false, located = false;
  bool ever_located = false;  // its first placement on a rail reaches farther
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

  // Bridge to Bullet (BulletBridge.cpp).
  void SetShape(btCollisionObject* o, btCollisionShape* s);
  Vector3 Inertia(BodyRec& b, float m) const;
  void ApplyBtMode(BodyRec& b);
  void CatchUpVelocity(BodyRec& b);
  void Retire(btCollisionShape* s) {
    if (s) retired.push_back(s);
  }

  // Records brought up to date (WorldSync.cpp).
  void Sync();
  void ListStatics();
  void FreeRetiredShapes();
  int BodyOf(Rigidbody* rb) const;
  int OwningBody(const Transform* from) const;
  void Rebind();
  void RebuildCollider(int slot);
  Vector3 BuildShape(int slot);
  void PlaceOnBody(ColliderRec& r, const Vector3& center);
  void KeepOwnObject(int slot);
  void ConfigureOwnObject(ColliderRec& r);
  void RefreshLocal(int slot);
  bool MovedOnBody(int slot, const Transform* body_tf) const;
  void PlaceOwnObject(int slot, const Pose& body_pose);
  void SyncPlacements();
  void PlaceStatic(int slot);
  void PlaceLaggingStatics(bool all);
  void PutStatic(int slot);
  void RestStatics();

  // Bodies (BodyBuild.cpp).
  void RebuildBody(int slot);
  void GatherParts(int slot, std::vector<int>& solids, std::vector<int>& triggers,
                   std::vector<int>& wheel_slots) const;
  bool KeepShape(BodyRec& b, const std::vector<int>& solids);
  void ReplaceShape(int slot, const std::vector<int>& solids, const Pose& obj);
  void CreateBtBody(BodyRec& b, btCollisionShape* shape, const Pose& obj);
  void MeasureWheels(BodyRec& b, const Pose& obj);
  void ReleaseWheels(BodyRec& b);

  // Joints (WorldJoints.cpp).
  struct CarriedLink {
    int owner;
    std::vector<int> rail_partners;
  };
  void RebuildJoints();
  void ReserveJointScratch();
  void ForgetCarriers();
  void JointsInCreationOrder(std::vector<int>& order) const;
  void LinkJoint(const Joint& j, std::vector<Coupling>& next);
  void AddCoupling(std::vector<Coupling>& next, int a, int b) const;
  void SyncConstraints();
  btTypedConstraint* MakeConstraint(const Joint& j, int owner, int other);
  btTypedConstraint* MakeHinge(const HingeJoint& j, BodyRec& a, int other, const btVector3& pa);
  btTypedConstraint* MakeSpring(const SpringJoint& j, BodyRec& a, int other, const btVector3& pa);
  void DropConstraint(JointRec& r);
  void DropConstraintsOf(int body);

  // The step (WorldStep.cpp).
  void Step(float dt);
  void UpdateBodies(float dt);
  void UpdateBody(BodyRec& b, float dt);
  bool TakeGameMove(BodyRec& b);
  void RefreshMovedColliders(BodyRec& b);
  BodyMode ChooseMode(BodyRec& b, bool moved);
  void HoldKinematic(BodyRec& b, bool place);
  void IntegrateGuided(BodyRec& b, float dt);
  void IntegrateFree(BodyRec& b, float dt, bool place);
  void ReadBack();
  void ClearForces();
  void SettleBodies();
  void SetAsleep(BodyRec& b, bool asleep);

  // Rail guidance (RailGuidance.cpp).
  bool Locate(BodyRec& b, const Pose& at);
  bool MoveBody(BodyRec& b, float ds);
  void ComputeRailPose(BodyRec& b, const Vector3& pf, const Vector3& pr);
  void WritePose(BodyRec& b, const Pose& p);
  void Derail(BodyRec& b);
  void StepRails(float dt);
  void LinkCoupledBodies();
  void BuildChains();
  int GatherChain(int start);
  void OrderChain(int head, int begin);
  void MeetAtBuffers();
  void MoveChains(float dt);
  void MoveChainBody(BodyRec& c, float uc, float dt);
  void CarryRiders();
  void FollowTriggers();

  // Contacts (ContactFilter.cpp, ContactEvents.cpp).
  bool PairAllowed(int ca, int cb) const;
  bool IgnoresBody(const BodyRec& x, int other) const;
  bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const;
  int ColliderOf(const btCollisionObject* o, int child) const;
  bool LayersCollide(int a, int b) const { return (collide[a & 31] >> (b & 31)) & 1u; }
  void CollectPairs();
  void GatherContacts();
  void MergeDuplicatePairs();
  struct Event {
    TouchPair pair;
    int kind;  // 0 enter, 1 stay, 2 exit
  };
  void DeliverEvents();
  void DiffPairs();
  bool PairAlive(const TouchPair& p) const;
  void Dispatch(const Event e);

  // Raycasts (WorldRaycast.cpp).
  bool RayOk(int ci, int mask) const;
  void CatchUpMovedBodies();
  float RayLength(const Vector3& origin, float max_distance) const;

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
  std::vector<int> statics;  // colliders without a body that own an object
  // Statics and track pieces whose object moved (their transforms report it), and the list being
  // taken in.
  std::vector<int> moved_statics, taking_statics;
  std::vector<std::pair<Transform*, int>> static_owners;  // scratch: statics and pieces by object
  // Statics that moved this step: awake in Bullet, so they meet sleeping bodies.
  std::vector<int> active_statics;
  // Statics that moved and are not yet placed in Bullet, in the order they moved; and scratch.
  std::vector<int> lagging_statics, still_lagging;
  bool poll_statics = true;  // look at every static once (after a change of the records)
  std::vector<btCollisionShape*> retired;  // freed once nothing refers to them
  RailNetwork rails;
  std::vector<Coupling> couplings;
  // Scratch of RebuildJoints, kept so that trains coupling in play allocate nothing once it has grown.
  std::vector<int> joint_order;
  std::vector<Coupling> next_couplings;
  std::vector<CarriedLink> carried;  // the first n_carried are in use
  size_t n_carried = 0;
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
  std::vector<Event> events;

  uint32_t next_id = 1;
  uint32_t collide[32];
  Vector3 gravity{0, -9.81f, 0};
  bool topology_dirty = true;
  bool joints_dirty = true;
  bool any_dirty = true;
  int visit_mark = 0;
  bool any_free = true;  // this step: a free body moves, so Bullet's velocities of the others count
  float last_dt = 0.02f;
  bool tree_nodes_ready = false;
  void KeepTreeNodesReady();
};

// The world being stepped, for Bullet's callbacks.
// constinit: no dynamic initialisation, so other files reach it directly rather than through an
// initialisation wrapper (which the sanitizer build reports as a null store).
extern constinit thread_local PhysicsWorld::Impl* g_stepping;

}  // namespace platform
