/*
 * Decides what follows when the train meets something. Trigger contacts go to Dispatch, which
 * tests names and tags; solid contacts go to OnCollisionEnter. A FinishStation trigger arms
 * Finishpointobj, and StationStep then fills a gauge in fixed steps until ServeStop or MissStop
 * ends the stop. Counted passes use no gauge and are settled 3 s later by CheckForCrash. IsCrashed
 * links the crash and counting paths: once set, it holds back further crashes and pending passes.
 */
#include "levelplay/track/CheckTrigger.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/KeyValue.h"
#include "common/Names.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/Engine.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/RemoveObject.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Storepage.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"
#include "publishersdk/sdk/KelmoSdk.h"

namespace game {
using namespace platform;

namespace {

// Tested before the tags in OnCollisionEnter, so even an object tagged "Obstacle" causes no crash
// from this layer.
constexpr int kNeverCrashLayer = 15;
constexpr const char* kMiddleStop = "StationMiddle";

void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void Show(const Ref<GameObject>& g, bool on) { Show(g.get(), on); }
void Show(const Ref<TextMesh>& t, bool on) {
  if (TextMesh* m = t.get()) m->gameObject()->SetActive(on);
}
void SetText(const Ref<TextMesh>& t, std::string_view s) {
  if (TextMesh* m = t.get()) m->SetText(s);
}
void EnableCollider(const Ref<Collider>& c, bool on) {
  if (Collider* k = c.get()) k->SetEnabled(on);
}
bool Contains(std::string_view s, const char* part) { return s.find(part) != std::string_view::npos; }

constexpr std::string_view kReached = " REACHED!";
constexpr std::string_view kStationReached = "STATION ";
constexpr std::string_view kResumeJourney = " REACHED  \n RESUME JOURNEY TO ";

// The longest name a stop of this level can show.
size_t LongestStationName() {
  size_t n = std::max(AllstationsContainer::TargetDestinationName.size(),
                      AllstationsContainer::TargetSubStationName.size());
  if (AllstationsContainer* all = AllstationsContainer::Obj.get()) {
    for (auto& f : all->_AllstationFinishpoints)
      if (f) n = std::max(n, common::NameAfterPrefix(f->name(), common::kMainStopPrefix).size());
    for (auto& m : all->_Allmiddlestations)
      if (m) n = std::max(n, common::NameAfterPrefix(m->name(), common::kMiddleStopPrefix).size());
  }
  return n;
}

CheckStation* ParentStation(GameObject& stop) {
  Transform* p = stop.transform()->parent();
  return p ? p->gameObject()->GetComponent<CheckStation>() : nullptr;
}

void EnableListener(UIcontrols* ui) {
  if (!ui || !ui->Maincam) return;
  if (auto* l = ui->Maincam->GetComponentInChildren<AudioListener>(true)) l->SetEnabled(true);
}

// Parks the camera rig at a pose of the train and stops it following.
void ParkCamera(UIcontrols* ui, const Ref<GameObject>& pose) {
  // The rig assigned to the UI has priority; the global one serves when there is no UI or its
  // reference is empty.
  Camfollow* rig = ui && ui->_Camfollow ? ui->_Camfollow.get() : Camfollow::Obj.get();
  if (!rig) return;
  rig->IsCameraEnable = true;
  if (GameObject* p = pose.get()) {
    rig->transform()->SetPosition(p->transform()->position());
    rig->transform()->SetEulerAngles(p->transform()->eulerAngles());
  }
}

}  // namespace

void CheckTrigger::RegisterMethods(MethodTable& m) {
  m.Add("ShowResumepage", &CheckTrigger::ShowResumepage);
  m.Add("ShowLevelFail", &CheckTrigger::ShowLevelFail);
  m.Add("EnableTutorial3d", &CheckTrigger::EnableTutorial3d);
  m.Add("HideStationStatus", &CheckTrigger::HideStationStatus);
  m.Add("CheckForCrash", &CheckTrigger::CheckForCrash);
}

void CheckTrigger::Start() {
  if (Engine::Obj) _Engineref = Engine::Obj;
  if (UIcontrols::Obj) _UIcontrolsref = UIcontrols::Obj;
  Finishpointobj = nullptr;
  IsStationSkipped = false;
  IsCrashed = false;
  // Room for the stop texts now, so that serving a stop mid-drive allocates nothing.
  const size_t name = LongestStationName();
  // Sized for the longer text, which holds two names: the fixed parts take 8 and 30 characters, so
  // names of up to 12 need 62. The "REACHED!" text has one name and 9 more characters and fits as
  // well.
  const size_t room = kStationReached.size() + kResumeJourney.size() + 2 * name;
  stationname.reserve(name);
  destinationstationname.reserve(name);
  status_text_.reserve(room);
  if (UIcontrols* ui = _UIcontrolsref.get()) {
    if (TextMesh* t = ui->_TargetReachedobj.get()) t->ReserveText(name + kReached.size());
    if (TextMesh* t = ui->_GotoNextStationobj.get()) t->ReserveText(room);
  }
}

bool CheckTrigger::HeadingTest(const Transform* trigger) {
  trainangles = transform()->eulerAngles();
  colangles = trigger->eulerAngles();
  // The difference is taken as it is, without wrapping. A train at 350 and a trigger at 170 give
  // 180 and pass, as they face opposite ways; 350 and 10 give 340 and fail, though they are just
  // 20 degrees apart.
  temp = std::fabs(trainangles.y - colangles.y);
  return temp > 170.0f && temp <= 271.0f;
}

// ---------------------------------------------------------------------------------------- dispatch

void CheckTrigger::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()) return;
  Dispatch(*other->gameObject());
}

