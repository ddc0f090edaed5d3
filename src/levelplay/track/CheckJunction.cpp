/*
 * Holds a junction's two guide colliders in opposite states and lets a SetTrackStatus set or reset
 * a whole group. A driver's request, a direct set and the Default direction all end in Switch;
 * ResetJunctionNow is the way back and also runs when a junction starts.
 */
#include "levelplay/track/CheckJunction.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace game {
using namespace platform;

namespace {
void HideOwnRenderer(GameObject* go) {
  if (auto* r = go->GetComponent<Renderer>()) r->SetEnabled(false);
}
}  // namespace

void CheckJunction::RegisterMethods(MethodTable& m) {
  m.Add("ResetJunctionNow", &CheckJunction::ResetJunctionNow);
  m.Add("SetJuntctionNow", &CheckJunction::SetJuntctionNow);
}

void CheckJunction::Switch() {
  if (Disablecollider) Disablecollider->SetEnabled(false);
  if (Enablecollider) Enablecollider->SetEnabled(true);
}

void CheckJunction::ResetJunctionNow() {
  if (Disablecollider) Disablecollider->SetEnabled(true);
  if (Enablecollider) Enablecollider->SetEnabled(false);
  HideOwnRenderer(gameObject());
  // A Default junction does not stay at rest: each reset ends with it switched, and its remaining
  // colliders go off too.
  if (_Directionref == Direction::Default) {
    Switch();
    // The junction's own trigger volume, not its guide colliders.
    for (auto* c : gameObject()->GetComponents<Collider>())
      if (c != Disablecollider.get() && c != Enablecollider.get()) c->SetEnabled(false);
  }
}

void CheckJunction::CheckTurnNow(Direction dir) {
  if (dir == _Directionref) Switch();
}

void CheckJunction::SetJuntctionNow() { Switch(); }

bool CheckJunction::isSwitched() const {
  // The collider that comes on when switched is asked first. The other one, read inverted, answers
  // only if the first is unset; with neither, the junction counts as not switched.
  if (Enablecollider) return Enablecollider->enabled();
  if (Disablecollider) return !Disablecollider->enabled();
  return false;
}

void SetTrackStatus::RegisterMethods(MethodTable& m) {
  m.Add("CheckTracksStatusNow", &SetTrackStatus::CheckTracksStatusNow);
  m.Add("SetTracksnow", &SetTrackStatus::SetTracksnow);
  m.Add("ResetTracksNow", &SetTrackStatus::ResetTracksNow);
}

void SetTrackStatus::Start() { HideOwnRenderer(gameObject()); }

void SetTrackStatus::CheckTracksStatusNow() {
  if (_trackstatus == Trackstatus::Set) {
    SetTracksnow();
  } else {
    ResetTracksNow();
  }
}

void SetTrackStatus::SetTracksnow() {
  for (auto& j : CheckJunctionstatusObjs)
    if (j) j->SetJuntctionNow();
}

void SetTrackStatus::ResetTracksNow() {
  for (auto& j : CheckJunctionstatusObjs)
    if (j) j->ResetJunctionNow();
}

}  // namespace game
