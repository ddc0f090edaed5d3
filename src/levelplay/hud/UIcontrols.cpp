/*
 * Turns pointer presses and a one-second clock into the course of a level. LateUpdate casts a ray
 * from the pointer and Dispatch maps the hit object's name to an action, while ShowTimer counts
 * down and ends the level when time runs out. Pages and popups are groups of objects switched on
 * and off, with no stored screen state, so closing one rebuilds the HUD from the engine and the
 * camera view. The time scale, Controlsdrag::Dragvalue and the rig's Camview are shared with other
 * classes. Start caches the tutorial and the camera rig, whose Obj must be set by then.
 */
#include "levelplay/hud/UIcontrols.h"

#include <cstdio>

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "levelplay/world/Enableallnow.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Settingspage.h"
#include "menus/pages/Storepage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/probe/UiPressLog.h"
#include "platform/ui/Graphic.h"
#include "publishersdk/sdk/KelmoSdk.h"

namespace game {
using namespace platform;

namespace {

constexpr const char* kMenuScene = "Menupage";
// Completing this level unlocks nothing further.
constexpr int kLastLevel = 90;

// The Show overloads all end here and ignore a null reference. Those taking a text or a collider
// switch the whole object it sits on, not just the component.
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void Show(const Ref<GameObject>& g, bool on) { Show(g.get(), on); }
void Show(const Ref<TextMesh>& t, bool on) {
  if (TextMesh* m = t.get()) m->gameObject()->SetActive(on);
}
void Show(const Ref<Collider>& c, bool on) {
  if (Collider* k = c.get()) k->gameObject()->SetActive(on);
}
void SetText(const Ref<TextMesh>& t, const std::string& s) {
  if (TextMesh* m = t.get()) m->SetText(s);
}
void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* m = t.get()) m->SetText(s);
}
// Unlike Show, this leaves the object active and switches only its collider, which is how a
// tutorial step locks a button that stays in place.
void EnableCollider(const Ref<Collider>& c, bool on) {
  if (Collider* k = c.get()) k->SetEnabled(on);
}
void EnableCamera(Camera* c, bool on) {
  if (c) c->SetEnabled(on);
}
// Searches inactive children too, so a listener can be switched while its object is hidden.
void EnableListener(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get())
    if (auto* l = o->GetComponentInChildren<AudioListener>(true)) l->SetEnabled(on);
}
AudioSource* PageSound(const Ref<GameObject>& page) {
  return page ? page->GetComponent<AudioSource>() : nullptr;
}
bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
void Report(common::PageType type, int level, int score) {
  if (AdManager* ads = AdManager::instance.get()) ads->RunActions(type, level, score);
}
void Interstitial() {
  if (KelmoSdk* sdk = KelmoSdk::Instance()) sdk->ShowInterstitial();
}

}  // namespace

// The strings are the names that Invoke, InvokeRepeating and CancelInvoke look up, such as
// "ShowTimer" in Start. Renaming one here means changing those calls as well.
void UIcontrols::RegisterMethods(MethodTable& m) {
  m.Add("ShowTimer", &UIcontrols::ShowTimer);
  m.Add("Showsresumepagenow", &UIcontrols::Showsresumepagenow);
  m.Add("ShowLevelcomplete", &UIcontrols::ShowLevelcomplete);
  m.Add("ShowLevelFail", &UIcontrols::ShowLevelFail);
  m.Add("Showattachenginetext", &UIcontrols::Showattachenginetext);
  m.Add("GotoHome", &UIcontrols::GotoHome);
  m.Add("LevelCompleteNextfunc", &UIcontrols::LevelCompleteNextfunc);
  m.Add("LevelfailRetryFunc", &UIcontrols::LevelfailRetryFunc);
  m.Add("PauseHomeClicked", &UIcontrols::PauseHomeClicked);
  m.Add("Showpausepopup", &UIcontrols::Showpausepopup);
  m.Add("Hidepausepopup", &UIcontrols::Hidepausepopup);
  m.Add("Showmap", &UIcontrols::Showmap);
  m.Add("Hidemap", &UIcontrols::Hidemap);
  m.Add("MakeForward", &UIcontrols::MakeForward);
  m.Add("MakeReverse", &UIcontrols::MakeReverse);
}

