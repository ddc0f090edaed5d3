/*
 * Drives the train, switches its sounds and stores or restores its save point. Each physics step
 * pushes the locomotive alone until CheckJoint sets isEngineattached, and after that pushes every
 * body in _Enginebodies except the last. Both paths turn Controlsdrag::Dragvalue into force below
 * a speed ceiling and add drag at or above it. Isbrake remembers the last state, so sounds change
 * only on the switch between driving and braking, and a delayed sound change is an Invoke by name
 * that the opposite switch cancels. IsEngingIdle suspends driving while the train is held.
 */
#include "levelplay/train/Engine.h"

#include <cmath>

#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/train/CheckJoint.h"
#include "menus/pages/Settingspage.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

namespace {
// Moves the volume by a fraction of the remaining gap: from 0.5 towards 1 at rate 0.02 gives 0.51.
// The approach slows near the target.
void Fade(const Ref<AudioSource>& s, float v, float rate) {
  if (AudioSource* a = s.get()) a->SetVolume(Mathf::Lerp(a->volume(), v, rate));
}
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
// A missing source or clip counts as zero length, so an Invoke delayed by it has no wait.
float ClipLength(const Ref<AudioSource>& s) {
  AudioSource* a = s.get();
  return (a && a->clip()) ? a->clip()->length() : 0.0f;
}
}  // namespace

// Invoke and CancelInvoke use these strings, so the names must match exactly, including the
// spelling of TunrRight.
void Engine::RegisterMethods(MethodTable& m) {
  m.Add("PlayIdlesound", &Engine::PlayIdlesound);
  m.Add("PlayFullspeedsound", &Engine::PlayFullspeedsound);
  m.Add("SetIsKinematicFalse", &Engine::SetIsKinematicFalse);
  m.Add("Movereverse", &Engine::Movereverse);
  m.Add("Moveforward", &Engine::Moveforward);
  m.Add("HornSound", &Engine::HornSound);
  m.Add("Checksavepoint", &Engine::Checksavepoint);
  m.Add("ResetEngineAtSavepoint", &Engine::ResetEngineAtSavepoint);
  m.Add("TurnLeft", &Engine::TurnLeft);
  m.Add("TunrRight", &Engine::TunrRight);
}

// An index outside _Allsounds yields a null clip instead of reading past the table.
std::shared_ptr<AudioClip> Engine::Clip(int index) const {
  return index >= 0 && index < static_cast<int>(_Allsounds.size()) ? _Allsounds[index] : nullptr;
}

std::vector<AudioSource*> Engine::Sources() const {
  std::vector<AudioSource*> out;
  for (auto* r : {&_Enginsoundsource, &_Bhogiesoundsource, &_EngineIdlesoundsource, &_Breaksoundsource,
                  &_Breaksoundtypesource, &_HornSoundsource, &_TrainTurnsoundsource, &_Suddenbrakesoundsource,
                  &_Crashsoundsource})
    if (AudioSource* a = r->get()) out.push_back(a);
  return out;
}

void Engine::Awake() { Obj = this; }

