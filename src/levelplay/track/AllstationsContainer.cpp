/*
 * Sets up a level's route in two steps. Awake turns the hand-over indices into a time limit, a
 * turned and enabled start station, the destination's name and a visible target marker; Start then
 * moves the camera rig to that station. During the drive, EnableStationsNow brings the stops back
 * after one is served, and the announcements can be muted together. Lookups go through At and
 * ObjAt, which answer null for an index outside the list.
 */
#include "levelplay/track/AllstationsContainer.h"

#include "common/Names.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/CheckStation.h"
#include "platform/core/Log.h"

namespace game {
using namespace platform;

namespace {
template <class T>
const T* At(const std::vector<T>& v, int i) {
  // The pointer leads into the vector itself, so it holds only until the vector changes.
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[i] : nullptr;
}
GameObject* ObjAt(const std::vector<Ref<GameObject>>& v, int i) {
  const Ref<GameObject>* r = At(v, i);
  return r ? r->get() : nullptr;
}
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void Bad(const std::string& what, int index) {
  Log::Error("AllstationsContainer: " + what + " index " + std::to_string(index) + " is out of range");
}
}  // namespace

void AllstationsContainer::RegisterMethods(MethodTable& m) {
  m.Add("EnableStationsNow", &AllstationsContainer::EnableStationsNow);
  m.Add("Allstaionsanouncementsstatus", &AllstationsContainer::Allstaionsanouncementsstatus);
}

void AllstationsContainer::Awake() {
  Obj = this;
  // Packs both stations into one table index: start 3 and destination 7 give 37. The rotation
  // table is thus read in blocks of ten, one block per start station.
  LevelValue = DestinationStationNumber + MainstationNumber * 10;
  // The hand-over indices come from outside the scene; each one out of range skips only its own step.
  const GameConfigure* data = gameData.get();
  if (const int* t = data ? At(data->StationTimervalues, UIcontrols::LevelNumber - 1) : nullptr) {
    AssignTimervalue = *t;
  } else {
    Bad("level number", UIcontrols::LevelNumber);
  }
  GameObject* start = ObjAt(_Allstations, MainstationNumber);
  if (!start) Bad("start station", MainstationNumber);
  if (start) {
    if (const float* yaw = data ? At(data->StationRotationValues, LevelValue) : nullptr) {
      Vector3 e = start->transform()->eulerAngles();
      start->transform()->SetEulerAngles({e.x, *yaw, e.z});
    } else {
      Bad("station rotation", LevelValue);
    }
    start->SetActive(true);
  }
  // The level begins at this station, so its own stop point is switched off.
  Show(ObjAt(_AllstationFinishpoints, MainstationNumber), false);
  if (const std::string* name = data ? At(data->DestinationStationName, DestinationStationNumber) : nullptr) {
    TargetDestinationName = *name;
  } else {
    Bad("destination", DestinationStationNumber);
  }
  // Comes after the station has been turned, because the people copy its yaw as well as its
  // position.
  if (start && Peopleobj) {
    Transform* p = Peopleobj->transform();
    p->SetPosition(start->transform()->position());
    Vector3 e = p->eulerAngles();
    p->SetEulerAngles({e.x, start->transform()->eulerAngles().y, e.z});
  }
  // A sub-station, when one is given, takes the marker in place of the main destination. The loop
  // does not end at the first match, so every middle stop of that name is marked.
  if (TargetSubStationName.empty()) {
    if (GameObject* fp = ObjAt(_AllstationFinishpoints, DestinationStationNumber))
      if (auto* st = fp->GetComponent<CheckStation>(); st && st->Finderobj) st->Finderobj->SetActive(true);
  } else {
    for (auto& m : _Allmiddlestations) {
      if (!m || common::NameAfterPrefix(m->name(), common::kMiddleStopPrefix) != TargetSubStationName)
        continue;
      if (auto* st = m->GetComponent<CheckStation>(); st && st->Finderobj) st->Finderobj->SetActive(true);
    }
  }
}

void AllstationsContainer::Start() {
  GameObject* start = ObjAt(_Allstations, MainstationNumber);
  if (Camfollow::Obj && start) Camfollow::Obj->transform()->SetPosition(start->transform()->position());
  if (UIcontrols::LevelNumber == 9) Show(Level2help.get(), true);
  if (UIcontrols::LevelNumber == 8) Show(Level3help.get(), true);
  Show(Station.get(), true);
  Show(Substaion.get(), true);
  Show(Mapobjs.get(), true);
}

void AllstationsContainer::EnableStationsNow(const std::string& CurrentStation) {
  for (auto& f : _AllstationFinishpoints) {
    if (!f) continue;
    // Only the stop just named goes off. One switched off by an earlier call comes on again, since
    // its name no longer matches.
    f->SetActive(common::NameAfterPrefix(f->name(), common::kMainStopPrefix) != CurrentStation);
  }
  for (auto& m : _Allmiddlestations) {
    if (!m) continue;
    m->SetActive(true);
    // Undoes what arming and serving a stop hid: the stop trigger and the station's train object.
    if (auto* st = m->GetComponent<CheckStation>()) st->EnableColliderobj();
  }
}

void AllstationsContainer::Allstaionsanouncementsstatus(bool status) {
  for (auto& a : _Allstationanouncements) {
    if (!a) continue;
    for (auto& s : a->Sources())
      if (s) s->SetMute(status);
  }
}

}  // namespace game
