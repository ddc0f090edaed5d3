#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

namespace platform {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-dependent, over the step: dv = F / m * dt
  Acceleration,    // mass-independent, over the step: dv = a * dt
  Impulse,         // mass-dependent, at once: dv = J / m
  VelocityChange,  // mass-independent, at once: dv = v
};

// A simulated body. Its colliders are those on its object and on children that have no body of their
// own. A dynamic body with RailWheel components under it follows the rail under its wheels; other
// dynamic bodies are free (gravity, contacts); a kinematic body follows its transform.
//
// Each step: velocity += forces; velocity *= max(0, 1 - drag * dt) (the same for the angular velocity
// with angularDrag); then the angular speed is capped at maxAngularVelocity. Forces accumulate until the
// next step and are then cleared. Writing the transform of a dynamic body teleports it and keeps its
// velocity. Kinematic bodies report zero velocity and ignore forces.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float d) { angular_drag_ = d; }
  // Radians per second.
  float maxAngularVelocity() const { return max_angular_velocity_; }
  void SetMaxAngularVelocity(float w) { max_angular_velocity_ = w < 0 ? 0 : w; }
  bool useGravity() const { return use_gravity_; }
  void SetUseGravity(bool g) { use_gravity_ = g; }
  bool isKinematic() const { return is_kinematic_; }
  // Switchable at any time. Both ways the body starts from zero velocity where it stands.
  void SetIsKinematic(bool k);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);

  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
  // Inside `radius` of `position`: a force along (centre of mass - position) scaled by
  // 1 - distance / radius. `upwards_modifier` moves the centre down for the direction only.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwards_modifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // True while the body is guided by a rail.
  bool onRail() const;

  void OnAttach() override;
  void OnDetach() override;
  void OnActiveChanged(bool active) override;

  int physicsSlot() const { return slot_; }

 private:
  void AddLinear(const Vector3& f, ForceMode mode);
  void AddAngular(const Vector3& t, ForceMode mode);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  float max_angular_velocity_ = 7.0f;
  bool use_gravity_ = true;
  bool is_kinematic_ = false;
  bool active_ = false;
  bool velocity_written_ = false;
  Vector3 velocity_;
  Vector3 angular_velocity_;
  // Pending until the next step: sum of F/m + a (per second), and of J/m + dv (at once).
  Vector3 linear_rate_, linear_kick_;
  // Torques kept in world space; mass-dependent and independent parts apart (inertia applies to one).
  Vector3 torque_rate_, torque_kick_, angular_rate_, angular_kick_;
  int slot_ = -1;
  PhysicsWorld* world_ = nullptr;
  friend class PhysicsWorld;
};

}  // namespace platform
