// One simulation step: take in what the game changed, pick each body's mode and integrate its
// velocity, move the railed bodies, let Bullet move the free ones and find contacts, read the poses
// back, then report the contacts.
#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace platform {

namespace {
constexpr int kStepsBeforeSleep = 25;
}  // namespace

void PhysicsWorld::Impl::Step(float dt) {
  if (dt <= 0) return;
  last_dt = dt;
  Sync();
  SyncPlacements();
  rails.Refresh();
  g_stepping = this;
  UpdateBodies(dt);
  StepRails(dt);
  SyncConstraints();
  SettleBodies();
  for (auto& b : bodies)
    if (b.rb) b.pre_velocity = b.rb->velocity();
  PlaceLaggingStatics(false);
  if (!tree_nodes_ready) {
    KeepTreeNodesReady();
    tree_nodes_ready = true;
  }
  world->stepSimulation(dt, 0, dt);
  RestStatics();
  ReadBack();
  CollectPairs();
  g_stepping = nullptr;
  ClearForces();
  DeliverEvents();
}

void PhysicsWorld::Impl::UpdateBodies(float dt) {
  for (auto& b : bodies)
    if (b.rb && b.rb->active_ && b.bt) UpdateBody(b, dt);
}

void PhysicsWorld::Impl::UpdateBody(BodyRec& b, float dt) {
  Rigidbody* rb = b.rb;
  bool moved = TakeGameMove(b);
  RefreshMovedColliders(b);
  BodyMode before = b.mode;
  b.mode = ChooseMode(b, moved);
  if (b.mode != before) {
    ApplyBtMode(b);
    if (b.mode == BodyMode::Guided) b.u = Vector3::Dot(rb->velocity_, b.fwd);
    moved = true;
  }
  if (b.mass_dirty && b.mode == BodyMode::Free) ApplyBtMode(b);
  bool place = moved || b.replace;
  b.replace = false;
  b.stirred |= place;
  switch (b.mode) {
    case BodyMode::Kinematic:
      HoldKinematic(b, place);
      break;
    case BodyMode::Guided:
      IntegrateGuided(b, dt);
      break;
    case BodyMode::Carried:
      break;
    case BodyMode::Free:
      IntegrateFree(b, dt, place);
      break;
  }
  rb->velocity_written_ = false;
}

// True when the game moved the body's object since the step last wrote it (or the body is new).
bool PhysicsWorld::Impl::TakeGameMove(BodyRec& b) {
  Transform* tf = b.rb->transform();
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
  return moved;
}

// Colliders on child objects that moved relative to the body.
void PhysicsWorld::Impl::RefreshMovedColliders(BodyRec& b) {
  const Transform* tf = b.rb->transform();
  for (int s : b.solids)
    if (MovedOnBody(s, tf)) RefreshLocal(s);
  for (int s : b.triggers)
    if (MovedOnBody(s, tf)) RefreshLocal(s);
}

// Kinematic when asked; guided while a body with wheels stands on a rail; carried when jointed to a
// carrier without wheels of its own; free otherwise. A moved or teleported railed body is put back on
// the rail where it now stands, keeping its speed along the track.
BodyMode PhysicsWorld::Impl::ChooseMode(BodyRec& b, bool moved) {
  if (b.rb->is_kinematic_) {
    if (moved && b.rail_capable) b.relocate = true;
    return BodyMode::Kinematic;
  }
  if (b.rail_capable) {
    bool stale = b.located && (rails.Changed(b.front.piece) || rails.Changed(b.rear.piece) ||
                               !rails.piece(b.front.piece).valid() || !rails.piece(b.rear.piece).valid());
    bool try_locate = b.located ? (moved || b.relocate || stale)
                                : (moved || b.relocate || b.mode == BodyMode::Kinematic);
    b.relocate = false;
    if (try_locate && Locate(b, b.written)) WritePose(b, b.pose);
    return b.located ? BodyMode::Guided : BodyMode::Free;
  }
  if (b.carrier >= 0 && bodies[b.carrier].rb) return BodyMode::Carried;
  return BodyMode::Free;
}

