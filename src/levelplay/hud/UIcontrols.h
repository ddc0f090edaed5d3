#pragma once
// The level's HUD and flow controller: 3D buttons hit by a pointer ray and told apart by name, the
// show/hide groups of the driving controls, the pause popup, the camera-view button, the map with its pan
// and pinch, the level clock and the level-complete, level-failed and resume pages.
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "common/HandOver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

namespace platform {
class Text;
}

namespace game {

class Camfollow;
class Engine;
class Tutorial;

class UIcontrols : public platform::Behaviour {
 public:
  // After the train's start: reversing there relies on the train's start having reset its direction.
  static constexpr int ExecutionOrder = 50;
  static inline platform::Ref<UIcontrols> Obj;
  static inline int& LevelNumber = common::HandOver::LevelNumber;
  static inline int& Engineselected = common::HandOver::Engineselected;
  static inline const bool kept_ = common::ClassState::Keep(Obj);

  // Map camera limits: orthographic size, and the pan's x and z range.
  static constexpr float kMinMapSize = 3000, kMaxMapSize = 7000;
  static constexpr float kZoomStep = 1000;
  static constexpr float kMapMinX = -5000, kMapMaxX = 5000, kMapMinZ = -9000, kMapMaxZ = -1000;
  static constexpr float kPanThreshold = 5, kPanScale = 5;
  static constexpr float kRayLength = 1000;
  // Seconds a resume buys after a time-out.
  static constexpr int kResumeSeconds = 120;

  // pointer ray
  platform::Ref<platform::Camera> Cam;
  platform::RaycastHit hit;
  platform::Ray ray;
  // links
  platform::Ref<Camfollow> _Camfollow;
  platform::Ref<Engine> _Engineref;
  platform::Ref<Tutorial> _Tutorialobj;
  // driving controls
  platform::Ref<platform::GameObject> Horizontalset, Verticalset, Gearobj;
  platform::Ref<platform::SpriteRenderer> _Gearspriterenderobj;
  platform::SpritePtr Forwardspr, Reversespr;
  platform::Ref<platform::TextMesh> _Traindirection;
  platform::Ref<platform::GameObject> Hornbtn, Mapbutton, Mapclosebtn;
  platform::Ref<platform::Collider> Camerabtn, Pausebtn;
  platform::Ref<platform::Collider> Accelcollider, Turncollider, Gearbutton;
  // cameras
  platform::Ref<platform::GameObject> Maincam;
  platform::Ref<platform::Camera> Maincameracomponent, Mapcamera;
  // HUD texts
  platform::Ref<platform::TextMesh> TimerText;
  platform::Ref<platform::GameObject> Attachenginetextobj, Decideyourwaytext, _passengerstext;
  platform::Ref<platform::TextMesh> _Fillamount, _GotoNextStationobj, _TargetReachedobj, _MissionSkipped;
  // HUD objects
  platform::Ref<platform::Transform> Fillbar;
  platform::Ref<platform::GameObject> Stationreachindication, Trainjunctionindication,
      Trackjunctionindication;
  platform::Ref<platform::GameObject> Parentobj, Tutorialobj, Tutorialobj2;
  // pages
  platform::Ref<platform::GameObject> Pauseset, Loadingset, Levelcomplete, Levelfail, Resumepage;
  // flags and counters
  bool IsPassengersGettingIntoTrain = false;
  std::vector<int> LevelTarget;  // passes needed on a counter level, by level number - 1
  int CheckTargetCount = 0;
  int Totalstops = 0;
  // map pan and pinch
  bool Dragnow = false;
  platform::Vector2 pos1, pos2;
  platform::Vector3 Currentpos, Initialpos;
  float orthoZoomSpeed = 10;
  float valuetobadded = 0;
  // clock and results
  int Targetseconds = 120;
  int TotaltimeSpendonLevel = 0;
  int displayMinutes = 0, displaySeconds = 0;
  bool IsTimerstopped = false;
  bool IsShowOnce = false;
  int Totalmins = 0, Totalsecs = 0;
  int Starscollected = 1;
  platform::Ref<platform::TextMesh> NoofStopstext, Totaltimetext, Noofpassengerstext, Rewardtext;
  platform::Ref<platform::Text> Totalstationtext, Totaltimetravelledtext, Totalpassengertravelledtext,
      Totalrewardtext;
  platform::Ref<platform::Text> _Resumepagetitletext;

  static void RegisterMethods(platform::MethodTable& m);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void DisableControls();
  void Enablecontrols();
  void MakeForward();
  void MakeReverse();
  void ResetAccelaration();
  void Showpausepopup();
  void Hidepausepopup();
  void Showmap();
  void Hidemap();
  void Hidealltext();
  void Showattachenginetext();

  // clock and end pages
  void ShowTimer();
  void Showsresumepagenow();
  void ShowLevelcomplete();
  void ShowLevelFail();
  void GotoHome();
  void LevelCompleteNextfunc();
  void LevelfailRetryFunc();
  void PauseHomeClicked();

  // Stars by time: 3 when elapsed <= remaining, 2 within a minute more, else 1.
  static int StarsFor(int elapsed, int remaining);

 private:
  void Dispatch(const std::string& name);
  void CameraViewCycle();
  void DirectionToggle();
  void DirectionDisplay();
  void MapStep();
  void SetMapSize(float size);
  void ReloadLevel();
  void SetMainCamera(bool on);
};

}  // namespace game
