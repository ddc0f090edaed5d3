#include <gtest/gtest.h>

#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "content/Content.h"
#include "content/Level1.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/Camrotate.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Levelselction.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using content::Level1Layout;
using game::Controls3d;
using game::Controlsdrag;
using game::Engine;
using game::Tutorial;
using game::TutorialControls3d;

namespace {

constexpr float kFrame = 0.02f;

// Plays "LEVEL1" through touches only: taps on the HUD's buttons, drags of its slider knobs and of the
// cab levers seen through the cab camera, and swipes on the open screen.
class Level1Player {
 public:
  explicit Level1Player(Runtime& rt, bool first = true) : rt_(rt) {
    if (first) content::RegisterAll(rt);
    rt.LoadSceneNow(Level1Layout::kScene);
    rt.Tick(kFrame);
    hud_ = GameObject::Find("HudCamera")->GetComponent<Camera>();
    throttle_ = GameObject::Find("Verticalbutton");
    track_ = GameObject::Find("Horizontaltrack");
  }

  Engine* engine() const { return Engine::Obj.get(); }
  Rigidbody* loco() const { return engine()->_Enginebodies[0].get(); }
  Tutorial* tut() const { return Tutorial::Obj.get(); }
  TutorialControls3d* cab() const { return TutorialControls3d::Obj.get(); }
  game::Camfollow* rig() const { return game::Camfollow::Obj.get(); }
  float z() const { return loco()->transform()->position().z; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt_.Tick(kFrame);
  }
  template <class F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      rt_.Tick(kFrame);
    }
    return done();
  }

  // A finger lands at `from`, moves by `by` pixels over `steps` frames and lifts.
  void Stroke(Vector2 from, Vector2 by, int steps = 10, bool lift = true) {
    input().PushTouch(TouchPhase::Began, kFinger, from);
    rt_.Tick(kFrame);
    for (int i = 1; i <= steps; ++i) {
      last_ = from + by * (static_cast<float>(i) / steps);
      input().PushTouch(TouchPhase::Moved, kFinger, last_);
      rt_.Tick(kFrame);
    }
    if (lift) Lift();
  }
  void Lift() {
    input().PushTouch(TouchPhase::Ended, kFinger, last_);
    rt_.Tick(kFrame);
  }
  void Tap(const char* hud_object) {
    last_ = OnHud(GameObject::Find(hud_object)->transform()->position());
    input().PushTouch(TouchPhase::Began, kFinger, last_);
    rt_.Tick(kFrame);
    Lift();
  }
  void Swipe() { Stroke({640, 520}, {200, -40}); }
  // Knob moves in world units of the HUD.
  void Slide(GameObject* knob, Vector3 delta) {
    Vector3 from = knob->transform()->position();
    Vector2 a = OnHud(from), b = OnHud(from + delta);
    Stroke(a, b - a, 20);
  }
  void Throttle(float to_y) { Slide(throttle_, {0, to_y - throttle_->transform()->position().y, 0}); }
  // Pixels of pointer travel on a cab lever.
  void Lever(Controls3d* lever, Vector2 by) {
    Vector3 s =
        engine()->InteriorCamera->GetComponent<Camera>()->WorldToScreenPoint(lever->transform()->position());
    Stroke({s.x, s.y}, by, 15);
  }
  GameObject* trackKnob() const { return track_; }
  GameObject* throttleKnob() const { return throttle_; }

 private:
  static constexpr int kFinger = 1;
  InputSystem& input() { return rt_.Service<InputSystem>(); }
  Vector2 OnHud(const Vector3& w) const {
    Vector3 s = hud_->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  Runtime& rt_;
  Camera* hud_ = nullptr;
  GameObject* throttle_ = nullptr;
  GameObject* track_ = nullptr;
  Vector2 last_;
};

