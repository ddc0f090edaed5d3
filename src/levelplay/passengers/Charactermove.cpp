/*
 * Takes one passenger from idling to walking to sitting. Walknow picks a random path of the train
 * and copies its children into Pathobj; Update then follows those points by Indexvalue and calls
 * Sit near the last one. Start caches the engine, and Walknow falls back to Engine::Obj when that
 * cache is empty.
 */
#include "levelplay/passengers/Charactermove.h"

#include <algorithm>

#include "levelplay/train/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace platform;

namespace game {

void Charactermove::RegisterMethods(MethodTable& m) {
  m.Add("Walknow", &Charactermove::Walknow);
  m.Add("Sit", &Charactermove::Sit);
}

void Charactermove::Trigger(const char* name) {
  if (_Thisanim) _Thisanim->SetTrigger(name);
}

void Charactermove::Start() {
  // An animator assigned beforehand stays in use when the object has none of its own.
  if (auto* own = gameObject()->GetComponent<Animator>()) _Thisanim = own;
  Trigger("Idle");
  if (Engine::Obj) _Engineref = Engine::Obj;
  // Room for the longest path now, so setting off to walk makes none.
  if (Engine* engine = _Engineref.get()) {
    size_t longest = 0;
    for (auto& path : engine->Paths)
      if (path) longest = std::max(longest, static_cast<size_t>(path->transform()->childCount()));
    Pathobj.reserve(longest);
    // Sitting down adds the passenger as a child of its seat, so the seat gets room for one more
    // than it has.
    if (SeatNumber >= 0 && SeatNumber < static_cast<int>(engine->Seats.size()))
      if (GameObject* seat = engine->Seats[SeatNumber].get())
        seat->transform()->ReserveChildren(static_cast<size_t>(seat->transform()->childCount()) + 1);
  }
}

void Charactermove::Walknow() {
  // Without a train or a path to walk, the passenger stays where it is.
  Engine* engine = _Engineref ? _Engineref.get() : Engine::Obj.get();
  if (!engine || engine->Paths.empty()) return;
  GameObject* path = engine->Paths[Random::Range(0, static_cast<int>(engine->Paths.size()))].get();
  if (!path || path->transform()->childCount() == 0) return;
  _Engineref = engine;
  Trigger("Walk");
  IsWalk = true;
  Pathobj.clear();
  Pathobjparent = path;
  for (Transform* p : path->transform()->children()) Pathobj.push_back(p->gameObject());
}

void Charactermove::Update() {
  if (!IsWalk || Pathobj.empty()) return;
  const int last = static_cast<int>(Pathobj.size()) - 1;
  // An index outside the current path is brought to its last point: with 4 points, 6 becomes 3.
  if (Indexvalue < 0 || Indexvalue > last) Indexvalue = last;
  GameObject* point = Pathobj[Indexvalue].get();
  GameObject* end = Pathobj[last].get();
  if (!point || !end) {
    IsWalk = false;
    return;
  }
  Transform* t = transform();
  distance = Vector3::Distance(t->position(), point->transform()->position());
  Finalpointdistance = Vector3::Distance(t->position(), end->transform()->position());
  // A point counts as passed within this distance and need not be hit exactly. The last point has
  // no successor, so the index stops there.
  if (distance < kNextPointDistance && Indexvalue < last) {
    ++Indexvalue;
    point = Pathobj[Indexvalue].get();
    if (!point) return;
  }
  if (Finalpointdistance < kSitDistance) {
    IsWalk = false;
    Sit();
  }
  const float dt = Time::deltaTime();
  const Vector3 target = point->transform()->position();
  // Speed is per second: at 3 and a frame of 0.02 s the step is 0.06 units, and MoveTowards does
  // not overshoot the target.
  t->SetPosition(Vector3::MoveTowards(t->position(), target, Speed * dt));

  Currentrot = t->rotation();
  dir = target - t->position();
  // Standing on the point there is no direction to face.
  if (dir.SqrMagnitude() < 1e-10f) return;
  Newdir = Quaternion::LookRotation(dir).EulerAngles();
  // The turn is a yaw: the passenger keeps its current pitch and roll.
  const Vector3 e = Currentrot.EulerAngles();
  // At 0.02 s per frame the factor is 0.1, so a tenth of the remaining turn is made and the
  // rotation eases out.
  t->SetRotation(Quaternion::Lerp(t->rotation(), Quaternion::Euler(e.x, Newdir.y, e.z), kTurnRate * dt));
}

void Charactermove::Sit() {
  Trigger("Sit");
  Engine* engine = _Engineref.get();
  GameObject* seat = nullptr;
  if (engine && SeatNumber >= 0 && SeatNumber < static_cast<int>(engine->Seats.size()))
    seat = engine->Seats[SeatNumber].get();
  // A passenger without its seat sits down where it stands.
  if (!seat) return;
  Transform* t = transform();
  t->SetPosition(seat->transform()->position());
  t->SetParent(seat->transform(), true);
  // Set after parenting, because zero local angles mean facing as the seat does only once the seat
  // is the parent.
  t->SetLocalEulerAngles(Vector3());
  seated_ = true;
}

}  // namespace game
