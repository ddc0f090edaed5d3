/*
 * Replays a scenic train's animation on a timer, while its sound waits for a trigger contact, so
 * the sound follows the train's position and not the clock. A separate prop component frees its
 * body on the first collision.
 */
#include "levelplay/world/Trainpassound.h"

#include "menus/pages/Settingspage.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace game {

void Trainpassound::RegisterMethods(MethodTable& m) { m.Add("ResetAnim", &Trainpassound::ResetAnim); }

void Trainpassound::Start() {
  // Like every level sound, silent while the game is muted.
  if (Passsoundsource && Settingspage::isMute) Passsoundsource->SetMute(true);
  // The first reset comes without delay, then at 45 s, 90 s and so on.
  InvokeRepeating("ResetAnim", 0.0f, kPeriod);
}

void Trainpassound::ResetAnim() {
  if (_Thisanimator) _Thisanimator->Rebind();
}

void Trainpassound::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->name() != "Trainpasssoundtrigger") return;
  if (Passsoundsource) Passsoundsource->Play();
}

void TriggerEnter::Awake() { _rigidBody = gameObject()->GetComponent<Rigidbody>(); }

void TriggerEnter::OnCollisionEnter(const Collision&) {
  if (_rigidBody) _rigidBody->SetIsKinematic(false);
}

}  // namespace game