// --------------------------------------------------------------------------------- creation, start

void UIcontrols::Awake() {
  Obj = this;
  if (Parentobj) Parentobj->transform()->SetLocalPosition({0, 0, 0});
  if (LevelNumber == 1) {
    Show(Tutorialobj, true);
    EnableCollider(Pausebtn, false);
  }
}

void UIcontrols::Start() {
  if (Tutorial::Obj) _Tutorialobj = Tutorial::Obj;
  if (Engine::Obj) _Engineref = Engine::Obj;
  if (Camfollow* rig = Camfollow::Obj.get()) {
    _Camfollow = rig;
    Maincam = rig->gameObject();
    // The rig's camera may sit on the rig or on a child of it.
    if (auto* cam = rig->gameObject()->GetComponentInChildren<Camera>()) Maincameracomponent = cam;
  }
  Show(_Fillamount, false);
  Show(_GotoNextStationobj, false);
  Show(_TargetReachedobj, false);
  Show(_MissionSkipped, false);
  Show(_passengerstext, false);
  // The map camera stays off until Showmap. Its starting position becomes Initialpos, the base
  // from which the first pan is measured.
  if (_Camfollow && _Camfollow->Mapcamera) {
    Mapcamera = _Camfollow->Mapcamera;
    Mapcamera->SetEnabled(false);
    Initialpos = Mapcamera->transform()->position();
  }
  Show(Mapclosebtn, false);
  if (Gearobj)
    if (auto* sr = Gearobj->GetComponent<SpriteRenderer>()) _Gearspriterenderobj = sr;
  SetText(_Traindirection, "F");
  if (_Gearspriterenderobj) _Gearspriterenderobj->SetSprite(Forwardspr);
  if (Settingspage::isMute) {
    if (AudioSource* s = PageSound(Levelfail)) s->SetMute(true);
    if (AudioSource* s = PageSound(Levelcomplete)) s->SetMute(true);
  }
  TotaltimeSpendonLevel = 0;
  Totalstops = 0;
  // The clock runs as a named repeating call, so that the end pages can stop it with CancelInvoke
  // under the same name.
  InvokeRepeating("ShowTimer", 0, 1);
  if (AllstationsContainer::Obj) Targetseconds = AllstationsContainer::Obj->AssignTimervalue;
  Invoke("Showattachenginetext", 2);
  // Outside the tutorial the locomotive starts in reverse, to back onto its coaches.
  if (!Tutorial::Obj) MakeReverse();
  Report(common::PageType::InGame, LevelNumber, 0);
}

// ------------------------------------------------------------------------------------ control groups

void UIcontrols::SetMainCamera(bool on) { EnableCamera(Maincameracomponent.get(), on); }

// Also leaves the cab view: the main camera goes on and the engine's interior is hidden, so a page
// that follows is seen from outside. Enablecontrols brings the buttons back, except for the map's
// close button.
void UIcontrols::DisableControls() {
  Show(Horizontalset, false);
  Show(Verticalset, false);
  Show(Camerabtn, false);
  Show(Pausebtn, false);
  Show(Gearobj, false);
  SetMainCamera(true);
  if (Engine::Obj) Show(Engine::Obj->InteriorObject, false);
  if (Camfollow::Obj) Camfollow::Obj->SetCameraPosition();
  Show(Hornbtn, false);
  Show(Mapbutton, false);
  Show(Mapclosebtn, false);
  Show(TimerText, false);
}

void UIcontrols::Enablecontrols() {
  Show(Horizontalset, true);
  Show(Verticalset, true);
  Show(Camerabtn, true);
  Show(Pausebtn, true);
  Show(Gearobj, true);
  SetMainCamera(true);
  if (Engine::Obj) Show(Engine::Obj->InteriorObject, false);
  Show(Hornbtn, true);
  Show(Mapbutton, true);
  Show(TimerText, true);
}

// Does nothing while a tutorial exists. There the direction changes through DirectionToggle, which
// also advances the tutorial's counter.
void UIcontrols::MakeForward() {
  if (Tutorial::Obj || !Engine::Obj) return;
  Engine::Obj->Moveforward();
  DirectionDisplay();
}