void Engine::Start() {
  if (GameObject* link = MainEngineJoint.get()) {
    if (link->GetComponent<CheckJoint>()) {
      auto joints = link->GetComponents<HingeJoint>();
      // The coupling link starts unconnected and kinematic. CheckJoint::OnTriggerEnter undoes both
      // when the locomotive reaches the coaches.
      for (size_t i = 0; i < joints.size() && i < 2; ++i) joints[i]->SetConnectedBody(nullptr);
    }
    if (auto* body = link->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  }
  Applyspeed = 0;
  Isreverse = false;
  if (GameObject* start = MainEnginepositionobject.get();
      start && !_Enginebodies.empty() && _Enginebodies[0]) {
    _Enginebodies[0]->transform()->SetPositionAndRotation(start->transform()->position(),
                                                          start->transform()->rotation());
  }
  CheckTriggerObj = nullptr;
  Show(InteriorObject, false);
  // The locomotive choice indexes the per-model tables; a choice outside them leaves the defaults.
  int model = UIcontrols::Engineselected - 1;
  if (model >= 0 && model < static_cast<int>(_Allanimators.size())) Dooranimator = _Allanimators[model];
  if (_Enginsoundsource) _Enginsoundsource->SetClip(Clip(0));
  if (_Breaksoundsource) _Breaksoundsource->SetClip(Clip(3));
  if (_HornSoundsource) _HornSoundsource->SetClip(Clip(7));
  // Muting is applied once here to the sources that are set; this class does not follow later
  // changes of the setting.
  if (Settingspage::isMute)
    for (AudioSource* a : Sources()) a->SetMute(true);
  // Choice 2 uses PathSets[1], whose first two children become Paths[0] and Paths[1]. A set with
  // fewer children leaves the remaining entries as they were.
  if (!PathSets.empty() && model >= 0 && model < static_cast<int>(PathSets.size()) && PathSets[model]) {
    Transform* set = PathSets[model]->transform();
    if (Paths.size() < 2) Paths.resize(2);
    if (set->childCount() > 0) Paths[0] = set->GetChild(0)->gameObject();
    if (set->childCount() > 1) Paths[1] = set->GetChild(1)->gameObject();
  }
  if (AudioSource* idle = _EngineIdlesoundsource.get()) {
    idle->SetClip(Clip(0));
    idle->SetVolume(1);
    idle->SetLoop(true);
    idle->Play();
  }
  if (_Enginsoundsource) _Enginsoundsource->SetVolume(0.95f);
  // These zeros are placeholders, not positions to return to; has_savepoint_ tells them from
  // stored values.
  Savepointpos.assign(_Enginebodies.size(), Vector3{});
  Savepointrot.assign(_Enginebodies.size(), Vector3{});
  Jointobjpos.assign(_Jointobjs.size(), Vector3{});
  Jointobjrot.assign(_Jointobjs.size(), Vector3{});
  Allhingejointpos.assign(_Allhingejointobjs.size(), Vector3{});
  Allhingejointrot.assign(_Allhingejointobjs.size(), Vector3{});
}

void Engine::FixedUpdate() {
  if (Input::GetKeyDown(KeyCode::LeftAlt)) Checksavepoint();
  if (Input::GetKeyDown(KeyCode::RightControl)) ResetEngineAtSavepoint();
  // Driving needs a time scale of exactly 1 and no hold in force. The two save-point keys are read
  // before this test, so a hold does not block them.
  if (Time::timeScale() != 1.0f || IsEngingIdle) return;
  float dt = Time::deltaTime();
  if (isEngineattached) {
    MoveallEnginebodies(dt);
  } else {
    MoveMainEngine(dt);
  }
}

// Runs its body once per switch into braking. The idle sound waits for the length of the brake
// clip, and the pending full-speed sound is cancelled so it cannot start during braking.
void Engine::BrakeEdge() {
  if (Isbrake) return;
  Isbrake = true;
  BreakSound();
  Invoke("PlayIdlesound", ClipLength(_Breaksoundsource));
  CancelInvoke("PlayFullspeedsound");
}

void Engine::MoveMainEngine(float dt) {
  if (_Enginebodies.empty() || !_Enginebodies[0]) return;
  Rigidbody* loco = _Enginebodies[0].get();
  Transform* t = loco->transform();
  Enginepos = t->localPosition();
  // Keeps the uncoupled locomotive from backing past local z -60: at -63 it is put back to -60.
  if (Enginepos.z < -60.0f) {
    Enginepos.z = -60.0f;
    t->SetLocalPosition(Enginepos);
  }
  // The link has no connected body yet, so it is carried along by hand each step.
  if (MainEngineJoint && Jointpos)
    MainEngineJoint->transform()->SetPosition(Jointpos->transform()->position());
  Enginespeed = loco->velocity().Magnitude();
  // Alone, the locomotive is held to a quarter of Maxspeed, so 40 would allow 10. At or above
  // that, drag grows by 1 each step and no force is added; the next step below it sets drag from
  // speed again if there is throttle.
  if (!(Enginespeed < 0.25f * Maxspeed)) {
    loco->SetDrag(loco->drag() + 1);
    return;
  }
  float throttle = Controlsdrag::Dragvalue;
  if (throttle > 0) {
    loco->SetDrag(Enginespeed / 500.0f);
    if (Isbrake) {
      Isbrake = false;
      EnginSound();
      CancelInvoke("PlayIdlesound");
    }
    // Applyspeed acts as an acceleration, because the force below multiplies it by mass. Speed is
    // negative in reverse, which turns the target and the push backward.
    Applyspeed = Mathf::Lerp(Applyspeed, Speed * throttle / 15.0f, 0.25f * dt);
    loco->AddForce(t->forward() * (loco->mass() * Applyspeed));
    Fade(_Enginsoundsource, 1, dt);
    Fade(_EngineIdlesoundsource, 0, 0.1f * dt);
    if (Enginespeed > 5) Fade(_Breaksoundsource, 0, dt);
  } else {
    // Drag climbs gradually towards 50: with dt 0.02 the blend is 0.004, so a drag of 0 becomes
    // 0.2 after one step.
    loco->SetDrag(Mathf::Lerp(loco->drag(), 50.0f, 0.2f * dt));
    BrakeEdge();
    Applyspeed = 0;
    Fade(_Breaksoundsource, 1, dt);
    Fade(_EngineIdlesoundsource, 1, 0.5f * dt);
  }
}

void Engine::MoveallEnginebodies(float dt) {
  const int n = static_cast<int>(_Enginebodies.size());
  Rigidbody* loco = n > 0 ? _Enginebodies[0].get() : nullptr;
  // The last body gets neither force nor drag here. Enginespeed, Applyspeed and Isbrake are
  // shared, so Applyspeed is blended once per driven body in a step, and Enginespeed ends as the
  // speed of the last one handled.
  for (int i = 0; i + 1 < n; ++i) {
    Rigidbody* body = _Enginebodies[i].get();
    if (!body) continue;
    Enginespeed = body->velocity().Magnitude();
    if (!(Enginespeed < Maxspeed)) {
      body->SetDrag(body->drag() + 1);
      continue;
    }
    // The locomotive's velocity in its own axes; x is the sideways part that Airsoundfunc tests.
    if (loco) Direction = loco->transform()->InverseTransformDirection(loco->velocity());
    float throttle = Controlsdrag::Dragvalue;
    if (throttle > 0) {
      body->SetDrag(Enginespeed / 500.0f);
      // The first driven body clears the flag, so the starting sound is triggered once even though
      // the loop goes on through the others.
      if (Isbrake) {
        Isbrake = false;
        EnginSound();
        CancelInvoke("PlayIdlesound");
        if (_EngineIdlesoundsource) _EngineIdlesoundsource->SetVolume(1);
        Dragvaluefactor = 50;
      }
      // ResetDragValues sets Instantspeedtimevalue to 50. With dt 0.02 the blend is then 1, and
      // Applyspeed reaches its target in one step.
      Applyspeed = Mathf::Lerp(Applyspeed, Speed * throttle / 10.0f, Instantspeedtimevalue * dt);
      body->AddForce(body->transform()->forward() * (body->mass() * Applyspeed));
      Fade(_Enginsoundsource, 1, dt);
      Fade(_Bhogiesoundsource, 1, dt);
      Fade(_Breaksoundsource, 0, 0.5f * dt);
      Fade(_EngineIdlesoundsource, 0, 0.025f * dt);
    } else {
      body->SetDrag(Mathf::Lerp(body->drag(), static_cast<float>(Dragvaluefactor), 0.2f * dt));
      BrakeEdge();
      Applyspeed = 0;
      Fade(_Breaksoundsource, 1, 0.5f * dt);
      Fade(_EngineIdlesoundsource, 1, dt);
      if (Enginespeed > 5) {
        Fade(_Enginsoundsource, 0, 0.1f * dt);
        Fade(_Bhogiesoundsource, 0, 0.1f * dt);
      }
    }
    if (Enginespeed > 10) {
      Airsoundfunc();
    } else if (_TrainTurnsoundsource) {
      _TrainTurnsoundsource->Stop();
    }
  }
}

// The cab follows its anchor after the frame's updates, closing a fifth of the gap when the frame
// takes 0.02 seconds.
void Engine::LateUpdate() {
  GameObject* in = InteriorObject.get();
  GameObject* anchor = Interiorobjpos.get();
  if (!in || !anchor) return;
  float k = 10.0f * Time::deltaTime();
  Vector3 p = Vector3::Lerp(in->transform()->position(), anchor->transform()->position(), k);
  Vector3 a = in->transform()->eulerAngles(), b = anchor->transform()->eulerAngles();
  Vector3 e{Mathf::Lerp(a.x, b.x, k), Mathf::Lerp(a.y, b.y, k), Mathf::Lerp(a.z, b.z, k)};
  for (int i = 0; i < 3; ++i) {
    // Rounds down to tenths, so 1.27 becomes 1.2 and -1.27 becomes -1.3. Movement smaller than a
    // tenth is dropped or shown as a whole step.
    p[i] = std::floor(10.0f * p[i]) / 10.0f;
    e[i] = std::floor(10.0f * e[i]) / 10.0f;
  }
  in->transform()->SetPosition(p);
  in->transform()->SetEulerAngles(e);
}

// The sign of Speed carries the direction into both drive methods, so a second call without
// Moveforward between them would make it positive again.
void Engine::Movereverse() {
  Speed = -(Speed * static_cast<float>(Speedfactor));
  Isreverse = true;
}

// The absolute value makes a repeated call harmless to Speed when the train already runs forward.
void Engine::Moveforward() {
  Speed = std::fabs(Speed);
  Isreverse = false;
}

// Holds the train by making its bodies kinematic; drag itself is untouched. IsEngingIdle also
// stops the drive methods until ResetDragValues or SetIsKinematicFalse clears it.
void Engine::IncreaseDragValues() {
  for (auto& b : _Enginebodies)
    if (b) b->SetIsKinematic(true);
  IsEngingIdle = true;
}

void Engine::ResetDragValues() {
  for (auto& b : _Enginebodies)
    if (b) b->SetIsKinematic(false);
  Instantspeedtimevalue = 50;
  IsEngingIdle = false;
  // Starts at the coupled target for the present throttle: Speed 100 at throttle 0.5 gives 5.
  Applyspeed = Speed * Controlsdrag::Dragvalue / 10.0f;
}

// Leaves IsEngingIdle alone, so the drive code keeps running and a caller wanting a full hold
// needs IncreaseDragValues.
void Engine::MakeAllBhogiesStatic(bool _Status) {
  for (auto& b : _Enginebodies)
    if (b) b->SetIsKinematic(_Status);
}

// Ends the hold begun by ResetEngineAtSavepoint and also frees the hinge bodies that Crashsound
// froze. Those have their velocities cleared first, so they start from rest.
void Engine::SetIsKinematicFalse() {
  for (auto& b : _Enginebodies)
    if (b) b->SetIsKinematic(false);
  for (auto& b : _Jointobjs)
    if (b) b->SetIsKinematic(false);
  for (auto& b : _Allhingejointobjs) {
    if (!b) continue;
    b->SetVelocity({});
    b->SetAngularVelocity({});
    b->SetIsKinematic(false);
  }
  IsEngingIdle = false;
}

// Stores local positions but world angles; ResetEngineAtSavepoint writes them back the same way,
// so the two must change together. An empty reference keeps its slot, so indexes still match the
// body lists.
void Engine::Checksavepoint() {
  auto store = [](const std::vector<Ref<Rigidbody>>& list, std::vector<Vector3>& pos,
                  std::vector<Vector3>& rot) {
    pos.resize(list.size());
    rot.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      pos[i] = list[i]->transform()->localPosition();
      rot[i] = list[i]->transform()->eulerAngles();
    }
  };
  store(_Enginebodies, Savepointpos, Savepointrot);
  store(_Jointobjs, Jointobjpos, Jointobjrot);
  store(_Allhingejointobjs, Allhingejointpos, Allhingejointrot);
  has_savepoint_ = true;
}

