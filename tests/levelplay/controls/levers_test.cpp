/*
 * Drags the cab's levers with the pointer and checks both the handle's angle and what it controls:
 * the throttle value, the train's direction, junctions and the tutorial counter. The tests build
 * the cab with MakeCab after any train or HUD they need, run two steps, then press at the screen
 * point cab.At gives for a lever. The angle follows the pixels moved since the press: a third of a
 * degree per pixel upwards for throttle and gear, a fifth per pixel leftwards for the other two.
 */
#include <gtest/gtest.h>

#include "common/ProfileKeys.h"
#include "fixtures/CabRig.h"
#include "fixtures/TrainRig.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckJunction.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using fixtures::PointerDrag;
using fixtures::PointerMove;
using fixtures::PointerUp;
using fixtures::Steps;
using game::Controls3d;
using game::Controlsdrag;
using Kind = game::Controls3d::Directiontype;

namespace {

class LeverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Throttle and direction are static, so a lever pulled in one test would still be pulled in
    // the next, even with a new Runtime.
    Controlsdrag::Dragvalue = 0;
    game::Engine::Isreverse = false;
    game::Camrotate::DontRotateNow = false;
  }
  void TearDown() override {
    Controlsdrag::Dragvalue = 0;
    game::Engine::Isreverse = false;
  }
  // The turned axis of a lever's handle, as a signed angle.
  static float Angle(fixtures::CabRig& cab, Kind k) {
    // Throttle and gear turn about x, the other two about y. Euler angles can read 0 to 360, so
    // 350 is returned as -10 and a handle just past zero does not look almost fully turned.
    Vector3 e = cab.handle(k)->localEulerAngles();
    float a = (k == Kind::Vertical || k == Kind::Gear) ? e.x : e.y;
    return a > 180 ? a - 360 : a;
  }
  Runtime rt;
};

struct LeverCase {
  Kind kind;
  float rest;    // starting angle of the turned axis
  // Counted from the press and not from the last frame, so the expected angle is rest plus move
  // times the lever's rate, then clamped.
  Vector2 move;  // pointer pixels since the grab
  float angle;   // expected angle while held
};

TEST_F(LeverTest, AnglesFollowThePointerPerPixelAndStopAtTheClamps) {
  // Throttle from 30 with (40, 30): 30 / 3 gives 40 degrees and the sideways part is ignored.
  // Horizontal from 60 with -300 would be 120 and stops at 90; with 200 it would be 20 and stops
  // at 40. The track lever from 65 with -500 would be 165 and stops at 130.
  const LeverCase cases[] = {
      {Kind::Vertical, 0, {0, 270}, 90},      {Kind::Vertical, 0, {0, 135}, 45},
      {Kind::Vertical, 0, {0, 500}, 90},      {Kind::Vertical, 60, {0, -300}, 0},
      {Kind::Vertical, 30, {40, 30}, 40},     {Kind::Gear, 0, {0, 90}, 30},
      {Kind::Gear, 90, {0, -600}, 0},         {Kind::Horizontal, 60, {-50, 0}, 70},
      {Kind::Horizontal, 60, {-300, 0}, 90},  {Kind::Horizontal, 60, {200, 0}, 40},
      {Kind::RightorLeft, 65, {-100, 0}, 85}, {Kind::RightorLeft, 65, {-500, 0}, 130},
      {Kind::RightorLeft, 65, {400, 0}, 0},   {Kind::RightorLeft, 65, {0, 200}, 65},
  };
  for (const LeverCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " rest " << c.rest << " move " << c.move.x
                                    << "," << c.move.y);
    Runtime local;
    // Static, so without this the throttle set in one case would carry over into the next.
    Controlsdrag::Dragvalue = 0;
    Vector3 pose =
        (c.kind == Kind::Vertical || c.kind == Kind::Gear) ? Vector3(c.rest, 0, 0) : Vector3(0, c.rest, 0);
    auto cab = fixtures::MakeCab(true, {{c.kind, pose}});
    Steps(local, 2);
    // Read once at rest: the release below has to be at this point plus the move, not at wherever
    // the turned lever is by then.
    Vector2 at = cab.At(c.kind);
    PointerDrag(local, at, c.move);
    EXPECT_NEAR(Angle(cab, c.kind), c.angle, 1e-3f);
    if (c.kind == Kind::Vertical) {
      // The throttle value is the angle over 45, so it runs from 0 to 2 over the 90 degrees of
      // travel.
      EXPECT_NEAR(Controlsdrag::Dragvalue, c.angle / 45.0f, 1e-4f);
    }
    PointerUp(local, at + c.move);
    // Only the track lever springs back.
    EXPECT_NEAR(Angle(cab, c.kind), c.kind == Kind::RightorLeft ? c.rest : c.angle, 1e-3f);
  }
}