void UIcontrols::MakeReverse() {
  if (Tutorial::Obj || !Engine::Obj) return;
  Engine::Obj->Movereverse();
  DirectionDisplay();
}

// Reads the engine's static flag, so it has to run after the direction has changed, as it does in
// MakeForward, MakeReverse and DirectionToggle.
void UIcontrols::DirectionDisplay() {
  const bool rev = Engine::Isreverse;
  SetText(_Traindirection, rev ? "R" : "F");
  if (_Gearspriterenderobj) _Gearspriterenderobj->SetSprite(rev ? Reversespr : Forwardspr);
}

// The throttle is held in three places: the shared Dragvalue, the slider and the engine's
// _Accelarationobj. All three are reset together so that they agree. The slider is searched for
// among inactive children too, because Verticalset is hidden in the cab view.
void UIcontrols::ResetAccelaration() {
  Controlsdrag::Dragvalue = 0;
  if (Verticalset)
    if (auto* slider = Verticalset->GetComponentInChildren<Controlsdrag>(true)) slider->ResetAccelaration();
  if (Engine::Obj && Engine::Obj->_Accelarationobj) Engine::Obj->_Accelarationobj->ResetVerticalDrag();
}

void UIcontrols::Hidealltext() {
  Show(_GotoNextStationobj, false);
  Show(_Fillamount, false);
  Show(_MissionSkipped, false);
  Show(_passengerstext, false);
  Show(_TargetReachedobj, false);
  Show(Attachenginetextobj, false);
}

void UIcontrols::Showattachenginetext() { Show(Attachenginetextobj, true); }

// ------------------------------------------------------------------------------------ button dispatch

void UIcontrols::Update() {
  // GetKey is true for as long as the key is held, so the number moves on every frame, from 1 up
  // to 5 and then back to 1.
  if (Input::GetKey(KeyCode::Space)) Engineselected = Engineselected <= 4 ? Engineselected + 1 : 1;
  // Switches between 1 and 2 only, once per key press; a value of 2 or more goes back to 1.
  if (Input::GetKeyDown(KeyCode::LeftControl) && _Camfollow)
    _Camfollow->Camview = _Camfollow->Camview < 2 ? _Camfollow->Camview + 1 : 1;
}

void UIcontrols::LateUpdate() {
  // Runs whatever the time scale: the pause page's buttons are hit while the game stands still.
  if (Input::GetMouseButtonDown(0) && Cam) {
    ray = Cam->ScreenPointToRay(Input::mousePosition());
    // Cleared before each cast, so that a miss cannot leave the transform of an earlier hit
    // behind.
    hit = {};
    if (Physics::Raycast(ray, hit, kRayLength, Physics::kDefaultRaycastLayers) && hit.transform)
      Dispatch(hit.transform->gameObject()->name());
  }
  MapStep();
}

namespace {
// The names the dispatch answers; a press on one of them shows in the run's log like a canvas button's.
constexpr const char* kButtonNames[] = {"Camview", "Reverse",   "Retry",  "Next",    "LevelfailRetry",
                                        "LevelfailHome", "Pause", "Resume", "PauseHome", "Horn",
                                        "Showmap", "Closemap",  "Zoomin", "Zoomout", "Diskbrake"};
}  // namespace

