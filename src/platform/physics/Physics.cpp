/*
 * Forwards every call to the physics world of the current run, looked up anew each time, so
 * nothing is kept here and gravity and layer settings belong to that world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float max_distance, int layer_mask) {
  return PhysicsWorld::Current().Raycast(ray, hit, max_distance, layer_mask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float max_distance, int layer_mask) {
  // No hit record is passed, so the caller learns only the yes or no result.
  return PhysicsWorld::Current().Raycast(Ray{origin, direction}, nullptr, max_distance, layer_mask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().SetGravity(g); }

}  // namespace platform