void CheckTrigger::OnTriggerExit(Collider* other) {
  if (!other || !other->CompareTag("Turntrigger")) return;
  if (Engine* e = Engine::Obj.get()) e->CheckTriggerObj = nullptr;
}

void CheckTrigger::Dispatch(GameObject& t) {
  // Rules are tested one after another on the same call; a trigger can match a name and a tag rule.
  Ref<GameObject> alive = &t;
  // The rules see the name the trigger had when it was hit (a rule may rename or destroy it), copied
  // into a fixed buffer so that passing a trigger allocates nothing.
  char kept[64];
  std::string spilled;
  std::string_view name = t.name();
  // A name of exactly 64 characters still fits, because the view carries its length and needs no
  // terminator. From 65 on the string takes over.
  if (name.size() <= sizeof kept) {
    name = std::string_view(kept, name.copy(kept, sizeof kept));
  } else {
    spilled = name;
    // The view has to point at the copy and not at the trigger's own name; spilled lives until the
    // function returns.
    name = spilled;
  }
  if (t.CompareTag("ThemePiece")) ThemePiece(t);
  Engine* engine = _Engineref.get();
  // Before coupling only scenery spawns.
  if (!engine || !engine->isEngineattached || !alive) return;
  UIcontrols* ui = _UIcontrolsref.get();

  if (name == "HelpTurnTrigger") {
    if (Engine::Obj) Engine::Obj->IncreaseDragValues();
    if (Tutorial* tut = Tutorial::Obj.get()) {
      EnableCollider(tut->Verticalcontrol, false);
      EnableCollider(tut->Gearcontrol, false);
      EnableCollider(tut->Horizontalcontrol, true);
      Show(tut->Turntext, true);
    }
  }
  if (name == "HelpTurnTrigger2") {
    if (Engine::Obj) Engine::Obj->IncreaseDragValues();
    // The step advances from 3 only, so passing the trigger again does not repeat it.
    if (TutorialControls3d* cab = TutorialControls3d::Obj.get(); cab && cab->Count == 3) {
      cab->Count = 4;
      cab->ShowTurnnow();
    }
  }
  if (name == "HelpFinishTrigger") {
    if (Tutorial* tut = Tutorial::Obj.get()) {
      Time::SetTimeScale(0);
      EnableCollider(tut->Verticalcontrol, true);
      EnableCollider(tut->Gearcontrol, false);
      EnableCollider(tut->Horizontalcontrol, true);
      Show(tut->Deaccelnow, true);
      Invoke("EnableTutorial3d", 4.0f);
    }
  }
  if ((name == "Level2help" || name == "Level3help") && ui) Show(ui->Decideyourwaytext, true);
  if (name == "HelpFinishTriggerFinal") LevelOneFinish();
  // The rules below use the trigger itself again, so they must not run if a name rule has
  // destroyed it.
  if (!alive) return;
  if (t.CompareTag("FinishTrigger")) CountedPass(t);
  if (t.CompareTag("Obstacle") && !IsCrashed) Crash(false);
  // Remembered until the train leaves a turn trigger, when OnTriggerExit clears it.
  if (t.CompareTag("Turntrigger")) engine->CheckTriggerObj = &t;
  if (t.CompareTag("SetorReset") && HeadingTest(t.transform())) {
    if (auto* group = t.GetComponent<SetTrackStatus>()) group->CheckTracksStatusNow();
  }
  if (t.CompareTag("Savepoint")) {
    // The heading guards the save alone; the indications below appear in either direction.
    if (HeadingTest(t.transform())) engine->Checksavepoint();
    if (ui && Contains(name, "SavepointTrain")) {
      Show(ui->Trainjunctionindication, true);
      Show(ui->Trackjunctionindication, false);
    }
    if (ui && Contains(name, "SavepointJunction")) {
      Show(ui->Trackjunctionindication, true);
      Show(ui->Trainjunctionindication, false);
    }
  }
  if (t.CompareTag("StationReach") && HeadingTest(t.transform()) && ui)
    Show(ui->Stationreachindication, true);
  if (t.CompareTag("AIStartTrigger")) {
    Transform* parent = t.transform()->parent();
    AItrain* ai = parent ? parent->gameObject()->GetComponent<AItrain>() : nullptr;
    if (ai) {
      if (ai->_Thisanim) ai->_Thisanim->SetEnabled(true);
      if (auto* anim = parent->gameObject()->GetComponent<Animator>()) {
        anim->SetTrigger("Startnow");
        // Switched off once the AI train is started, so the same trigger does not start it again.
        // If the parent has no Animator, the trigger stays on.
        t.SetActive(false);
        ai->StartsoundNow();
      }
    }
  }
  // Arming comes last because it hides the station's stop trigger.
  if (t.CompareTag("FinishStation")) ArmStop(t);
}