TEST_F(LeverTest, OnlyTheLeverUnderThePressTurnsAndTheOthersStay) {
  auto cab = fixtures::MakeCab();
  Steps(rt, 2);
  // 120 pixels make 40 degrees on the gear. The throttle turns about the same axis at the same
  // rate, so it would show the same 40 if the drag reached it.
  PointerDrag(rt, cab.At(Kind::Gear), {0, 120});
  EXPECT_NEAR(Angle(cab, Kind::Gear), 40, 1e-3f);
  EXPECT_NEAR(Angle(cab, Kind::Vertical), 0, 1e-3f);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  // A press on the dashboard grabs nothing.
  PointerUp(rt, cab.At(Kind::Gear) + Vector2{0, 120});
  PointerDrag(rt, {100, 100}, {0, 300});
  EXPECT_NEAR(Angle(cab, Kind::Gear), 40, 1e-3f);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
}

TEST_F(LeverTest, HeldLeverLocksTheLookAroundAndNamesItself) {
  auto cab = fixtures::MakeCab();
  Steps(rt, 2);
  // The horizontal lever has no label, so its text is empty while held, yet it locks the
  // look-around like the rest.
  const std::pair<Kind, const char*> kinds[] = {{Kind::Vertical, "Accelaration"},
                                                {Kind::Gear, "Gear"},
                                                {Kind::RightorLeft, "Track Change"},
                                                {Kind::Horizontal, ""}};
  for (auto [kind, text] : kinds) {
    Vector2 at = cab.At(kind);
    // A few pixels are enough: the lock and the label come with the grab and do not wait for an
    // angle to be reached.
    PointerDrag(rt, at, {0, 3}, 1);
    EXPECT_TRUE(game::Camrotate::DontRotateNow);
    EXPECT_EQ(cab.text->text(), text);
    PointerUp(rt, at);
    EXPECT_FALSE(game::Camrotate::DontRotateNow);
    EXPECT_EQ(cab.text->text(), "");
  }
}

TEST_F(LeverTest, PointerLeavingEveryLeverReleasesAndTheThrottleKeepsItsValue) {
  auto cab = fixtures::MakeCab(false);
  Steps(rt, 2);
  Vector2 at = cab.At(Kind::Vertical);
  // 90 pixels make 30 degrees, a throttle of 30 / 45 or about 0.67, which has to outlast losing
  // the grab.
  PointerDrag(rt, at, {0, 90});
  EXPECT_NEAR(Controlsdrag::Dragvalue, 30.0f / 45.0f, 1e-4f);
  PointerMove(rt, at + Vector2{0, 400});  // above the lever's collider: nothing of the layer is hit
  EXPECT_FALSE(cab[Kind::Vertical]->Ishold);
  EXPECT_FALSE(cab[Kind::Vertical]->CheckNow);
  // If the grab had survived, 150 pixels would turn the lever to 50 degrees; it stays at 30
  // because leaving the colliders ended the grab.
  PointerMove(rt, at + Vector2{0, 150});  // back over the lever, still without a new press
  EXPECT_NEAR(Controlsdrag::Dragvalue, 30.0f / 45.0f, 1e-4f);
  EXPECT_NEAR(Angle(cab, Kind::Vertical), 30, 1e-3f);
}

TEST_F(LeverTest, NoGrabWhilePassengersBoard) {
  GameObject* hud = GameObject::Create("HUD");
  auto* ui = hud->AddComponent<game::UIcontrols>();
  // While this is set a press on a lever shows the boarding text and does not start a drag.
  ui->IsPassengersGettingIntoTrain = true;
  ui->_passengerstext = GameObject::Create("Boarding");
  ui->_passengerstext->SetActive(false);
  auto cab = fixtures::MakeCab();
  Steps(rt, 2);
  Vector2 at = cab.At(Kind::Vertical);
  PointerDrag(rt, at, {0, 270});
  EXPECT_TRUE(ui->_passengerstext->activeSelf());
  EXPECT_TRUE(cab[Kind::Vertical]->Ishold);     // the flag follows the grab name ...
  EXPECT_FALSE(cab[Kind::Vertical]->CheckNow);  // ... but nothing was grabbed
  EXPECT_NEAR(Angle(cab, Kind::Vertical), 0, 1e-3f);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  // Boarding over, the lever still waits for a fresh press.
  ui->IsPassengersGettingIntoTrain = false;
  // The pointer has been down since the refused press, so moving it must not turn into a grab.
  // After a release and a new press, 135 pixels give 45 degrees and a throttle of 1.
  PointerMove(rt, at + Vector2{0, 100});
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  PointerUp(rt, at);
  PointerDrag(rt, at, {0, 135});
  EXPECT_NEAR(Controlsdrag::Dragvalue, 1.0f, 1e-4f);
}