void Engine::ResetEngineAtSavepoint() {
  if (Savepointpos.empty()) return;
  // Before any stored point the train is held where it stands rather than sent to the origin.
  auto restore = [this](const std::vector<Ref<Rigidbody>>& list, const std::vector<Vector3>& pos,
                        const std::vector<Vector3>& rot, bool stop) {
    for (size_t i = 0; i < list.size(); ++i) {
      Rigidbody* b = list[i].get();
      if (!b) continue;
      if (stop) {
        b->SetVelocity({});
        b->SetAngularVelocity({});
        b->SetIsKinematic(true);
      }
      if (has_savepoint_ && i < pos.size() && i < rot.size()) {
        b->transform()->SetLocalPosition(pos[i]);
        b->transform()->SetEulerAngles(rot[i]);
      }
    }
  };
  restore(_Enginebodies, Savepointpos, Savepointrot, true);
  restore(_Jointobjs, Jointobjpos, Jointobjrot, true);
  // Hinge bodies are only moved here, not stopped; SetIsKinematicFalse clears their velocities two
  // seconds later, when the rest of the train is released.
  restore(_Allhingejointobjs, Allhingejointpos, Allhingejointrot, false);
  Invoke("SetIsKinematicFalse", 2.0f);
}

// Acts on the junction held in CheckTriggerObj and then clears it, so one armed trigger takes one
// choice. With nothing armed, the turn buttons do nothing.
void Engine::Junction(int direction) {
  GameObject* trigger = CheckTriggerObj.get();
  if (!trigger) return;
  auto* junction = trigger->GetComponent<CheckJunction>();
  if (!junction) return;
  junction->CheckTurnNow(static_cast<CheckJunction::Direction>(direction));
  CheckTriggerObj = nullptr;
}