// Buttons are told apart by the name of their object alone, so renaming one in the scene
// disconnects it. A name that is not listed does nothing. A new button needs an entry both in
// kButtonNames, for the log, and in the chain below.
void UIcontrols::Dispatch(const std::string& name) {
  for (const char* known : kButtonNames)
    if (name == known) UiPressLog::Report(name);
  Engine* engine = Engine::Obj.get();
  if (name == "Camview") {
    CameraViewCycle();
  } else if (name == "Reverse") {
    DirectionToggle();
  } else if (name == "Retry") {
    // Hidepausepopup is also what sets the time scale back to 1 before the scene is loaded again.
    DisableControls();
    Hidepausepopup();
    Show(Loadingset, true);
    ReloadLevel();
  } else if (name == "Next") {
    // Goes to the menu scene; the following level is not loaded from here.
    GotoHome();
  } else if (name == "LevelfailRetry") {
    Time::SetTimeScale(1);
    Show(Pauseset, false);
    Show(Levelfail, false);
    Show(Levelcomplete, false);
    Show(Loadingset, true);
    ReloadLevel();
  } else if (name == "LevelfailHome") {
    Time::SetTimeScale(1);
    Hidepausepopup();
    GotoHome();
  } else if (name == "Pause") {
    // The popup stops the game before the ad is requested.
    Showpausepopup();
    Interstitial();
  } else if (name == "Resume") {
    Hidepausepopup();
  } else if (name == "PauseHome") {
    GotoHome();
  } else if (name == "Horn") {
    if (engine) engine->HornSound();
  } else if (name == "Showmap") {
    Showmap();
  } else if (name == "Closemap") {
    Hidemap();
  } else if (name == "Zoomin") {
    if (Mapcamera) SetMapSize(Mapcamera->orthographicSize() + kZoomStep);
  } else if (name == "Zoomout") {
    if (Mapcamera) SetMapSize(Mapcamera->orthographicSize() - kZoomStep);
  } else if (name == "Diskbrake") {
    // Cuts the throttle as ResetAccelaration does for the shared value and the slider, but also
    // sets the engine's Dragvaluefactor and leaves its _Accelarationobj alone.
    Controlsdrag::Dragvalue = 0;
    if (engine) engine->Dragvaluefactor = 75;
    if (Verticalset)
      if (auto* slider = Verticalset->GetComponentInChildren<Controlsdrag>(true)) slider->ResetAccelaration();
  }
}

// Between presses Camview is 1, 2 or 3. The outside view is restored first on every press, and
// view 2, the cab, then takes back what it does not need, so leaving the cab needs no code of its
// own.
void UIcontrols::CameraViewCycle() {
  Camfollow* rig = _Camfollow.get();
  if (!rig) return;
  Engine* engine = Engine::Obj.get();
  rig->Camview += 1;
  if (rig->Camview == 3) MouseOrbitImproved::isRotatenow = false;
  SetMainCamera(true);
  EnableListener(Maincam, true);
  Show(Horizontalset, true);
  Show(Verticalset, true);
  if (engine) Show(engine->InteriorObject, false);
  Show(Gearobj, true);
  rig->SetCameraPosition();
  DirectionDisplay();
  if (rig->Camview == 2) {
    rig->SetCameraAsChild();
    SetMainCamera(false);
    EnableListener(Maincam, false);
    Show(Horizontalset, false);
    Show(Verticalset, false);
    Show(Gearobj, false);
    if (engine) Show(engine->InteriorObject, true);
    // Entering the cab completes step 0 of the cab tutorial. The camera button's collider goes off
    // so that the player cannot switch away from the levers that the next steps teach.
    if (TutorialControls3d* cab = TutorialControls3d::Obj.get(); cab && cab->Count == 0) {
      cab->Count = 1;
      Show(cab->Cameratext, false);
      cab->ShowGerarNow();
      EnableCollider(Camerabtn, false);
    }
  }
  // The wrap comes last: pressing in view 3 makes Camview 4, SetCameraPosition runs with that 4,
  // and only then is 1 stored. Moving this up would change the value the rig sees.
  if (rig->Camview >= 4) rig->Camview = 1;
}

// Unlike MakeForward and MakeReverse, this also works during the tutorial. Switching to reverse at
// count 1 moves it to 2, and switching to forward at count 4 moves it to 5. Both steps lock the
// direction button again and show the accelerate hint; at other counts only the direction changes.
void UIcontrols::DirectionToggle() {
  Engine* engine = Engine::Obj.get();
  if (!engine) return;
  Tutorial* tut = _Tutorialobj.get();
  if (Engine::Isreverse) {
    engine->Moveforward();
    if (tut && tut->Count == 4) {
      tut->Count = 5;
      EnableCollider(tut->Gearcontrol, false);
      Show(tut->Forwardnowtext, false);
      tut->ShowReversaccelarationnow();
    }
  } else {
    engine->Movereverse();
    if (tut && tut->Count == 1) {
      tut->Count = 2;
      EnableCollider(tut->Gearcontrol, false);
      Show(tut->Reversenow, false);
      tut->ShowReversaccelarationnow();
    }
  }
  DirectionDisplay();
}

// ------------------------------------------------------------------------------------- pause and map

