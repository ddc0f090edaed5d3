#pragma once
// The physics of one run: a System that steps after each physics step's FixedUpdates and then delivers
// trigger and collision events. Reach it through PhysicsWorld::Current() or the Physics statics.
//
// A step: take in what the game moved (teleports, kinematic bodies, moved static colliders); drive the
// railed bodies along their tracks (forces along their forward axis, drag, couplings to neighbours);
// carry jointed wheel-less bodies along; let Bullet move free bodies and find contacts; write poses
// back; then report enter/stay/exit for every touching pair to the components of both colliders'
// objects and of their bodies' objects. What the callbacks change takes effect from the next step.
#include <cstdint>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/math/Ray.h"

namespace platform {

class Collider;
class Joint;
class RailTrack;
class RailWheel;
class Rigidbody;
struct RaycastHit;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current run's world (created on first use).
  static PhysicsWorld& Current();

  void OnFixedStep(float dt) override { Step(dt); }
  // One simulation step of dt seconds followed by the events it produced.
  void Step(float dt);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  Vector3 gravity() const;
  void SetGravity(const Vector3& g);
  bool Raycast(const Ray& ray, RaycastHit* hit, float max_distance, int layer_mask);

  struct Stats {
    int bodies = 0, colliders = 0, rails = 0, guided = 0, free = 0, touching_pairs = 0;
  };
  Stats stats() const;

  // ---- used by the components
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);
  void Add(Joint* j);
  void Remove(Joint* j);
  void Add(RailWheel* w);
  void Remove(RailWheel* w);
  void ColliderChanged(Collider* c);  // enabled, trigger flag, shape or activity
  void RailPointsChanged(Collider* c);
  void BodyChanged(Rigidbody* b);     // mass or activity
  void BodyKinematicChanged(Rigidbody* b);
  void JointChanged(Joint* j);
  bool BodyOnRail(const Rigidbody* b) const;
  Vector3 BodyVelocity(const Rigidbody* b) const;
  void BodyVelocityWritten(Rigidbody* b);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
