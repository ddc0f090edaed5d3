/*
 * Plays one level headlessly, by pushing touch events at the HUD controls and ticking the runtime
 * one fixed frame at a time. Launch writes the hand-over values and loads the scene; DriveLaunched
 * then picks a driver, TutorialRun for level 1 and Run for the others. Run loops over three steps,
 * look for an end page, push the track slider at a junction, set the throttle, while TutorialRun
 * answers whichever hint is showing. Both read the game's state through its singletons, so a level
 * scene must be loaded before either starts. Whatever the outcome, it comes back as a Result with
 * a reason, not as an exception thrown here.
 */
#include "autodrive/AutoDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "autodrive/TrafficWatch.h"
#include "common/ClassState.h"
#include "common/GameConfigure.h"
#include "common/StringNameManager.h"
#include "content/Content.h"
#include "content/Level1.h"
#include "content/LevelLaunch.h"
#include "content/world/WorldLevels.h"
#include "content/world/WorldMap.h"
#include "content/world/WorldScene.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace autodrive {
using namespace platform;
using content::world::Levels;

namespace {

// Game seconds per tick, so 50 ticks make one second.
constexpr float kFrame = 0.02f;
// Separate finger ids keep a throttle drag and a track drag apart as two touches.
constexpr int kThrottleFinger = 1, kTrackFinger = 2;

// One drive of one world level. It keeps a reference to the level definition, which must outlive
// it, and raw pointers to scene objects, so it is good for a single Go on the scene now loaded.
class Run {
 public:
  Run(Runtime& rt, const content::world::LevelDef& def, bool steer, std::function<void()> each_frame,
      bool mind_traffic)
      : rt_(rt), def_(def), steer_(steer), each_frame_(std::move(each_frame)), mind_traffic_(mind_traffic) {
    inside_.reserve(kJunctionNameRoom);  // so that the drive itself allocates nothing per junction
  }

  Result Go() {
    Result r;
    r.level = def_.level;
    r.limit = def_.seconds;
    ui_ = game::UIcontrols::Obj.get();
    engine_ = game::Engine::Obj.get();
    if (!ui_ || !engine_ || !ui_->Cam) {
      r.reason = "the level has no HUD or no train";
      return r;
    }
    const content::world::World& w = content::world::TheWorld();
    // An empty `sub` means that the level ends at a main station; otherwise the target is the
    // intermediate station of that name.
    const content::world::Station* target = def_.sub.empty() ? w.Main(def_.dest) : w.Middle(def_.sub);
    GameObject* stop = target ? GameObject::Find(content::world::StopName(*target)) : nullptr;
    if (!stop) {
      r.reason = "no stop point for the target";
      return r;
    }
    stop_ = stop->transform()->position();
    // Built only now because it looks its trains up by name in the loaded scene. Ended reads it,
    // so it must exist before the loop.
    traffic_ = std::make_unique<TrafficWatch>(def_);
    // Without steering the map stays empty, and Steer then finds no turn for any junction.
    if (steer_)
      for (auto& s : def_.route.switches) switches_[s.junction] = s.turn;

    // Back onto the coaches; the coupling turns the train forward and the passengers board.
    Throttle(0.5f);
    // A budget of loop passes with 30 s to spare: a 300 s level gets about 16500. The frames
    // ticked inside a drag are not counted, so the game time played can be longer.
    const long long limit = static_cast<long long>((def_.seconds + 30) / kFrame);
    long long frames = 0;
    while (frames++ < limit) {
      if (Ended(r)) return r;
      // Until the engine is attached and the throttle set is showing there is nothing to drive, so
      // the frames just run on with the throttle left at 0.5.
      if (!engine_->isEngineattached || !ui_->Verticalset || !ui_->Verticalset->activeSelf()) {
        Tick();
        continue;
      }
      Steer();
      Drive();
      Tick();
    }
    // The last pass may have brought up an end page after the check at its top, so look once more
    // before calling it a timeout.
    Ended(r);
    r.traffic = traffic_->Describe();
    if (r.reason.empty() && !r.complete) r.reason = "no end after the time limit";
    return r;
  }
  bool Ended(Result& r) {
    const bool end = EndPage(r);
    if (end) r.traffic = traffic_->Describe();
    return end;
  }