void CheckTrigger::ThemePiece(GameObject& trigger) {
  // The trigger's name is also the resource's name. If nothing loads under it, the trigger stays
  // active and no piece appears.
  auto piece = Resources::Load<Prefab>("ThemePieces/" + trigger.name());
  if (!piece) return;
  GameObject* copy = Instantiate(*piece, piece->position, piece->rotation);
  if (copy) copy->SetName(trigger.name());
  // Turned off after the copy is made, so that one trigger spawns one piece.
  trigger.SetActive(false);
}

void CheckTrigger::EnableTutorial3d() {
  if (UIcontrols* ui = UIcontrols::Obj.get()) Show(ui->Tutorialobj2, true);
  if (TutorialControls3d::Obj) TutorialControls3d::Obj->ShowCameraNow();
}

void CheckTrigger::LevelOneFinish() {
  Time::SetTimeScale(0);
  UIcontrols* ui = _UIcontrolsref.get();
  if (ui) EnableCollider(ui->Camerabtn, false);
  Engine* engine = _Engineref.get();
  // The active interior decides which tutorial goes on: the cab one from step 5 to 6, or the
  // outside one from 8 to 9. At any other step neither moves.
  if (engine && engine->InteriorObject && engine->InteriorObject->activeSelf()) {
    if (TutorialControls3d* cab = TutorialControls3d::Obj.get(); cab && cab->Count == 5) {
      cab->Count = 6;
      cab->Deaccelnow();
      if (Controls3d* lever = engine->_Accelarationobj.get()) {
        if (auto* c = lever->gameObject()->GetComponent<Collider>()) c->SetEnabled(true);
        lever->ResetCameraAngles();
      }
    }
  } else if (Tutorial* tut = Tutorial::Obj.get(); tut && tut->Count == 8) {
    tut->Count = 9;
    Show(tut->Deaccelnow, true);
  }
  // The tutorial's result and reward are one event: kept together or not at all.
  common::KeyValue::Event result;
  // The tutorial's reward is paid once, on the first finish that raises level 1 to three stars.
  if (Levelselction::GetLevelStarstatus(1) <= 2) {
    Levelselction::SetLevelStarsStatus(1, 3);
    Storepage::Addcoins(Levelselction::Rewardvalue);
  }
  // Outside the condition, so it runs on each finish, whether or not the reward was paid, and
  // still within the lifetime of the event above.
  Levelselction::SetLevelStatus(2);
}

