#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

// Links this object's body to a connected body. Setting the connected body takes the anchors from the
// poses at that moment, so connecting never moves either body. Between two bodies on rails a joint is a
// rigid coupling along the track; a dynamic body without wheels that is jointed to another body rides
// along with it (a coupling link between two cars couples those cars). A free body (a derailed car, or
// one jointed to the world) is held by a real hinge or spring.
class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* body);
  // Local to this object.
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& a) {
    anchor_ = a;
    ++serial_;
  }
  // Local to the connected body (or world space without one); set from the poses on connection.
  const Vector3& connectedAnchor() const { return connected_anchor_; }
  bool enableCollision() const { return enable_collision_; }
  // Whether the two jointed bodies still collide with each other (they do not by default).
  void SetEnableCollision(bool e);

  void OnAttach() override;
  void OnDetach() override;

 protected:
  Joint() = default;

 private:
  Ref<Rigidbody> connected_;
  Vector3 anchor_;
  Vector3 connected_anchor_;
  // This object's pose in the connected body's frame at connection.
  Vector3 rel_position_;
  Quaternion rel_rotation_;
  bool enable_collision_ = false;
  uint32_t serial_ = 0;
  int slot_ = -1;
  PhysicsWorld* world_ = nullptr;
  friend class PhysicsWorld;
};

class HingeJoint : public Joint {
 public:
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& a) { axis_ = a; }
  bool useLimits() const { return use_limits_; }
  float minLimit() const { return min_; }
  float maxLimit() const { return max_; }
  void SetLimits(bool use, float min_degrees, float max_degrees) {
    use_limits_ = use;
    min_ = min_degrees;
    max_ = max_degrees;
  }

 private:
  Vector3 axis_ = Vector3::Right();
  bool use_limits_ = false;
  float min_ = 0, max_ = 0;
};

class SpringJoint : public Joint {
 public:
  float spring() const { return spring_; }
  void SetSpring(float s) { spring_ = s; }
  float damper() const { return damper_; }
  void SetDamper(float d) { damper_ = d; }
  float minDistance() const { return min_distance_; }
  float maxDistance() const { return max_distance_; }
  void SetDistances(float min_d, float max_d) {
    min_distance_ = min_d;
    max_distance_ = max_d;
  }

 private:
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float min_distance_ = 0, max_distance_ = 0;
};

}  // namespace platform