void UIcontrols::Showpausepopup() {
  Show(Horizontalset, false);
  Show(Verticalset, false);
  Show(Camerabtn, false);
  Show(Gearobj, false);
  Show(Pausebtn, false);
  Show(Hornbtn, false);
  Show(Mapbutton, false);
  Show(Pauseset, true);
  Show(TimerText, false);
  Time::SetTimeScale(0);
  Hidealltext();
}

void UIcontrols::Hidepausepopup() {
  Engine* engine = Engine::Obj.get();
  // In the cab view the sliders and the direction button stay hidden, because CameraViewCycle
  // replaced them with the interior.
  if (!(engine && Shown(engine->InteriorObject))) {
    Show(Horizontalset, true);
    Show(Verticalset, true);
    Show(Gearobj, true);
  }
  Show(Camerabtn, true);
  Show(Pausebtn, true);
  Show(Hornbtn, true);
  Show(Mapbutton, true);
  Show(Pauseset, false);
  Show(TimerText, true);
  Time::SetTimeScale(1);
  // Showpausepopup hid all the texts, so those that still apply are chosen anew: the attach hint
  // while the engine is not attached, and the fill text while a finish point is set and its
  // station was not skipped.
  if (engine && !engine->isEngineattached) Show(Attachenginetextobj, true);
  if (CheckTrigger::Finishpointobj && !CheckTrigger::IsStationSkipped) Show(_Fillamount, true);
}

namespace {
// Gives null when there is no engine or no interior camera, which EnableCamera accepts.
Camera* InteriorCamera() {
  Engine* engine = Engine::Obj.get();
  return engine && engine->InteriorCamera ? engine->InteriorCamera->GetComponent<Camera>() : nullptr;
}
bool CabView() { return Camfollow::Obj && Camfollow::Obj->Camview == 2; }
}  // namespace

// Unlike the pause popup, this leaves the time scale and the ShowTimer call alone, so the level
// goes on behind the map.
void UIcontrols::Showmap() {
  Show(Horizontalset, false);
  Show(Verticalset, false);
  Show(Camerabtn, false);
  Show(Gearobj, false);
  Show(Pausebtn, false);
  Show(Hornbtn, false);
  Show(Mapbutton, false);
  Show(Mapclosebtn, true);
  Show(TimerText, false);
  EnableCamera(Mapcamera.get(), true);
  // Only the camera of the current view is switched off, because in the cab the main camera is off
  // already. Hidemap makes the same choice to switch the right one back on.
  EnableCamera(CabView() ? InteriorCamera() : Maincameracomponent.get(), false);
  Show(Attachenginetextobj, false);
}

void UIcontrols::Hidemap() {
  Show(Camerabtn, true);
  Show(Pausebtn, true);
  Show(Mapclosebtn, false);
  EnableCamera(Mapcamera.get(), false);
  Show(Hornbtn, true);
  Show(Mapbutton, true);
  Show(TimerText, true);
  if (CabView()) {
    EnableCamera(InteriorCamera(), true);
  } else {
    Show(Horizontalset, true);
    Show(Verticalset, true);
    Show(Gearobj, true);
    SetMainCamera(true);
  }
  if (Engine::Obj && !Engine::Obj->isEngineattached) Show(Attachenginetextobj, true);
}

// Sizes outside the range stop at its ends: from 6500 a step of 1000 gives 7000, not 7500.
void UIcontrols::SetMapSize(float size) {
  if (Mapcamera) Mapcamera->SetOrthographicSize(Mathf::Clamp(size, kMinMapSize, kMaxMapSize));
}