void Engine::TurnLeft() { Junction(static_cast<int>(CheckJunction::Direction::Left)); }
void Engine::TunrRight() { Junction(static_cast<int>(CheckJunction::Direction::Right)); }

void Engine::BreakSound() {
  AudioSource* brake = _Breaksoundsource.get();
  // A volume of exactly 1 counts as already sounding and skips everything below, including the
  // cancel. A missing source does not, so the second brake sound can still play.
  if (brake && brake->volume() == 1.0f) return;
  if (brake) brake->Play();
  CancelInvoke("PlayFullspeedsound");
  if (AudioSource* kind = _Breaksoundtypesource.get()) {
    kind->SetClip(Clip(8));
    kind->Play();
  }
}

// The 0.95 volume is below the exact 1 that the brake and engine methods test for on their own
// sources.
void Engine::PlayIdlesound() {
  if (AudioSource* idle = _EngineIdlesoundsource.get()) {
    idle->SetVolume(0.95f);
    idle->SetClip(Clip(0));
    idle->Play();
  }
  if (_Bhogiesoundsource) _Bhogiesoundsource->Stop();
}

// Silences engine and wheels, then leaves the idle sound running. The cancel comes first so that a
// pending full-speed change cannot restart them.
void Engine::Stopallsounds() {
  Enginespeed = 0;
  if (_Enginsoundsource) _Enginsoundsource->Stop();
  if (_Bhogiesoundsource) _Bhogiesoundsource->Stop();
  CancelInvoke("PlayFullspeedsound");
  PlayIdlesound();
}