TEST_F(LeverTest, LeversIdleWhileTheMapIsOpen) {
  GameObject* hud = GameObject::Create("HUD");
  auto* ui = hud->AddComponent<game::UIcontrols>();
  // An enabled map camera is what marks the map as open, and a new Camera is enabled from the
  // start. Disabling the component, with its object still active, gives the levers back.
  ui->Mapcamera = GameObject::Create("Mapcamera")->AddComponent<Camera>();
  auto cab = fixtures::MakeCab();
  Steps(rt, 2);
  PointerDrag(rt, cab.At(Kind::Vertical), {0, 270});
  EXPECT_FALSE(cab[Kind::Vertical]->CheckNow);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_FALSE(game::Camrotate::DontRotateNow);
  PointerUp(rt, cab.At(Kind::Vertical));
  ui->Mapcamera->SetEnabled(false);
  PointerDrag(rt, cab.At(Kind::Vertical), {0, 270});
  EXPECT_NEAR(Controlsdrag::Dragvalue, 2.0f, 1e-4f);
}

TEST_F(LeverTest, GearSetsTheDirectionAtHalfTravelAndTheHudFollows) {
  auto t = fixtures::MakeTrain();
  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<game::UIcontrols>();
  auto cab = fixtures::MakeCab(true, {{Kind::Gear, {90, 0, 0}}});
  Steps(rt, 2);
  // Without this the train would already be in reverse and the first check of Isreverse would
  // prove nothing.
  t.engine->Moveforward();  // the HUD reversed the train at its start
  float speed = std::fabs(t.engine->Speed);
  Vector2 at = cab.At(Kind::Gear);
  // From 90 degrees, 138 pixels down take off 46. Below 45 is reverse, while exactly 45 already
  // counts as forward.
  PointerDrag(rt, at, {0, -138});  // 44 degrees
  EXPECT_TRUE(game::Engine::Isreverse);
  // Changing direction flips the sign of Speed and keeps its size.
  EXPECT_FLOAT_EQ(t.engine->Speed, -speed);
  PointerMove(rt, at + Vector2{0, -135});  // exactly 45 degrees
  EXPECT_FALSE(game::Engine::Isreverse);
  EXPECT_FLOAT_EQ(t.engine->Speed, speed);
  PointerUp(rt, at);
  // In the tutorial the gear only goes forward.
  cab[Kind::Gear]->IsTutorial = true;
  // The handle does go below 45, but with IsTutorial set the reverse request is not passed on to
  // the engine.
  PointerDrag(rt, at, {0, -200});
  EXPECT_FALSE(game::Engine::Isreverse);
  EXPECT_LT(Angle(cab, Kind::Gear), 45);
}

