#pragma once
#include "platform/math/Vector.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a collision callback learns about the other side of a contact.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // its body, if it has one
  GameObject* gameObject = nullptr;  // the other body's object, else the other collider's object
  Transform* transform = nullptr;    // transform of gameObject
  // Velocity of the other side minus velocity of this side, world space.
  Vector3 relativeVelocity;
  Vector3 point;   // a contact point, world space
  Vector3 normal;  // at `point`, pointing from the other side towards this one
  int contactCount = 0;
};

}  // namespace platform