void PhysicsWorld::Impl::HoldKinematic(BodyRec& b, bool place) {
  b.rb->velocity_ = {};
  b.rb->angular_velocity_ = {};
  b.pose = b.written;
  if (place) b.bt->setWorldTransform(B(Mul(b.written, b.com)));
}

// The speed along the track after this step's forces and drag; rail guidance moves the body.
void PhysicsWorld::Impl::IntegrateGuided(BodyRec& b, float dt) {
  Rigidbody* rb = b.rb;
  if (rb->velocity_written_) b.u = Vector3::Dot(rb->velocity_, b.fwd);
  Vector3 acc = rb->linear_rate_;
  if (rb->use_gravity_) acc += gravity;
  float u = b.u + Vector3::Dot(acc, b.fwd) * dt + Vector3::Dot(rb->linear_kick_, b.fwd);
  b.u_new = u * std::max(0.0f, 1.0f - rb->drag_ * dt);
}

// Our forces, drag and angular cap; Bullet then moves the body and resolves its contacts.
void PhysicsWorld::Impl::IntegrateFree(BodyRec& b, float dt, bool place) {
  Rigidbody* rb = b.rb;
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
}

// Free bodies take the poses and velocities Bullet gave them.
void PhysicsWorld::Impl::ReadBack() {
  for (auto& b : bodies) {
    if (!b.rb || !b.rb->active_ || b.mode != BodyMode::Free) continue;
    WritePose(b, Mul(P(b.bt->getWorldTransform()), Inv(b.com)));
    b.pose = b.written;
    b.rb->velocity_ = V(b.bt->getLinearVelocity());
    b.rb->angular_velocity_ = V(b.bt->getAngularVelocity());
    for (int s : b.triggers) PlaceOwnObject(s, b.written);
  }
}

// A body that is not free and stood still this step sleeps; one that moved, or is free, is awake.
// A sleeping body is where Bullet last saw it, so its bounds and its contacts with awake bodies hold.
void PhysicsWorld::Impl::SettleBodies() {
  // While Bullet moves a free body, nothing sleeps: the order in which Bullet meets its contacts, and
  // so the free body's motion, depends on which of the others it keeps updating.
  any_free = false;
  for (auto& b : bodies)
    if (b.rb && b.bt && b.rb->active_ && b.mode == BodyMode::Free) any_free = true;
  for (auto& b : bodies) {
    if (!b.rb || !b.bt || !b.rb->active_) continue;
    bool still = !any_free && b.mode != BodyMode::Free && !b.stirred && b.written == b.rest_pose;
    b.rest_pose = b.written;
    b.stirred = false;
    b.still_steps = still ? b.still_steps + 1 : 0;
    // Bodies that pause briefly stay awake: each fall asleep and wake moves Bullet's records around.
    bool sleep = b.still_steps >= kStepsBeforeSleep;
    if (sleep != b.asleep) SetAsleep(b, sleep);
  }
}

void PhysicsWorld::Impl::SetAsleep(BodyRec& b, bool asleep) {
  b.asleep = asleep;
  // Asleep it keeps the velocity last measured.
  if (asleep) CatchUpVelocity(b);
  int state = asleep ? ISLAND_SLEEPING : DISABLE_DEACTIVATION;
  // Asleep, a kinematic body keeps the velocity Bullet last found for it standing still, as it would
  // find it again every step.
  b.bt->forceActivationState(state);
  for (int s : b.triggers)
    if (colliders[s].obj) colliders[s].obj->forceActivationState(state);
}

// Forces last one step.
void PhysicsWorld::Impl::ClearForces() {
  for (auto& b : bodies) {
    if (!b.rb) continue;
    Rigidbody* rb = b.rb;
    rb->linear_rate_ = rb->linear_kick_ = {};
    rb->torque_rate_ = rb->torque_kick_ = rb->angular_rate_ = rb->angular_kick_ = {};
  }
}

}  // namespace platform