void Engine::HornSound() {
  if (_HornSoundsource) _HornSoundsource->Play();
}

void Engine::Crashsound() {
  if (AudioSource* crash = _Crashsoundsource.get()) {
    crash->SetClip(Clip(10));
    // Repeated crash calls do not restart a crash sound that is still playing.
    if (!crash->isPlaying()) crash->Play();
  }
  for (auto& b : _Allhingejointobjs) {
    if (!b) continue;
    b->SetIsKinematic(true);
    b->SetVelocity({});
    b->SetAngularVelocity({});
  }
  Show(Crashparticle, true);
}

void Engine::EnginSound() {
  AudioSource* engine = _Enginsoundsource.get();
  if (engine && engine->volume() == 1.0f) return;
  if (engine) {
    engine->SetClip(Clip(1));
    engine->SetLoop(true);
    engine->Play();
  }
  // The clip is set above, so the delay is the length of clip 1; PlayFullspeedsound then swaps in
  // clip 2 for the engine and clip 5 for the wheels.
  Invoke("PlayFullspeedsound", ClipLength(_Enginsoundsource));
  if (AudioSource* wheels = _Bhogiesoundsource.get()) {
    wheels->SetLoop(true);
    wheels->SetClip(Clip(4));
    wheels->Play();
  }
}

// Sets no loop flag of its own; the one EnginSound set on both sources stays in force, so these
// clips repeat.
void Engine::PlayFullspeedsound() {
  if (AudioSource* engine = _Enginsoundsource.get()) {
    engine->SetClip(Clip(2));
    engine->Play();
  }
  if (AudioSource* wheels = _Bhogiesoundsource.get()) {
    wheels->SetClip(Clip(5));
    wheels->Play();
  }
}

void Engine::Airsoundfunc() {
  AudioSource* curve = _TrainTurnsoundsource.get();
  // A sideways speed of 0.8 in either direction starts the curve sounds, 0.5 does not. This runs
  // for each fast body in each step, and the isPlaying test keeps the clip from restarting.
  if (std::fabs(Direction.x) > 0.75f && curve && !curve->isPlaying()) {
    curve->SetClip(Clip(6));
    curve->Play();
    if (AudioSource* sudden = _Suddenbrakesoundsource.get()) {
      sudden->SetClip(Clip(9));
      sudden->Play();
    }
  }
}

}  // namespace game
