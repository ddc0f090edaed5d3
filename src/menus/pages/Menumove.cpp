/*
 * Spins a rigid body by adding torque each frame once a start flag is set, and at start sets up
 * screen sleep and wheel-layer collisions.
 */
#include "menus/pages/Menumove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {
using namespace platform;

void Menumove::RegisterMethods(MethodTable& m) { m.Add("waitforstart", &Menumove::waitforstart); }

void Menumove::Start() {
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  StartCoroutine(waitforstart());
  if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetMaxAngularVelocity(kMaxSpin);
  Physics::IgnoreLayerCollision(0, kWheelLayer, true);
  Physics::IgnoreLayerCollision(kWheelLayer, kWheelLayer, false);
}

Coroutine Menumove::waitforstart() {
  isstart = false;
  // Update adds no torque until this wait has ended, since isstart stays false across it.
  co_await WaitForSeconds{0};
  isstart = true;
}

void Menumove::Update() {
  if (!isstart) return;
  if (auto* body = gameObject()->GetComponent<Rigidbody>())
    body->AddRelativeTorque({kTorque, 0, 0}, ForceMode::Force);
}

}  // namespace game