TEST_F(LeverTest, TrackLeverRequestsBranchesOnlyBeyondItsThresholds) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  // Stands in for the train reaching a junction: it hands the engine a junction of the given side,
  // with both colliders assigned. A request that is accepted switches the junction and clears
  // CheckTriggerObj.
  auto junction = [&](game::CheckJunction::Direction dir) {
    GameObject* j = GameObject::Create("Junction");
    auto* cj = j->AddComponent<game::CheckJunction>();
    cj->_Directionref = dir;
    cj->Disablecollider = GameObject::Create("Main")->AddComponent<BoxCollider>();
    cj->Enablecollider = GameObject::Create("Branch")->AddComponent<BoxCollider>();
    t.engine->CheckTriggerObj = j;
    return cj;
  };
  auto cab = fixtures::MakeCab(true, {{Kind::RightorLeft, {0, 65, 0}}});
  Steps(rt, 2);
  Vector2 at = cab.At(Kind::RightorLeft);
  auto* left = junction(game::CheckJunction::Direction::Left);
  Steps(rt, 1);
  // 175 pixels left add 35 degrees to the rest angle of 65. The limit is strict, so 100 asks for
  // nothing, while 180 pixels give 101 and do.
  PointerDrag(rt, at, {-175, 0});  // exactly 100 degrees: no request
  EXPECT_NE(t.engine->CheckTriggerObj.get(), nullptr);
  EXPECT_FALSE(left->isSwitched());
  PointerMove(rt, at + Vector2{-180, 0});
  EXPECT_EQ(t.engine->CheckTriggerObj.get(), nullptr);
  EXPECT_TRUE(left->isSwitched());
  // Still beyond the threshold: the next junction is asked too, without a new grab.
  auto* left2 = junction(game::CheckJunction::Direction::Left);
  Steps(rt, 1);
  EXPECT_TRUE(left2->isSwitched());
  PointerUp(rt, at + Vector2{-180, 0});
  EXPECT_NEAR(Angle(cab, Kind::RightorLeft), 65, 1e-3f);  // back at rest in the same frame

  auto* right = junction(game::CheckJunction::Direction::Right);
  Steps(rt, 1);
  // The right side mirrors the left: 65 less 35 is 30, still no request, and 180 pixels bring it
  // to 29. The lever had to spring back to 65 first for these sums to hold.
  PointerDrag(rt, at, {175, 0});  // exactly 30 degrees
  EXPECT_FALSE(right->isSwitched());
  PointerMove(rt, at + Vector2{180, 0});
  EXPECT_TRUE(right->isSwitched());
}

TEST_F(LeverTest, ReenteringTheCabShowsThrottleAndDirection) {
  auto cab = fixtures::MakeCab();
  Steps(rt, 2);
  const struct {
    float drag;
    bool reverse;
    float throttle, gear;
  } cases[] = {{1.5f, true, 67.5f, 0}, {0, false, 0, 90}, {2, false, 90, 90}};
  for (const auto& c : cases) {
    Controlsdrag::Dragvalue = c.drag;
    game::Engine::Isreverse = c.reverse;
    for (Kind k : {Kind::Vertical, Kind::Gear}) {
      // Switching the object off and on is how a lever takes its angle from the shared values, as
      // no pointer has touched it.
      cab[k]->gameObject()->SetActive(false);
      cab[k]->gameObject()->SetActive(true);
    }
    EXPECT_NEAR(Angle(cab, Kind::Vertical), c.throttle, 1e-3f);
    EXPECT_NEAR(Angle(cab, Kind::Gear), c.gear, 1e-3f);
  }
}