class Level1Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Controlsdrag::Dragvalue = 0;
    // What the level page hands over for level 1.
    game::UIcontrols::LevelNumber = 1;
    game::UIcontrols::Engineselected = 1;
    game::AllstationsContainer::MainstationNumber = Level1Layout::kStartStation;
    game::AllstationsContainer::DestinationStationNumber = Level1Layout::kDestinationStation;
    game::AllstationsContainer::TargetSubStationName = "";
    game::Levelselction::Rewardvalue = 500;
  }
  void TearDown() override {
    // The level's statics outlive its scene.
    Controlsdrag::Dragvalue = 0;
    game::MouseOrbitImproved::isRotatenow = false;
    game::Camrotate::DontRotateNow = false;
    game::UIcontrols::LevelNumber = 2;
  }

  // The slider tutorial, steps 0 to 8, up to the slider brake at "HelpFinishTrigger".
  void SliderTutorial(Level1Player& p) {
    Engine* e = p.engine();
    ASSERT_TRUE(e && p.tut() && p.rig());
    EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, "BIHAR");
    EXPECT_FALSE(Engine::Isreverse);  // no reverse at the start of the tutorial
    EXPECT_FALSE(p.cab());
    auto* orbit = p.rig()->gameObject()->GetComponent<game::MouseOrbitImproved>();
    EXPECT_TRUE(orbit->IsRestrictCamera);

    // 0 -> 1: a swipe after the camera hint.
    p.Swipe();
    EXPECT_EQ(p.tut()->Count, 0);
    p.Frames(100);
    EXPECT_TRUE(p.tut()->Swipetochangecameratext->activeSelf());
    p.Swipe();
    EXPECT_EQ(p.tut()->Count, 1);
    EXPECT_TRUE(p.tut()->Reversenow->activeSelf());

    // 1 -> 2: reverse; 2 -> 3: full throttle; the locomotive backs onto its coaches.
    p.Tap("Reverse");
    EXPECT_EQ(p.tut()->Count, 2);
    EXPECT_TRUE(Engine::Isreverse);
    p.Throttle(-2.0f);
    EXPECT_EQ(p.tut()->Count, 3);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2.0f);
    ASSERT_TRUE(p.FramesUntil([&] { return e->isEngineattached; }, 2000));
    // 3 -> 4 at the coupling.
    EXPECT_EQ(p.tut()->Count, 4);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
    p.Frames(260);  // boarding; "ShowForward" after 5 s
    EXPECT_TRUE(p.tut()->Forwardnowtext->activeSelf());

    // 4 -> 5: forward; 5 -> 6: full throttle.
    p.Tap("Reverse");
    EXPECT_EQ(p.tut()->Count, 5);
    EXPECT_FALSE(Engine::Isreverse);
    p.Throttle(-2.0f);
    EXPECT_EQ(p.tut()->Count, 6);

    // "HelpTurnTrigger" holds the train inside the junction until the track slider goes right.
    ASSERT_TRUE(p.FramesUntil([&] { return e->IsEngingIdle; }, 3000));
    EXPECT_NEAR(p.z(), Level1Layout::kHelpTurnZ, 8.0f);
    EXPECT_TRUE(p.tut()->Turntext->activeSelf());
    p.Frames(50);
    EXPECT_NEAR(p.z(), Level1Layout::kHelpTurnZ, 8.0f);
    auto* junction = GameObject::Find("JunctionTrigger")->GetComponent<game::CheckJunction>();
    p.Slide(p.trackKnob(), {1.5f, 0, 0});
    EXPECT_EQ(p.tut()->Count, 7);
    EXPECT_TRUE(junction->isSwitched());
    EXPECT_FALSE(e->IsEngingIdle);

    // "HelpFinishTrigger" pauses the game until the throttle is pulled to the bottom.
    ASSERT_TRUE(p.FramesUntil([&] { return rt.timeScale() == 0.0f; }, 3000));
    EXPECT_GT(p.loco()->transform()->position().x, 5.0f);  // on the branch
    EXPECT_TRUE(p.tut()->Deaccelnow->activeSelf());
    Vector3 held = p.loco()->transform()->position();
    p.Frames(100);
    EXPECT_EQ(p.loco()->transform()->position(), held);
    p.Throttle(-4.5f);
    EXPECT_EQ(p.tut()->Count, 8);
    EXPECT_EQ(rt.timeScale(), 1.0f);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  }

  // The cab tutorial, steps 0 to 7, up to the last lever step at "HelpFinishTriggerFinal".
  void CabTutorial(Level1Player& p, bool first_finish = true) {
    Engine* e = p.engine();
    // Shown 4 s after the slider brake.
    p.Frames(190);
    EXPECT_FALSE(p.cab());
    ASSERT_TRUE(p.FramesUntil([&] { return p.cab() != nullptr; }, 30));
    EXPECT_EQ(p.cab()->Count, 0);
    EXPECT_TRUE(p.cab()->Cameratext->activeSelf());

    // 0 -> 1: the camera button reaches the cab view.
    p.Tap("Camview");
    EXPECT_EQ(p.rig()->Camview, 2);
    EXPECT_EQ(p.cab()->Count, 1);
    EXPECT_TRUE(e->InteriorObject->activeSelf());
    EXPECT_TRUE(Engine::Isreverse);  // the gear step puts the lever back to reverse
    EXPECT_TRUE(p.cab()->Geartext->activeSelf());
    p.Frames(30);  // the cab settles behind the locomotive's anchor

    // 1 -> 2: gear forward; 2 -> 3: throttle lever up.
    p.Lever(e->_Gearobj.get(), {0, 260});
    EXPECT_EQ(p.cab()->Count, 2);
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_TRUE(e->IsEngingIdle);
    p.Lever(e->_Accelarationobj.get(), {0, 265});
    EXPECT_EQ(p.cab()->Count, 3);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2.0f);
    EXPECT_FALSE(e->IsEngingIdle);

    // 3 -> 4 at "HelpTurnTrigger2"; 4 -> 5: the track lever to the left.
    ASSERT_TRUE(p.FramesUntil([&] { return p.cab()->Count == 4; }, 4000));
    EXPECT_TRUE(e->IsEngingIdle);
    auto* junction = GameObject::Find("JunctionTrigger2")->GetComponent<game::CheckJunction>();
    EXPECT_FALSE(junction->isSwitched());
    p.Lever(e->_Turnobj.get(), {-200, 0});
    EXPECT_EQ(p.cab()->Count, 5);
    EXPECT_TRUE(junction->isSwitched());
    EXPECT_FALSE(e->IsEngingIdle);

    // 5 -> 6 at "HelpFinishTriggerFinal" in the cab view: paused, reward paid, level 2 open.
    ASSERT_TRUE(p.FramesUntil([&] { return p.cab()->Count == 6; }, 4000));
    EXPECT_EQ(rt.timeScale(), 0.0f);
    EXPECT_EQ(p.tut()->Count, 8);  // the slider tutorial stays where it was
    EXPECT_TRUE(p.cab()->Deacceltext->activeSelf());
    EXPECT_EQ(game::Levelselction::GetLevelStarstatus(1), 3);
    EXPECT_EQ(game::Levelselction::GetLevelStatus(2), 1);
    if (first_finish) {
      EXPECT_EQ(PlayerPrefs::GetString(common::ProfileKeys::Tutorialcheck), "false");
    }

    // 6 -> 7: the throttle lever pulled back ends the tutorial.
    p.Lever(e->_Accelarationobj.get(), {0, -300});
    EXPECT_EQ(p.cab()->Count, 7);
    EXPECT_EQ(rt.timeScale(), 1.0f);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString(common::ProfileKeys::Tutorialcheck), "true");
    // The train stops at BIHAR and the level ends there.
    auto* ui = game::UIcontrols::Obj.get();
    ASSERT_TRUE(p.FramesUntil([&] { return ui->Levelcomplete->activeSelf(); }, 1000));
    EXPECT_LT(p.loco()->velocity().Magnitude(), 0.01f);
    EXPECT_LT(Vector3::Distance(p.loco()->transform()->position(),
                                GameObject::Find("Finish_BIHAR")->transform()->position()),
              20.0f);
  }

  Runtime rt;
};

TEST_F(Level1Tutorial, BothTutorialsPlayedThroughTouchesOnly) {
  int coins = PlayerPrefs::GetInt(common::ProfileKeys::TotalCash);
  {
    Level1Player p(rt);
    SliderTutorial(p);
    if (HasFatalFailure()) return;
    CabTutorial(p);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(PlayerPrefs::GetInt(common::ProfileKeys::TotalCash), coins + 500);
  // A second finish pays nothing more.
  Level1Player again(rt, false);
  SliderTutorial(again);
  if (HasFatalFailure()) return;
  CabTutorial(again, false);
  EXPECT_EQ(PlayerPrefs::GetInt(common::ProfileKeys::TotalCash), coins + 500);
}

}  // namespace