// ------------------------------------------------------------------------------------------ crashes

void CheckTrigger::OnCollisionEnter(const Collision& c) {
  Transform* hit = c.transform;
  // After the first crash further contacts are ignored, so the resume page is not scheduled twice
  // by debris.
  if (!hit || IsCrashed) return;
  GameObject* obj = hit->gameObject();
  if (obj->layer() == kNeverCrashLayer) return;
  if (obj->CompareTag("Obstacle")) {
    Crash(true);
    return;
  }
  if (!obj->CompareTag("AITrain")) return;
  Transform* parent = hit->parent();
  Animator* path = parent ? parent->gameObject()->GetComponent<Animator>() : nullptr;
  // An AI train counts only if its parent carries an Animator; otherwise the contact is dropped
  // without a crash.
  if (!path) return;
  // The animation stops before the bodies are enabled and pushed, as it would otherwise go on
  // moving the train along its path.
  path->SetEnabled(false);
  if (auto* ai = parent->gameObject()->GetComponent<AItrain>()) {
    ai->Enablerigidbodies();
    ai->Invoke("Disableobjectnow", 3.0f);
  }
  if (auto* body = obj->GetComponent<Rigidbody>()) body->AddExplosionForce(50, hit->position(), 10);
  Crash(true);
}

void CheckTrigger::Crash(bool physical) {
  // Must be set before ShowResumepage, which passes it on as the delay: 3 s after a crash, 1 s
  // after a missed station.
  Resumetimer = 3;
  UIcontrols* ui = _UIcontrolsref.get();
  if (ui && ui->_Resumepagetitletext) ui->_Resumepagetitletext->SetText("CRASHED!");
  ShowResumepage();
  // A trigger obstacle ends here with the resume page alone. The idle engine, the crash sound and
  // the parked camera belong to solid impacts.
  if (!physical) return;
  if (Engine* e = Engine::Obj.get()) {
    e->IsEngingIdle = true;
    e->Crashsound();
  }
  ParkCamera(ui, Engine::Obj ? Engine::Obj->Crashpos : Ref<GameObject>{});
}

void CheckTrigger::ShowResumepage() {
  Controlsdrag::Dragvalue = 0;
  if (Engine::Obj) Engine::Obj->IncreaseDragValues();
  // Set for a missed station too, since MissStop also comes through here; a counted pass still
  // pending is then dropped.
  IsCrashed = true;
  if (UIcontrols* ui = UIcontrols::Obj.get()) {
    ui->DisableControls();
    ui->Invoke("Showsresumepagenow", Resumetimer);
  }
  if (Camfollow::Obj) Camfollow::Obj->Camview = 1;
}

void CheckTrigger::ShowLevelFail() {
  Controlsdrag::Dragvalue = 0;
  if (Engine::Obj) Engine::Obj->IncreaseDragValues();
  // Blocks later crashes, which would bring up the resume page over the fail page scheduled below.
  IsCrashed = true;
  if (Camfollow::Obj) Camfollow::Obj->Camview = 1;
  if (UIcontrols* ui = UIcontrols::Obj.get()) {
    ui->DisableControls();
    ui->Invoke("ShowLevelFail", 2.0f);
  }
}

// ------------------------------------------------------------------------------------ station stops

void CheckTrigger::ArmStop(GameObject& trigger) {
  // StationStep does nothing until this is set. Fillamount is not cleared here; ServeStop and
  // MissStop both leave it at 0 for the next stop.
  Finishpointobj = &trigger;
  if (UIcontrols* ui = _UIcontrolsref.get()) {
    Show(ui->_Fillamount, true);
    if (Transform* bar = ui->Fillbar.get()) {
      Vector3 s = bar->localScale();
      // Height and depth are taken from the bar now, because later steps change only x of
      // _scalevalues.
      _scalevalues = {0, s.y, s.z};
      bar->SetLocalScale(_scalevalues);
    }
  }
  // Hides the stop trigger while the stop is open, so that it cannot be entered and armed a second
  // time.
  if (CheckStation* st = ParentStation(trigger)) st->DisableColliderobj();
}