// The cab tutorial's lever steps, each only from its own step number.
TEST_F(LeverTest, CabTutorialStepsFromTheLevers) {
  // Stored before the objects below exist, so that they start with the tutorial not yet done.
  PlayerPrefs::SetString(common::ProfileKeys::Tutorialcheck, "false");
  auto t = fixtures::MakeTrain();
  GameObject* hud = GameObject::Create("HUD");
  auto* ui = hud->AddComponent<game::UIcontrols>();
  for (auto* c : {&ui->Camerabtn, &ui->Accelcollider, &ui->Turncollider, &ui->Gearbutton}) {
    *c = GameObject::Create("Button")->AddComponent<BoxCollider>();
    (*c)->SetEnabled(false);
  }
  GameObject* slider_tut = GameObject::Create("Tutorial");
  auto* tut = slider_tut->AddComponent<game::Tutorial>();
  tut->Count = 10;
  tut->Verticalcontrol = GameObject::Create("Verticalcontrol")->AddComponent<BoxCollider>();
  GameObject* tut_obj = GameObject::Create("Tutorialobj2");
  auto* cabtut = tut_obj->AddComponent<game::TutorialControls3d>();
  for (auto* hint : {&cabtut->Geartext, &cabtut->Acceltext, &cabtut->Turntext, &cabtut->Deacceltext})
    *hint = GameObject::Create("Hint");
  auto cab = fixtures::MakeCab(true, {{Kind::RightorLeft, {0, 65, 0}}, {Kind::Gear, {45, 0, 0}}});
  // The tutorial reaches the levers through the engine, so these three have to be assigned before
  // its steps run.
  t.engine->_Accelarationobj = cab[Kind::Vertical];
  t.engine->_Gearobj = cab[Kind::Gear];
  t.engine->_Turnobj = cab[Kind::RightorLeft];
  Steps(rt, 2);
  cabtut->Count = 1;

  // Opens the gear step: it blocks the look-around, puts the train in reverse and moves the gear
  // from its pose of 45 to 0, which is why the drag below counts from 0.
  cabtut->ShowGerarNow();
  EXPECT_TRUE(cab[Kind::Gear]->IsTutorial);
  EXPECT_TRUE(cab.look->Isreturn);
  EXPECT_TRUE(game::Engine::Isreverse);
  EXPECT_NEAR(Angle(cab, Kind::Gear), 0, 1e-3f);
  EXPECT_TRUE(cabtut->Geartext->activeSelf());
  Vector2 gear = cab.At(Kind::Gear);
  PointerDrag(rt, gear, {0, 240});  // 80 degrees: not yet
  EXPECT_EQ(cabtut->Count, 1);
  // 243 pixels make 81 degrees, just past the 80 that was not enough. The step then puts the train
  // in forward, disables the gear's collider and freezes the bodies until the throttle is pulled.
  PointerMove(rt, gear + Vector2{0, 243});
  EXPECT_EQ(cabtut->Count, 2);
  EXPECT_FALSE(game::Engine::Isreverse);
  EXPECT_FALSE(cabtut->Geartext->activeSelf());
  EXPECT_TRUE(cabtut->Acceltext->activeSelf());
  EXPECT_TRUE(cab[Kind::Vertical]->IsTutorial);
  EXPECT_FALSE(cab[Kind::Gear]->gameObject()->GetComponent<Collider>()->enabled());
  EXPECT_TRUE(t.bodies[0]->isKinematic());  // frozen
  PointerUp(rt, gear);

  Vector2 throttle = cab.At(Kind::Vertical);
  PointerDrag(rt, throttle, {0, 249});  // 83 degrees, throttle 1.844: not yet
  EXPECT_EQ(cabtut->Count, 2);
  PointerMove(rt, throttle + Vector2{0, 252});
  EXPECT_EQ(cabtut->Count, 3);
  // 252 pixels make 84 degrees, which alone would be 1.867. The value is exactly 2 because
  // finishing the step sets full throttle, and the bodies are released with it.
  EXPECT_EQ(Controlsdrag::Dragvalue, 2.0f);
  EXPECT_FALSE(cabtut->Acceltext->activeSelf());
  EXPECT_FALSE(t.bodies[0]->isKinematic());
  EXPECT_FALSE(cab[Kind::Vertical]->gameObject()->GetComponent<Collider>()->enabled());
  PointerUp(rt, throttle);

  // Step 3 -> 4 is the trigger's; then the turn lever.
  cabtut->Count = 4;
  cabtut->ShowTurnnow();
  EXPECT_TRUE(cabtut->Turntext->activeSelf());
  Vector2 turn = cab.At(Kind::RightorLeft);
  // 180 pixels left bring the lever to 101 degrees, past the limit for a left branch, and that
  // ends the turn step.
  PointerDrag(rt, turn, {-180, 0});
  EXPECT_EQ(cabtut->Count, 5);
  EXPECT_FALSE(cabtut->Turntext->activeSelf());
  EXPECT_FALSE(cab.look->Isreturn);
  for (auto* c : {&ui->Camerabtn, &ui->Accelcollider, &ui->Turncollider, &ui->Gearbutton})
    EXPECT_TRUE((*c)->enabled());
  PointerUp(rt, turn);

  // Step 5 -> 6 at the last trigger, with the game paused; pulling the throttle back ends it.
  cabtut->Count = 6;
  // Finishing the throttle step disabled this collider, and without it the press would hit
  // nothing.
  cab[Kind::Vertical]->gameObject()->GetComponent<Collider>()->SetEnabled(true);
  cabtut->Deaccelnow();
  // The levers have to answer the pointer with the clock stopped, since pulling the throttle back
  // is what sets the time scale to 1 again.
  rt.SetTimeScale(0);
  PointerDrag(rt, throttle, {0, -300});
  EXPECT_EQ(cabtut->Count, 7);
  EXPECT_EQ(rt.timeScale(), 1.0f);
  EXPECT_FALSE(cabtut->Deacceltext->activeSelf());
  EXPECT_FALSE(tut->Verticalcontrol->enabled());
  EXPECT_EQ(PlayerPrefs::GetString(common::ProfileKeys::Tutorialcheck), "true");
  PointerUp(rt, throttle);
  // Outside its step a lever leaves the counter alone.
  cab[Kind::Vertical]->gameObject()->GetComponent<Collider>()->SetEnabled(true);
  // The collider is on and the throttle goes to full, as in its own step, so a counter still at 7
  // shows that the step number decides.
  PointerDrag(rt, throttle, {0, 270});
  EXPECT_EQ(cabtut->Count, 7);
}

}  // namespace