void UIcontrols::MapStep() {
  Camera* map = Mapcamera.get();
  if (!map || !map->enabled()) return;
  if (Input::touchCount() == 2) {
    Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    // The finger distance one frame ago, found by taking each touch's movement off its position.
    // With the default speed of 10, fingers that came 40 pixels closer add 400 to the accumulator,
    // and fingers that moved apart subtract.
    float prev = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Magnitude();
    float cur = (t0.position - t1.position).Magnitude();
    // The accumulator is never clamped: each pinch sets the size from it, not from the current size.
    valuetobadded += (prev - cur) * orthoZoomSpeed;
    SetMapSize(valuetobadded);
  }
  if (Input::touchCount() != 1) return;
  Touch t = Input::GetTouch(0);
  if (t.phase == TouchPhase::Began && !Dragnow) {
    Dragnow = true;
    pos1 = pos2 = t.position;
  } else if (t.phase == TouchPhase::Moved && Dragnow) {
    pos2 = t.position;
    // Small movements around the starting point are ignored, so a tap does not shift the map.
    if (std::fabs(pos2.x - pos1.x) > kPanThreshold || std::fabs(pos2.y - pos1.y) > kPanThreshold) {
      Transform* mt = map->transform();
      // A vertical drag moves the camera along x and a horizontal one along z. The offset is taken
      // from where the drag began, not from the last frame: with Initialpos.z at -4000, a drag of
      // 100 pixels to the right gives -4000 + 5 * 100 = -3500.
      float x = Mathf::Clamp(Initialpos.x - kPanScale * (pos2.y - pos1.y), kMapMinX, kMapMaxX);
      float z = Mathf::Clamp(Initialpos.z + kPanScale * (pos2.x - pos1.x), kMapMinZ, kMapMaxZ);
      Currentpos = {x, mt->position().y, z};
      mt->SetPosition(Currentpos);
    }
  } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
    Dragnow = false;
    pos1 = pos2 = {};
    // The next drag starts from where this one left the camera; without this the map would jump
    // back.
    Initialpos = map->transform()->position();
  }
}

// --------------------------------------------------------------------------------------------- clock

void UIcontrols::ShowTimer() {
  // One call is one second: 125 left becomes 124 and shows "02:04". The tick that reaches 0 still
  // shows "00:00", and time is up on the call after it.
  if (Targetseconds >= 1) {
    TotaltimeSpendonLevel += 1;
    Targetseconds -= 1;
    displayMinutes = Targetseconds / 60;
    displaySeconds = Targetseconds % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", displayMinutes, displaySeconds);
    SetText(TimerText, buf);
    return;
  }
  // The tutorial has no time limit.
  if (Tutorial::Obj) return;
  IsTimerstopped = true;
  // Only a train whose engine is attached gets the resume page; otherwise the level fails at once.
  if (Engine::Obj && Engine::Obj->isEngineattached) {
    SetText(_Resumepagetitletext, "TIME UP!");
    Showsresumepagenow();
  } else {
    ShowLevelFail();
  }
}

// ------------------------------------------------------------------------------------------ end pages

void UIcontrols::Showsresumepagenow() {
  // Keeps repeated calls from running the page again. ShowLevelcomplete and ShowLevelFail clear
  // the flag.
  if (IsShowOnce) return;
  IsShowOnce = true;
  Log::Info("Exists in resumepage...");
  if (Resumepage && !Resumepage->activeSelf()) Resumepage->SetActive(true);
  Controlsdrag::Dragvalue = 0;
  if (Engine* e = Engine::Obj.get()) {
    e->IncreaseDragValues();
    e->Isbrake = true;
    e->Stopallsounds();
  }
  Hidealltext();
  CancelInvoke("ShowTimer");
  DisableControls();
}

// When only ShowTimer has moved the two values, they add up to the starting time. With 300
// seconds, finishing at 150 gives 3 stars, at 180 (120 left, plus 60) gives 2, and at 181 gives 1.
int UIcontrols::StarsFor(int elapsed, int remaining) {
  if (elapsed <= remaining) return 3;
  if (elapsed <= remaining + 60) return 2;
  return 1;
}