void CheckTrigger::FixedUpdate() { StationStep(); }

void CheckTrigger::StationStep() {
  GameObject* stop = Finishpointobj.get();
  UIcontrols* ui = _UIcontrolsref.get();
  // The gauge rests while the timer is stopped or the time scale is 0, and stays off after a
  // missed station.
  if (!stop || IsStationSkipped || (ui && ui->IsTimerstopped) || Time::timeScale() == 0) return;
  dist = Vector3::Distance(transform()->position(), stop->transform()->position());
  if (dist < kFillRange) {
    // Kept a whole number of steps (fifths) so that 500 steps fill exactly.
    Fillamount = Mathf::Clamp(std::round((Fillamount + kFillPerStep) * 5.0f) / 5.0f, 0.0f, 100.0f);
    if (ui) {
      // The text rounds up while the bar does not: a Fillamount of 40.2 shows as 41 with the bar
      // at 0.402.
      SetText(ui->_Fillamount, std::to_string(static_cast<int>(std::ceil(Fillamount))));
      _scalevalues.x = Mathf::Clamp(Fillamount / 100.0f, 0.0f, 1.0f);
      if (ui->Fillbar) ui->Fillbar->SetLocalScale(_scalevalues);
    }
    if (Fillamount >= 100.0f) {
      ServeStop(*stop);
      // Leaves at once, because the stop is already closed and must not also be tested as missed
      // in the same step.
      return;
    }
  }
  // Leaving the fill range alone costs nothing: the gauge keeps its value until the train comes
  // back or gets beyond kMissRange.
  if (dist > kMissRange) MissStop();
}

void CheckTrigger::ServeStop(GameObject& stop) {
  UIcontrols* ui = _UIcontrolsref.get();
  Fillamount = 0;
  _scalevalues.x = 0;
  if (ui) {
    SetText(ui->_Fillamount, "0");
    if (ui->Fillbar) ui->Fillbar->SetLocalScale(_scalevalues);
    Show(ui->_Fillamount, false);
  }
  EnableListener(ui);
  // This view and the names cut from it refer to the stop's own name, so the stop must keep that
  // name until they have been used.
  const std::string_view n = stop.name();
  const bool middle = Contains(n, kMiddleStop);
  const bool any_middle = Contains(n, "Middle");
  const std::string_view main_name = common::NameAfterPrefix(n, common::kMainStopPrefix);
  const std::string_view middle_name = common::NameAfterPrefix(n, common::kMiddleStopPrefix);
  const std::string& dest = AllstationsContainer::TargetDestinationName;
  const std::string& sub = AllstationsContainer::TargetSubStationName;
  // With a sub-station set, the main destination is not the target. For destination A and
  // sub-station B, a stop at A only shows the resume text, while the middle stop B completes the
  // level.
  const bool target = (dest == main_name && sub.empty()) || (middle && !sub.empty() && middle_name == sub);
  if (target) {
    if (ui) {
      Show(ui->_TargetReachedobj, true);
      if (!dest.empty()) SetText(ui->_TargetReachedobj, status_text_.assign(dest).append(kReached));
      // Written second on purpose: when both names are set, the sub-station's text replaces the
      // destination's.
      if (!sub.empty()) SetText(ui->_TargetReachedobj, status_text_.assign(sub).append(kReached));
    }
    // A hide still pending from an earlier stop would take the new text away too soon, so it is
    // cancelled before the new one is scheduled.
    CancelInvoke("HideStationStatus");
    Invoke("HideStationStatus", 2.0f);
    // Comes half a second after the text is hidden, so the two are not on screen together.
    if (ui) ui->Invoke("ShowLevelcomplete", 2.5f);
    Controlsdrag::Dragvalue = 0;
    if (Engine* e = _Engineref.get()) e->MakeAllBhogiesStatic(true);
    if (ui) ui->DisableControls();
    ParkCamera(ui, _Engineref ? _Engineref->Finishpos : Ref<GameObject>{});
  } else {
    // Copied into a member before EnableStationsNow is called, which takes a string and not a
    // view.
    stationname = middle ? middle_name : main_name;
    if (!dest.empty()) destinationstationname = dest;
    // The sub-station overrides the destination here too. A stop at A on the way to B reads
    // "STATION A REACHED", then "RESUME JOURNEY TO B".
    if (!sub.empty()) destinationstationname = sub;
    if (ui) {
      Show(ui->_GotoNextStationobj, true);
      status_text_.assign(kStationReached).append(stationname).append(kResumeJourney);
      SetText(ui->_GotoNextStationobj, status_text_.append(destinationstationname));
    }
    CancelInvoke("HideStationStatus");
    Invoke("HideStationStatus", 2.0f);
    // Not a middle stop, so the station's name is the main stop's.
    if (AllstationsContainer::Obj && !any_middle) AllstationsContainer::Obj->EnableStationsNow(stationname);
  }
  if (CheckStation* st = ParentStation(stop)) st->DisableTrainobj();
  if (ui) ui->Totalstops += 1;
  // Closes the stop: StationStep returns early from now on until another trigger arms one.
  Finishpointobj = nullptr;
}

