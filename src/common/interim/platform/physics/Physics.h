#pragma once
// Interim stand-in for the platform's physics module: bodies with force, drag and a kinematic switch,
// box colliders with trigger reports, hinge joints that hold their bodies together, raycasts and the
// layer matrix. No rails, gravity or contacts between solid colliders. Removed when the physics
// module is on main.
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/math/Ray.h"

namespace platform {

class Rigidbody;
class Transform;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float d) { angular_drag_ = d; }
  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool k);
  Vector3 velocity() const { return kinematic_ ? Vector3{} : velocity_; }
  void SetVelocity(const Vector3& v) { velocity_ = v; }
  Vector3 angularVelocity() const { return kinematic_ ? Vector3{} : angular_velocity_; }
  void SetAngularVelocity(const Vector3& v) { angular_velocity_ = v; }
  float maxAngularVelocity() const { return max_angular_velocity_; }
  void SetMaxAngularVelocity(float v) { max_angular_velocity_ = v; }
  bool useGravity() const { return use_gravity_; }
  void SetUseGravity(bool g) { use_gravity_ = g; }
  void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, const Vector3& position, float radius);
  Vector3 position() const;
  Vector3 pendingForce() const { return force_; }
  // Whether rails guide the body at the moment.
  bool onRail() const { return on_rail_; }

  void OnAttach() override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1, drag_ = 0, angular_drag_ = 0.05f, max_angular_velocity_ = 7;
  bool kinematic_ = false, use_gravity_ = true, on_rail_ = false;
  Vector3 velocity_, angular_velocity_, force_, impulse_;
};

class Collider : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  bool isTrigger() const { return trigger_; }
  void SetIsTrigger(bool t) { trigger_ = t; }
  Rigidbody* attachedRigidbody() const;
  void OnAttach() override;
  void OnDetach() override;
  // World-space bounds.
  virtual void Bounds(Vector3& min, Vector3& max) const = 0;

 private:
  bool enabled_ = true, trigger_ = false;
};

class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) { size_ = s; }
  void Bounds(Vector3& min, Vector3& max) const override;

 private:
  Vector3 center_, size_ = Vector3::One();
};

class HingeJoint : public Component {
 public:
  Rigidbody* connectedBody() const { return connected_.get(); }
  // The anchor is taken from the current poses: connecting moves nothing.
  void SetConnectedBody(Rigidbody* body);
  void OnAttach() override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connected_;
  float distance_ = 0;  // between the two bodies at connection
};

// A track centre line from a start pose: straights and arcs. Headings in degrees about the vertical
// (0 = +z, 90 = +x); positive arc angles turn right.
class RailPath {
 public:
  explicit RailPath(const Vector3& start = {}, float heading_degrees = 0.0f);
  RailPath& Straight(float length);
  RailPath& Arc(float radius, float degrees);
  RailPath& To(const Vector3& point);
  const std::vector<Vector3>& points() const { return points_; }
  const Vector3& end() const { return points_.back(); }
  float heading() const { return heading_; }

 private:
  std::vector<Vector3> points_;
  float heading_;
};

// A track piece: a polyline in its object's local space. A guided body reaching the end of a piece goes
// on to a connected piece whose collider is enabled; with none it runs off and becomes free.
class RailTrack : public Collider {
 public:
  void SetPoints(const std::vector<Vector3>& local_points);
  void SetPath(const RailPath& path) { SetPoints(path.points()); }
  const std::vector<Vector3>& points() const { return points_; }
  std::vector<Vector3> WorldPoints() const;
  void Bounds(Vector3& min, Vector3& max) const override;

 private:
  std::vector<Vector3> points_;
};

// Marks its body (on this object or above it) as running on rails.
class RailWheel : public Component {};

struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 relativeVelocity;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Vector3 point;
  float distance = 0;
};

class Physics {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr int kAllLayers = ~0;
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers);
  static int NameToLayer(const std::string& name);
};

class PhysicsWorld : public System {
 public:
  void OnFixedStep(float dt) override;
  int SystemOrder() const override { return -100; }
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<HingeJoint*> joints;
  std::vector<HingeJoint*> Joints() const { return joints; }
  bool ignore[32][32] = {};

 private:
  struct Pair {
    Ref<Collider> a, b;
    bool seen;
  };
  void Integrate(float dt);
  void SolveJoints();
  void Guide();
  void Triggers();
  std::vector<Pair> touching_;
  struct OnRail {
    Ref<Rigidbody> body;
    Ref<RailTrack> track;
    bool wheels;
  };
  std::vector<OnRail> guided_;
};

}  // namespace platform