 private:
  // Every frame of the drive goes through here, including those within a drag, so `each_frame_`
  // misses none.
  void Tick() {
    rt_.Tick(kFrame);
    if (each_frame_) each_frame_();
  }
  InputSystem& input() { return rt_.Service<InputSystem>(); }
  Vector2 Screen(const Vector3& world) const {
    Vector3 s = ui_->Cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector3 Loco() const { return engine_->_Enginebodies[0]->transform()->position(); }
  // A magnitude without direction: reversing also reads as positive.
  float Speed() const { return engine_->_Enginebodies[0]->velocity().Magnitude(); }

  // Copies the level clock on every call, then tests the pages in order: complete, resume, failed.
  // The first one showing decides the result.
  bool EndPage(Result& r) {
    r.seconds = ui_->TotaltimeSpendonLevel;
    if (ui_->Levelcomplete && ui_->Levelcomplete->activeInHierarchy()) {
      r.complete = true;
      r.stars = ui_->Starscollected;
      return true;
    }
    if (ui_->Resumepage && ui_->Resumepage->activeInHierarchy()) {
      r.reason = ui_->_Resumepagetitletext ? ui_->_Resumepagetitletext->text() : "resume page";
      // The reason must not stay empty, since Go takes an empty one on an incomplete level for a
      // timeout.
      if (r.reason.empty()) r.reason = "resume page";
      return true;
    }
    if (ui_->Levelfail && ui_->Levelfail->activeInHierarchy()) {
      r.reason = "level failed";
      return true;
    }
    return false;
  }

  // The throttle knob dragged to `value` (0 brake .. 2 full) and released.
  void Throttle(float value) {
    GameObject* knob = GameObject::Find("Verticalbutton");
    // `throttle_` is left as it was, so Drive still sees a difference and tries again on its next
    // pass.
    if (!knob) return;
    Vector3 from = knob->transform()->position();
    Vector3 to{from.x, game::Controlsdrag::kKnobMin + value, from.z};
    input().PushTouch(TouchPhase::Began, kThrottleFinger, Screen(from));
    Tick();
    // In steps small enough that the finger keeps to the knob.
    const int steps = std::max(3, static_cast<int>(std::ceil(std::fabs(to.y - from.y) / 0.25f)));
    // A move from 0.5 to 2 covers 1.5 units and takes 6 steps of 0.25; short moves still take 3.
    // Each step gets its own tick, so the game sees the finger at every point on the way.
    for (int i = 1; i <= steps; ++i) {
      input().PushTouch(TouchPhase::Moved, kThrottleFinger,
                        Screen(Vector3::Lerp(from, to, static_cast<float>(i) / steps)));
      Tick();
    }
    input().PushTouch(TouchPhase::Ended, kThrottleFinger, Screen(to));
    Tick();
    // Remembers the value asked for, not the knob's actual position; Drive compares against it.
    throttle_ = value;
  }

  // Inside a junction the route switches, a push of the track slider the junction's way.
  void Steer() {
    GameObject* j = engine_->CheckTriggerObj.get();
    if (!j) {
      // Forgetting the name on the way out lets the same junction be handled again if the train
      // comes back to it.
      inside_.clear();
      return;
    }
    // One push per visit: the name is stored before the drag, so later passes inside the same
    // junction stop here.
    if (j->name() == inside_) return;
    inside_ = j->name();
    auto it = switches_.find(inside_);
    if (it == switches_.end()) return;
    const float dx = it->second == content::world::Turn::Right ? 1.5f : -1.5f;
    GameObject* knob = GameObject::Find("Horizontaltrack");
    if (!knob) return;
    Vector3 from = knob->transform()->position();
    input().PushTouch(TouchPhase::Began, kTrackFinger, Screen(from));
    Tick();
    // Five moves of 0.3 units each, to the right or to the left.
    for (int i = 1; i <= 5; ++i) {
      input().PushTouch(TouchPhase::Moved, kTrackFinger, Screen(from + Vector3{dx * i / 5.0f, 0, 0}));
      Tick();
    }
    input().PushTouch(TouchPhase::Ended, kTrackFinger, Screen(from + Vector3{dx, 0, 0}));
    Tick();
  }

  // Full speed until the target is near, then a speed falling with the distance left, then the brake;
  // held back where a computer-driven train is about to cross the route.
  void Drive() {
    // The straight line to the stop point, not the distance left along the track.
    const float d = Vector3::Distance(Loco(), stop_);
    const float v = Speed();
    float want;
    if (d > 420) {
      want = 2;
    } else if (d < 8 || (d < 19 && armed())) {
      want = 0;
    } else {
      // The wanted speed is 12% of the distance, so 200 units away gives 24. The floor of 5
      // applies below about 42 units and the ceiling of 40 above about 333.
      const float target = std::clamp(0.12f * d, 5.0f, 40.0f);
      // A dead band of 1.5 either side stops the knob from being dragged on every pass. With a
      // target of 24 it brakes above 25.5, pulls at 1.5 below 22.5 and otherwise leaves the
      // throttle alone.
      want = v > target + 1.5f ? 0.0f : (v < target - 1.5f ? 1.5f : throttle_);
      // Slightly too fast with the throttle open, such as 26 against 24, eases it to 0.5 instead
      // of braking. Once the brake is on, it stays on until the speed drops below the band.
      if (want == 0 && v < target + 3 && throttle_ > 0) want = 0.5f;
    }
    // Asked on every pass, even far from the target, because the watch also measures time between
    // calls.
    const float cap = mind_traffic_ ? traffic_->SpeedLimit(Loco(), v, Time::time()) : 1e9f;
    // With a cap of 20 the train brakes above 21. Between 18 and 21 the throttle may be lowered
    // but not raised.
    if (v > cap + 1) {
      want = 0;
    } else if (v > cap - 2 && want > throttle_) {
      want = throttle_;
    }
    // A drag costs several frames, so it is made only on a change. The exact comparison works
    // because `throttle_` holds the very value last passed in.
    if (want != throttle_) Throttle(want);
  }
  // While the finish point object is set, the brake goes on at 19 units instead of 8. At 15 units
  // without it, the train still rolls on at about 5.
  bool armed() const { return game::CheckTrigger::Finishpointobj != nullptr; }

  Runtime& rt_;
  const content::world::LevelDef& def_;
  game::UIcontrols* ui_ = nullptr;
  game::Engine* engine_ = nullptr;
  Vector3 stop_;
  std::map<std::string, content::world::Turn> switches_;
  static constexpr size_t kJunctionNameRoom = 64;
  std::string inside_;
  // The last throttle value asked for, on the scale 0 to 2.
  float throttle_ = 0;
  bool steer_ = true;
  std::function<void()> each_frame_;
  bool mind_traffic_ = true;
  std::unique_ptr<TrafficWatch> traffic_;
};

// The tutorial level: the driver does what each hint on screen asks, until the level ends.
class TutorialRun {
 public:
  explicit TutorialRun(Runtime& rt) : rt_(rt) {}