void CheckTrigger::MissStop() {
  UIcontrols* ui = _UIcontrolsref.get();
  Fillamount = 0;
  if (ui) {
    SetText(ui->_Fillamount, "0");
    Show(ui->_Fillamount, false);
    Show(ui->_MissionSkipped, true);
    ui->DisableControls();
  }
  // Replaces any hide still pending, so that the skipped notice gets its full 1.5 s.
  CancelInvoke("HideStationStatus");
  Invoke("HideStationStatus", 1.5f);
  Controlsdrag::Dragvalue = 0;
  if (Engine* e = _Engineref.get()) e->MakeAllBhogiesStatic(true);
  // Finishpointobj stays set, so this flag is what keeps the next fixed step from missing the same
  // stop again.
  IsStationSkipped = true;
  Resumetimer = 1;
  if (ui && ui->_Resumepagetitletext) ui->_Resumepagetitletext->SetText("STATION MISSED!");
  ShowResumepage();
  EnableListener(ui);
}

void CheckTrigger::HideStationStatus() {
  UIcontrols* ui = _UIcontrolsref.get();
  if (!ui) return;
  // All three texts are hidden, whichever of them was shown, so one scheduled call serves every
  // outcome.
  Show(ui->_GotoNextStationobj, false);
  Show(ui->_TargetReachedobj, false);
  Show(ui->_MissionSkipped, false);
}

// ------------------------------------------------------------------------------------ counter passes

void CheckTrigger::CountedPass(GameObject& trigger) {
  // Switched off first, so that the train's other colliders cannot count the same pass again.
  trigger.SetActive(false);
  if (Transform* p = trigger.transform()->parent(); p && p->gameObject()->GetComponent<RemoveObject>())
    Stopobject = p->gameObject();
  // The delay gives a crash time to happen: if IsCrashed is set within these 3 s, the pass does
  // not count.
  Invoke("CheckForCrash", 3.0f);
}

void CheckTrigger::CheckForCrash() {
  if (IsCrashed) return;
  UIcontrols* ui = UIcontrols::Obj.get();
  if (!ui) return;
  ui->CheckTargetCount += 1;
  // Levels are numbered from 1 and the table from 0, so level 1 reads the first entry. A level
  // without an entry is logged and cannot be completed by passes.
  const int index = UIcontrols::LevelNumber - 1;
  if (index < 0 || index >= static_cast<int>(ui->LevelTarget.size())) {
    Log::Error("CheckTrigger: no pass target for level " + std::to_string(UIcontrols::LevelNumber));
    return;
  }
  // With a target of 3, the first two passes hide the remembered object and return; the third goes
  // on to complete the level.
  if (ui->CheckTargetCount < ui->LevelTarget[index]) {
    Show(Stopobject, false);
    return;
  }
  if (Engine::Obj) Engine::Obj->IncreaseDragValues();
  // Controls go off before the ad and the completion page, so the train takes no more input behind
  // them.
  ui->DisableControls();
  if (KelmoSdk* sdk = KelmoSdk::Instance()) sdk->ShowInterstitial();
  ui->ShowLevelcomplete();
}

}  // namespace game
