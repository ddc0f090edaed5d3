/*
 * Plays scripted touches on a HUD rig and checks how the throttle and track sliders turn finger
 * positions into knob positions, Controlsdrag::Dragvalue, junction requests and tutorial steps.
 * SetUp builds the rig and runs ten frames first, so the sliders know their rest positions before
 * a finger lands. Drag and Lift then feed the touch input frame by frame, and the checks read the
 * knobs and the static hold flags. Because the state is static it outlives a test, which is why
 * the fixture clears Dragvalue at both ends.
 */
#include <gtest/gtest.h>

#include "common/ProfileKeys.h"
#include "fixtures/HudRig.h"
#include "fixtures/TrainRig.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckJunction.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using fixtures::Drag;
using fixtures::Lift;
using fixtures::Steps;
using fixtures::Touches;
using game::Controlsdrag;

namespace {

class SliderTest : public ::testing::Test {
 protected:
  // Dragvalue is cleared before the rig is built because a slider can place its knob from it when
  // enabled: a leftover 1.5 would mean a height of -2.62 instead of -4.12.
  void SetUp() override {
    Controlsdrag::Dragvalue = 0;
    game::MouseOrbitImproved::isRotatenow = false;
    hud = fixtures::MakeHud();
    Steps(rt, 10);  // past "Getvaluenow"
  }
  void TearDown() override { Controlsdrag::Dragvalue = 0; }
  float KnobY() const { return hud.throttleKnob->transform()->position().y; }
  float KnobX() const { return hud.trackKnob->transform()->position().x; }
  Runtime rt;
  fixtures::HudRig hud;
  // Rest positions of the knobs in world units. The throttle value is the knob's height above
  // rest, so y = -3.12 gives -3.12 + 4.12 = 1.0.
  const Vector3 kThrottle{6, -4.12f, 0};
  const Vector3 kTrack{-6, -4, 0};
};

TEST_F(SliderTest, ThrottleFollowsTheFingerAndStaysWhenLifted) {
  EXPECT_FLOAT_EQ(hud.track->Horizontalxvlaue, -6.0f);
  EXPECT_FLOAT_EQ(hud.throttle->Verticalxvalue, 6.0f);
  Drag(rt, hud, 1, kThrottle, {6, -3.12f, 0}, 10);
  EXPECT_TRUE(Controlsdrag::Ishold1);
  EXPECT_NEAR(KnobY(), -3.12f, 1e-3f);
  EXPECT_NEAR(Controlsdrag::Dragvalue, 1.0f, 1e-3f);
  Drag(rt, hud, 1, {6, -3.12f, 0}, {6, -1.0f, 0}, 20);  // past the top: clamped
  // The finger is 3.12 above rest, but the knob stops at -4.12 + 2 = -2.12, so Dragvalue cannot
  // pass 2.
  EXPECT_FLOAT_EQ(KnobY(), -2.12f);
  EXPECT_NEAR(Controlsdrag::Dragvalue, 2.0f, 1e-5f);
  Lift(rt, hud, 1, {6, -1.0f, 0});
  EXPECT_FALSE(Controlsdrag::Ishold1);
  EXPECT_NEAR(Controlsdrag::Dragvalue, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(KnobY(), -2.12f);
}

TEST_F(SliderTest, ALandedStillFingerDoesNotGrab) {
  // Only a Began is sent, with no Moved after it, so five frames on the knob must not start a
  // hold.
  Touches().PushTouch(TouchPhase::Began, 1, hud.Screen(kThrottle));
  Steps(rt, 5);
  EXPECT_FALSE(Controlsdrag::Ishold1);
}

TEST_F(SliderTest, MovingOffEveryObjectReleasesButCancelDoesNot) {
  Drag(rt, hud, 1, kThrottle, {6, -3.5f, 0}, 10);
  ASSERT_TRUE(Controlsdrag::Ishold1);
  // A cancelled touch leaves the hold with finger 1, which is why a later move by that same finger
  // id can still release it.
  Touches().PushTouch(TouchPhase::Canceled, 1, hud.Screen({6, -3.5f, 0}));
  Steps(rt, 3);
  EXPECT_TRUE(Controlsdrag::Ishold1);
  Drag(rt, hud, 2, {0, 3, 0}, {0, 3.1f, 0}, 2);  // another finger over empty space: nothing
  EXPECT_TRUE(Controlsdrag::Ishold1);
  Drag(rt, hud, 1, {0, 3, 0}, {0, 3.1f, 0}, 1);  // the holding finger over empty space
  EXPECT_FALSE(Controlsdrag::Ishold1);
}

// Each slider keeps its own finger; a moved touch over any object positions whichever slider is held.
TEST_F(SliderTest, TwoFingersHoldBothSliders) {
  Drag(rt, hud, 1, kTrack, {-6.3f, -4, 0}, 3);
  ASSERT_TRUE(Controlsdrag::Ishold);
  Drag(rt, hud, 2, kThrottle, {6, -3.12f, 0}, 10);
  EXPECT_TRUE(Controlsdrag::Ishold1);
  EXPECT_TRUE(Controlsdrag::Ishold);
  EXPECT_EQ(hud.throttle->Fingercount1, 2);
  EXPECT_EQ(hud.track->Fingercount, 1);
  // The track knob takes the x of any moved touch while it is held: 6 is clamped to -6 + 2 = -4.
  EXPECT_FLOAT_EQ(KnobX(), -4.0f);  // the throttle finger pushed the track knob to its right stop
  Lift(rt, hud, 2, {6, -3.12f, 0});
  EXPECT_FALSE(Controlsdrag::Ishold1);
  EXPECT_TRUE(Controlsdrag::Ishold);
  EXPECT_NEAR(Controlsdrag::Dragvalue, 1.0f, 1e-3f);
  Lift(rt, hud, 1, {-6.3f, -4, 0});
  EXPECT_FALSE(Controlsdrag::Ishold);
}

TEST_F(SliderTest, TrackPushSendsOneRequestPerJunctionAndSpringsBack) {
  auto t = fixtures::MakeTrain();
  GameObject* trig = GameObject::Create("Junction");
  auto* j = trig->AddComponent<game::CheckJunction>();
  j->Disablecollider = GameObject::Create("Main")->AddComponent<BoxCollider>();
  j->Enablecollider = GameObject::Create("Branch")->AddComponent<BoxCollider>();
  j->_Directionref = game::CheckJunction::Direction::Right;
  Steps(rt, 2);
  hud.track->_Engineref = t.engine;
  // Inside the dead band nothing is sent.
  t.engine->CheckTriggerObj = trig;
  Drag(rt, hud, 1, kTrack, {-6.5f, -4, 0}, 4);
  EXPECT_EQ(t.engine->CheckTriggerObj.get(), trig);
  Lift(rt, hud, 1, {-6.5f, -4, 0});
  Steps(rt, 15);
  // Fully left: the knob stops at rest - 2 and the (wrong-way) request consumes the junction.
  Drag(rt, hud, 1, kTrack, {-8.3f, -4, 0}, 12);
  EXPECT_FLOAT_EQ(KnobX(), -8.0f);
  // The request is used up even though the push was left and the junction points right, so keeping
  // the knob at its stop cannot send a second one.
  EXPECT_FALSE(t.engine->CheckTriggerObj);
  EXPECT_FALSE(j->isSwitched());
  Lift(rt, hud, 1, {-8.0f, -4, 0});
  EXPECT_FALSE(Controlsdrag::Ishold);
  Steps(rt, 15);
  EXPECT_NEAR(KnobX(), -6.0f, 1e-4f);
  // Next visit, right push: switched.
  t.engine->CheckTriggerObj = trig;
  // The knob goes 1.5 right of rest, clear of the dead band that swallowed the 0.5 push. The
  // trigger had to be set again because the left push consumed it.
  Drag(rt, hud, 1, kTrack, {-4.5f, -4, 0}, 8);
  EXPECT_TRUE(j->isSwitched());
}

TEST_F(SliderTest, NoResponseWhileTheMapIsOpenOrTheOrbitTurns) {
  GameObject* hudroot = GameObject::Create("HUD");
  auto* ui = hudroot->AddComponent<game::UIcontrols>();
  ui->Mapcamera = GameObject::Create("MapCamera")->AddComponent<Camera>();
  Steps(rt, 1);
  Drag(rt, hud, 1, kThrottle, {6, -3.12f, 0}, 10);
  EXPECT_FALSE(Controlsdrag::Ishold1);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  Lift(rt, hud, 1, {6, -3.12f, 0});
  // With the map camera off, isRotatenow is the only block left, so the second drag tests it
  // alone.
  ui->Mapcamera->SetEnabled(false);
  game::MouseOrbitImproved::isRotatenow = true;
  Drag(rt, hud, 2, kThrottle, {6, -3.12f, 0}, 10);
  EXPECT_FALSE(Controlsdrag::Ishold1);
  game::MouseOrbitImproved::isRotatenow = false;
}

TEST_F(SliderTest, ResetAndReEnablePlaceTheKnobFromTheThrottle) {
  Drag(rt, hud, 1, kThrottle, {6, -2.62f, 0}, 15);
  Lift(rt, hud, 1, {6, -2.62f, 0});
  hud.throttle->ResetAccelaration();
  Controlsdrag::Dragvalue = 0;
  EXPECT_FLOAT_EQ(KnobY(), -4.12f);
  hud.track->ResetAccelaration();  // the track slider ignores it
  EXPECT_FLOAT_EQ(KnobX(), -6.0f);
  hud.throttle->gameObject()->SetActive(false);
  Controlsdrag::Dragvalue = 1.5f;  // set by a cab lever while hidden
  hud.throttle->gameObject()->SetActive(true);
  // The knob is at -4.12 + 1.5 = -2.62 with no frame run since SetActive, so enabling itself must
  // place it.
  EXPECT_NEAR(KnobY(), -2.62f, 1e-5f);
}

TEST_F(SliderTest, TutorialStepsSetTheThrottleOnlyAtTheirThresholds) {
  Runtime local;
  Controlsdrag::Dragvalue = 0;
  GameObject* tut_obj = GameObject::Create("Tutorial");
  auto* tut = tut_obj->AddComponent<game::Tutorial>();
  GameObject* control = GameObject::Create("Verticalcontrol");
  tut->Verticalcontrol = control->AddComponent<BoxCollider>();
  tut->Reversaccelaratetext = GameObject::Create("Text");
  tut->Deaccelnow = GameObject::Create("Decel");
  tut->Count = 2;
  // This HUD is built after the tutorial object, unlike the fixture's, so its sliders run with a
  // tutorial present from their first frame.
  auto h = fixtures::MakeHud();
  Steps(local, 10);
  Drag(local, h, 1, kThrottle, {6, -3.12f, 0}, 10);  // halfway: knob moves, throttle does not
  EXPECT_NEAR(h.throttleKnob->transform()->position().y, -3.12f, 1e-3f);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_EQ(tut->Count, 2);
  Drag(local, h, 1, {6, -3.12f, 0}, {6, -2.2f, 0}, 10);
  EXPECT_EQ(tut->Count, 3);
  // The knob is 1.92 above rest, just short of the full 2, yet the step writes exactly 2.0; below
  // the threshold Dragvalue stayed 0.
  EXPECT_EQ(Controlsdrag::Dragvalue, 2.0f);
  EXPECT_FALSE(tut->Verticalcontrol->enabled());
  EXPECT_FALSE(tut->Reversaccelaratetext->activeSelf());
  // The last step restores the time scale and stores the completion flag.
  tut->Count = 9;
  // Time is frozen so that the restored scale can be seen; the drag itself must therefore work at
  // time scale 0.
  local.SetTimeScale(0);
  Drag(local, h, 1, {6, -2.2f, 0}, {6, -4.5f, 0}, 25);
  EXPECT_EQ(tut->Count, 10);
  EXPECT_EQ(local.timeScale(), 1.0f);
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString(common::ProfileKeys::Tutorialcheck), "true");
}

}  // namespace