  Result Go() {
    Result r;
    r.level = 1;
    game::UIcontrols* ui = game::UIcontrols::Obj.get();
    game::Engine* e = game::Engine::Obj.get();
    GameObject* hud = GameObject::Find("HudCamera");
    hud_ = hud ? hud->GetComponent<Camera>() : nullptr;
    throttle_ = GameObject::Find("Verticalbutton");
    track_ = GameObject::Find("Horizontaltrack");
    // Act and Slide use these objects without checking them again, so all must be found here.
    if (!ui || !e || !hud_ || !throttle_ || !track_ || !game::Tutorial::Obj) {
      r.reason = "the tutorial level has no HUD, train or tutorial";
      return r;
    }
    // Two separate limits: 60000 passes, which is 20 minutes of game time if no hint shows, and 40
    // answers, for a hint that never goes away.
    constexpr int kFrames = 60000, kActions = 40;
    int actions = 0;
    for (int f = 0; f < kFrames && actions < kActions; ++f) {
      r.seconds = ui->TotaltimeSpendonLevel;
      if (ui->Levelcomplete && ui->Levelcomplete->activeInHierarchy()) {
        r.complete = true;
        r.stars = ui->Starscollected;
        return r;
      }
      if ((ui->Resumepage && ui->Resumepage->activeInHierarchy()) ||
          (ui->Levelfail && ui->Levelfail->activeInHierarchy())) {
        r.reason = ui->_Resumepagetitletext && !ui->_Resumepagetitletext->text().empty()
                       ? ui->_Resumepagetitletext->text()
                       : "level failed";
        return r;
      }
      if (Act(e)) {
        ++actions;
        // Gives the tutorial a few frames to react before the hints are read again, so one hint is
        // less likely to be answered twice.
        Frames(5);
      } else {
        rt_.Tick(kFrame);
      }
    }
    r.reason = actions >= kActions ? "the tutorial kept asking" : "no end of the tutorial";
    return r;
  }

