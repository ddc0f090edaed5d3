/*
 * Eases the camera rig after the engine in the chase view and hangs it on the cab anchor for the
 * cab view. Start copies the engine's anchors and look targets, and FixedUpdate picks a pair of
 * them by speed. Newdir holds the wanted direction between steps and is shared by both speed
 * branches.
 */
#include "levelplay/cameras/Camfollow.h"

#include "levelplay/train/Engine.h"
#include "platform/core/Time.h"

namespace game {
using namespace platform;

void Camfollow::Awake() {
  Obj = this;
  // The view is reset here rather than at start, so that a view chosen before the first frame stands.
  Camview = 1;
}

void Camfollow::Start() {
  Engine* e = Engine::Obj.get();
  if (!e) return;
  _Engine = e;
  Lookobj = e->Lookobj;
  Lookobj1 = e->Lookobj1;
  if (Target.size() < 2) Target.resize(2);
  Target[0] = e->Campoint;
  Target[1] = e->Campoint2;
}

void Camfollow::FixedUpdate() {
  if (IsCameraEnable || Camview != 3) return;
  Engine* e = _Engine ? _Engine.get() : Engine::Obj.get();
  if (!e || Target.size() < 2) return;
  Transform* rig = transform();
  float dt = Time::deltaTime();
  float s = e->Enginespeed;
  if (s > kChaseFastSpeed) {
    GameObject* anchor = Target[0].get();
    GameObject* look = Lookobj1.get();
    if (!anchor || !look) return;
    // The follow rate grows with speed: at 20 the factor is 2 * dt, so a step of 0.02 closes 4% of
    // the gap.
    rig->SetPosition(Vector3::Lerp(rig->position(), anchor->transform()->position(), s / 10.0f * dt));
    // Turns towards the direction taken in the previous step.
    rig->SetRotation(Quaternion::Lerp(rig->rotation(), Quaternion::Euler(Newdir), 1.5f * dt));
    rot = look->transform()->position() - rig->position();
    Newdir = Quaternion::LookRotation(rot).EulerAngles();
  } else {
    GameObject* anchor = Target[1].get();
    GameObject* look = Lookobj.get();
    if (!anchor || !look) return;
    // Unlike the fast branch, the direction is taken before the move and used in this same step.
    rot = look->transform()->position() - rig->position();
    Newdir = Quaternion::LookRotation(rot).EulerAngles();
    rig->SetPosition(Vector3::Lerp(rig->position(), anchor->transform()->position(), 5.0f * dt));
    rig->SetRotation(Quaternion::Lerp(rig->rotation(), Quaternion::Euler(Newdir), 1.5f * dt));
  }
}

void Camfollow::SetCameraAsChild() {
  GameObject* anchor = Lookobj.get();
  // Falls back on the current engine, so the cab view also works while Lookobj is unset.
  if (!anchor && Engine::Obj) anchor = Engine::Obj->Lookobj.get();
  if (!anchor) return;
  transform()->SetParent(anchor->transform(), true);
  // Zeroed only after parenting, because the local position is relative to the new parent.
  transform()->SetLocalPosition(Vector3::Zero());
}

void Camfollow::SetCameraPosition() { transform()->SetParent(nullptr, true); }

}  // namespace game