void UIcontrols::ShowLevelcomplete() {
  DisableControls();
  Show(Levelcomplete, true);
  Interstitial();
  Show(Resumepage, false);
  SetMainCamera(true);
  EnableListener(Maincam, true);
  Time::SetTimeScale(1);
  // The parts are not padded: 185 seconds show as "3 : 5".
  Totalsecs = TotaltimeSpendonLevel % 60;
  Totalmins = TotaltimeSpendonLevel / 60;
  // Drawn at random for the page, not counted during the level.
  const int passengers = Random::Range(70, 150);
  const std::string stops = std::to_string(Totalstops);
  const std::string time = std::to_string(Totalmins) + " : " + std::to_string(Totalsecs);
  const std::string people = std::to_string(passengers);
  const std::string reward = std::to_string(Levelselction::Rewardvalue);
  // The page's figures exist twice, as TextMesh and as Text fields, and both sets get the same
  // strings.
  SetText(NoofStopstext, stops);
  SetText(Totaltimetext, time);
  SetText(Noofpassengerstext, people);
  SetText(Rewardtext, reward);
  SetText(Totalstationtext, stops);
  SetText(Totaltimetravelledtext, time);
  SetText(Totalpassengertravelledtext, people);
  SetText(Totalrewardtext, reward);
  Starscollected = StarsFor(TotaltimeSpendonLevel, Targetseconds);
  {
    // The next level, the stars and their reward are one result: kept together or not at all.
    common::KeyValue::Event result;
    // A level already marked 1 is not written again, and the last level has no successor to
    // unlock.
    if (LevelNumber < kLastLevel && Levelselction::GetLevelStatus(LevelNumber + 1) != 1)
      Levelselction::SetLevelStatus(LevelNumber + 1);
    // The reward is paid only on a run that improves the level's best stars.
    if (Levelselction::GetLevelStarstatus(LevelNumber) < Starscollected) {
      Levelselction::SetLevelStarsStatus(LevelNumber, Starscollected);
      Storepage::Addcoins(Levelselction::Rewardvalue);
    }
  }
  if (AudioSource* s = PageSound(Levelcomplete)) s->Play();
  if (AllstationsContainer::Obj) AllstationsContainer::Obj->Allstaionsanouncementsstatus(true);
  // Stops the clock, so that running out of time cannot bring up the resume or fail page after the
  // level is won.
  CancelInvoke("ShowTimer");
  Hidealltext();
  IsShowOnce = false;
  Report(common::PageType::LC, LevelNumber, Levelselction::Rewardvalue);
}

// Saves no progress and reports a score of 0. It also brakes the train and silences it, since a
// failure can come while the train is still moving.
void UIcontrols::ShowLevelFail() {
  DisableControls();
  Show(Levelcomplete, false);
  Show(Levelfail, true);
  Show(Resumepage, false);
  SetMainCamera(true);
  EnableListener(Maincam, true);
  Time::SetTimeScale(1);
  if (AudioSource* s = PageSound(Levelfail)) s->Play();
  CancelInvoke("ShowTimer");
  if (AllstationsContainer::Obj) AllstationsContainer::Obj->Allstaionsanouncementsstatus(true);
  Hidealltext();
  IsShowOnce = false;
  Controlsdrag::Dragvalue = 0;
  if (Engine* e = Engine::Obj.get()) {
    e->IncreaseDragValues();
    e->Isbrake = true;
    e->Stopallsounds();
  }
  Report(common::PageType::LF, LevelNumber, 0);
}

void UIcontrols::GotoHome() {
  // Leaving from the pause popup would otherwise carry the time scale of 0 into the menu.
  Time::SetTimeScale(1);
  Show(Levelcomplete, false);
  Show(Levelfail, false);
  Show(Pauseset, false);
  Hidealltext();
  Show(Loadingset, true);
  SceneManager::LoadScene(kMenuScene);
  // Enableallnow's object is destroyed explicitly here, not left to the scene change.
  if (Enableallnow* e = Enableallnow::Instanceobj.get()) Destroy(e->gameObject());
  Application::UnloadUnusedAssets();
}

// Same result as the "Next" button in Dispatch.
void UIcontrols::LevelCompleteNextfunc() { GotoHome(); }

// Loads whichever scene is active by its name, so it needs no level number.
void UIcontrols::ReloadLevel() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void UIcontrols::LevelfailRetryFunc() {
  // Retry plays the level again, as the page's other retry does.
  Time::SetTimeScale(1);
  Show(Pauseset, false);
  Show(Levelfail, false);
  Show(Levelcomplete, false);
  Show(Loadingset, true);
  ReloadLevel();
}

// Leads to the level-failed page, whereas the "PauseHome" button in Dispatch goes straight to the
// menu.
void UIcontrols::PauseHomeClicked() {
  Time::SetTimeScale(1);
  Show(Levelcomplete, false);
  Show(Levelfail, false);
  Show(Pauseset, false);
  ShowLevelFail();
}

}  // namespace game