 private:
  static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }

  // One hint answered; false when none is up.
  bool Act(game::Engine* e) {
    game::Tutorial* t = game::Tutorial::Obj.get();
    game::TutorialControls3d* c = game::TutorialControls3d::Obj.get();
    if (c) {
      if (Shown(c->Cameratext)) return Tap("Camview");
      if (Shown(c->Geartext)) return Lever(e->_Gearobj.get(), e, {0, 260});
      if (Shown(c->Acceltext)) return Lever(e->_Accelarationobj.get(), e, {0, 265});
      if (Shown(c->Turntext)) return Lever(e->_Turnobj.get(), e, {-200, 0});
      if (Shown(c->Deacceltext)) return Lever(e->_Accelarationobj.get(), e, {0, -300});
    }
    if (t) {
      if (Shown(t->Swipetochangecameratext)) return Stroke({640, 520}, {200, -40}, 10);
      if (Shown(t->Reversenow) || Shown(t->Forwardnowtext)) return Tap("Reverse");
      // Subtracting the present height turns the fixed goal of -2 into a movement: from -4.5 the
      // knob moves up by 2.5. The braking hint below does the same with -4.5, while the track
      // slider moves by a fixed 1.5.
      if (Shown(t->Reversaccelaratetext))
        return Slide(throttle_, {0, -2.0f - throttle_->transform()->position().y, 0});
      if (Shown(t->Turntext)) return Slide(track_, {1.5f, 0, 0});
      if (Shown(t->Deaccelnow)) return Slide(throttle_, {0, -4.5f - throttle_->transform()->position().y, 0});
    }
    return false;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt_.Tick(kFrame);
  }
  InputSystem& input() { return rt_.Service<InputSystem>(); }
  Vector2 OnHud(const Vector3& w) const {
    Vector3 s = hud_->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  // Press, `steps` moves and release, each followed by a tick, so 10 steps take 12 frames.
  // Positions are in screen pixels. The result is always true, which lets Act return it as
  // "answered".
  bool Stroke(Vector2 from, Vector2 by, int steps) {
    input().PushTouch(TouchPhase::Began, kFinger, from);
    rt_.Tick(kFrame);
    Vector2 last = from;
    for (int i = 1; i <= steps; ++i) {
      last = from + by * (static_cast<float>(i) / steps);
      input().PushTouch(TouchPhase::Moved, kFinger, last);
      rt_.Tick(kFrame);
    }
    input().PushTouch(TouchPhase::Ended, kFinger, last);
    rt_.Tick(kFrame);
    return true;
  }
  bool Tap(const char* name) {
    GameObject* g = GameObject::Find(name);
    if (!g) return false;
    // No movement and no steps leave a press and a release at the same point, which makes a tap.
    return Stroke(OnHud(g->transform()->position()), {0, 0}, 0);
  }
  bool Slide(GameObject* knob, Vector3 delta) {
    Vector3 from = knob->transform()->position();
    // Projecting both ends turns a distance in world units into the pixels that Stroke needs.
    Vector2 a = OnHud(from), b = OnHud(from + delta);
    return Stroke(a, b - a, 20);
  }
  // A cab lever dragged by `by` pixels, seen through the cab camera.
  bool Lever(game::Controls3d* lever, game::Engine* e, Vector2 by) {
    if (!lever || !e->InteriorCamera) return false;
    auto* cam = e->InteriorCamera->GetComponent<Camera>();
    if (!cam) return false;
    Frames(30);  // the cab view settles on its anchor
    // Projected only after the wait, because the lever's place on screen depends on where the cab
    // camera has come to rest.
    Vector3 s = cam->WorldToScreenPoint(lever->transform()->position());
    return Stroke({s.x, s.y}, by, 15);
  }

  static constexpr int kFinger = 1;
  Runtime& rt_;
  Camera* hud_ = nullptr;
  GameObject* throttle_ = nullptr;
  GameObject* track_ = nullptr;
};

}  // namespace

AutoDriver::AutoDriver(Runtime& rt) : rt_(rt) {
  // Class-level state outlives a Runtime, so values left by an earlier driver are put back before
  // anything new is registered.
  common::ClassState::ResetAll();
  content::RegisterAll(rt);
  // The end pages lead to the menu; a bare scene stands in for it.
  if (!rt.HasScene("Menupage")) rt.RegisterScene("Menupage", 1, [] { GameObject::Create("MenuRoot"); });
}

std::string AutoDriver::Launch(int level, int train) {
  std::string error;
  const std::string scene = content::HandOverLevel(rt_, level, error);
  if (scene.empty()) return error;
  // All of these are set before the scene loads, because the level reads its hand-over while it is
  // being created. A train number out of range is pulled in, so 9 becomes 5.
  game::UIcontrols::Engineselected = std::clamp(train, 1, 5);
  game::Controlsdrag::Dragvalue = 0;
  Time::SetTimeScale(1);
  if (!rt_.HasScene(scene) || !rt_.LoadSceneNow(scene)) return "no scene " + scene;
  rt_.Tick(kFrame);
  return "";
}

Result AutoDriver::Drive(int level, int train, bool switch_junctions, std::function<void()> each_frame,
                         bool mind_traffic) {
  Result bad;
  bad.level = level;
  bad.reason = Launch(level, train);
  // An empty reason from Launch means that the level is up.
  if (!bad.reason.empty()) return bad;
  return DriveLaunched(level, switch_junctions, std::move(each_frame), mind_traffic);
}

Result AutoDriver::DriveLaunched(int level, bool switch_junctions, std::function<void()> each_frame,
                                 bool mind_traffic) {
  // Checked before the level number is used as an index below; level 2 is entry 1.
  if (level < 1 || level > content::world::kLevels) {
    Result bad;
    bad.level = level;
    bad.reason = "no such level";
    return bad;
  }
  // The tutorial takes none of the options: junction switching, `each_frame` and `mind_traffic`
  // have no effect on it.
  if (level == 1) return TutorialRun(rt_).Go();
  Run run(rt_, Levels()[level - 1], switch_junctions, std::move(each_frame), mind_traffic);
  return run.Go();
}

std::string Describe(const Result& r) {
  if (r.complete)
    return "level " + std::to_string(r.level) + ": complete in " + std::to_string(r.seconds) + " s, stars " +
           std::to_string(r.stars);
  return "level " + std::to_string(r.level) + ": failed: " + r.reason;
}

}  // namespace autodrive
