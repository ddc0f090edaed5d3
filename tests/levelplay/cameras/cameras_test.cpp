/*
 * Moves the camera components by pushing touch or pointer events and ticking the runtime in steps
 * of 0.02 s, then compares poses and angles with values worked out by hand. MakeRig puts Camfollow
 * and MouseOrbitImproved on one object, and Camview decides what moves it: 1 the orbit, 2 the cab
 * anchor it is parented to, 3 the chase. A pushed event is read at the next tick, so a tick has to
 * come between a push and the check of its result.
 */
#include <gtest/gtest.h>

#include "fixtures/TrainRig.h"
#include "levelplay/cameras/CameraDefault.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/Camrotate.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/train/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

using namespace platform;
using fixtures::Steps;
using game::Camfollow;
using game::MouseOrbitImproved;

namespace {

// Looked up at each call and not cached, because a test may build a second Runtime and the events
// must reach the current one.
InputSystem& In() { return Runtime::Current().Service<InputSystem>(); }

// A still locomotive (its driving switched off) with the rig's anchors, and the rig with both views.
struct CameraRig {
  game::Engine* engine = nullptr;
  // Targets the views aim at or move to: look and campoint2 serve the slow chase, look1 and
  // campoint the fast one, look also carries the cab view, and body is the orbit's centre.
  GameObject *look = nullptr, *look1 = nullptr, *campoint = nullptr, *campoint2 = nullptr, *body = nullptr;
  GameObject* rig = nullptr;
  Camfollow* follow = nullptr;
  MouseOrbitImproved* orbit = nullptr;
};

GameObject* Anchor(const char* name, Vector3 at) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  return g;
}

// Needs a live Runtime. The orbit's target is left unset here; the orbit has taken Body_Target as
// its target by the time a test has run its first steps.
CameraRig MakeRig(Vector3 rig_at = {0, 5, -20}) {
  CameraRig r;
  GameObject* e = GameObject::Create("Train");
  r.engine = e->AddComponent<game::Engine>();
  // The tests write Speed and Enginespeed themselves to choose a camera rate, so the engine must
  // not be driving meanwhile.
  r.engine->SetEnabled(false);
  r.engine->Speed = 10;
  r.look = Anchor("Lookobj", {0, 2, 5});
  r.look1 = Anchor("Lookobj1", {0, 2, 30});
  r.campoint = Anchor("Campoint", {0, 8, -25});
  r.campoint2 = Anchor("Campoint2", {4, 3, -12});
  r.body = Anchor("Body_Target", {0, 1, 0});
  r.engine->Lookobj = r.look;
  r.engine->Lookobj1 = r.look1;
  r.engine->Campoint = r.campoint;
  r.engine->Campoint2 = r.campoint2;
  r.engine->Body_Target = r.body;
  r.rig = GameObject::Create("Maincamera");
  r.rig->transform()->SetPosition(rig_at);
  r.rig->AddComponent<Camera>();
  r.follow = r.rig->AddComponent<Camfollow>();
  r.orbit = r.rig->AddComponent<MouseOrbitImproved>();
  r.orbit->_Camfollow = r.follow;
  return r;
}

// One finger: lands, then moves by `by` pixels in one frame per entry.
void Swipe(Runtime& rt, int finger, Vector2 from, std::initializer_list<Vector2> moves, bool lift = true) {
  // Landing, each move and the lift get a frame of their own, and `at` adds up the moves because
  // events carry absolute positions. With `lift` false the finger stays down, and the caller has
  // to send the later events from where it stopped.
  In().PushTouch(TouchPhase::Began, finger, from);
  rt.Tick(0.02f);
  Vector2 at = from;
  for (Vector2 m : moves) {
    at = at + m;
    In().PushTouch(TouchPhase::Moved, finger, at);
    rt.Tick(0.02f);
  }
  if (lift) {
    In().PushTouch(TouchPhase::Ended, finger, at);
    rt.Tick(0.02f);
  }
}

class CameraTest : public ::testing::Test {
 protected:
  // These flags are static and outlive the Runtime, so a lock left by one test would stop the
  // camera in the next. TearDown repeats the reset for tests outside this fixture.
  void SetUp() override {
    MouseOrbitImproved::isRotatenow = false;
    game::Controlsdrag::Ishold = game::Controlsdrag::Ishold1 = false;
    game::Camrotate::DontRotateNow = false;
  }
  void TearDown() override { SetUp(); }
  Runtime rt;
};

// One turn at most is added or taken off: -370 becomes -10 and 370 becomes 10, but 800 becomes 440
// and not 80. The clamp comes after the fold, so -10 with a minimum of 5 gives 5.
TEST_F(CameraTest, ClampAngleFoldsOnceThenClamps) {
  const struct {
    float angle, min, max, out;
  } cases[] = {
      {-370, -400, 400, -10}, {370, 0, 80, 10}, {50, 5, 80, 50}, {-10, 5, 80, 5}, {800, -1000, 1000, 440}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MouseOrbitImproved::ClampAngle(c.angle, c.min, c.max), c.out);
}

TEST_F(CameraTest, OrbitStartsFromTheRigPoseAndSwipesTurnIt) {
  auto r = MakeRig();
  r.rig->transform()->SetEulerAngles({20, 30, 0});
  Steps(rt, 3);
  EXPECT_EQ(r.follow->Camview, 1);
  EXPECT_EQ(r.orbit->target.get(), r.body);
  EXPECT_NEAR(r.orbit->x, 30, 1e-3f);
  EXPECT_NEAR(r.orbit->y, 20, 1e-3f);
  EXPECT_FLOAT_EQ(r.orbit->distance, 10);
  float x0 = r.orbit->x, y0 = r.orbit->y;
  In().PushTouch(TouchPhase::Began, 1, {300, 300});
  rt.Tick(0.02f);
  EXPECT_TRUE(MouseOrbitImproved::isRotatenow);
  In().PushTouch(TouchPhase::Moved, 1, {400, 290});
  rt.Tick(0.02f);
  // 100 pixels make 480 degrees, so x goes from 30 to 510: the yaw is not wrapped at 360.
  EXPECT_NEAR(r.orbit->x, x0 + 100 * 120 * 10 * 0.004f, 1e-2f);  // 4.8 degrees of yaw per pixel
  EXPECT_NEAR(r.orbit->y, y0 + 10 * 0.72f, 1e-3f);               // 0.72 degrees of pitch per pixel, downwards
  // 290 pixels more would add 208.8 degrees to the 27.2 reached so far, well past the limit.
  In().PushTouch(TouchPhase::Moved, 1, {400, 0});
  rt.Tick(0.02f);
  EXPECT_FLOAT_EQ(r.orbit->y, 80);  // pitch limit
  In().PushTouch(TouchPhase::Ended, 1, {400, 0});
  rt.Tick(0.02f);
  EXPECT_FALSE(MouseOrbitImproved::isRotatenow);
  // The rig eases towards the orbit pose at 10 units from the body.
  Steps(rt, 600);
  // The expected place is 10 units behind the body along the orbit's own angles. The easing only
  // approaches it, hence 600 steps and a tolerance.
  Vector3 aimed =
      Quaternion::Euler(r.orbit->y, r.orbit->x, 0) * Vector3(0, 0, -10) + r.body->transform()->position();
  EXPECT_LT(Vector3::Distance(r.rig->transform()->position(), aimed), 1e-2f);
}

TEST_F(CameraTest, SlidersKeepTheirTouchesFromTheOrbit) {
  GameObject* hudcam = GameObject::Create("HudCamera");
  hudcam->transform()->SetPosition({0, 0, -10});
  // The knob is hit through this camera, so its screen point must come from the same one.
  // Orthographic projection keeps that point independent of depth.
  auto* cam = hudcam->AddComponent<Camera>();
  cam->SetOrthographic(true);
  GameObject* knob = GameObject::Create("Verticalbutton");
  knob->transform()->SetPosition({6, -4, 0});
  knob->AddComponent<BoxCollider>()->SetSize({1.2f, 1.2f, 0.2f});
  auto* ui = GameObject::Create("HUD")->AddComponent<game::UIcontrols>();
  ui->Cam = cam;
  auto r = MakeRig();
  Steps(rt, 3);
  Vector3 s = cam->WorldToScreenPoint(knob->transform()->position());
  float x0 = r.orbit->x;
  // Set beforehand so that the check after the swipe shows the press on the slider clearing the
  // flag, not merely failing to set it.
  MouseOrbitImproved::isRotatenow = true;
  Swipe(rt, 1, {s.x, s.y}, {{0, 40}, {0, 40}}, false);
  EXPECT_FALSE(MouseOrbitImproved::isRotatenow);
  EXPECT_FLOAT_EQ(r.orbit->x, x0);
  // Lifts where the two moves of 40 pixels left the finger; until then finger 1 would still count
  // as down in the swipes below.
  In().PushTouch(TouchPhase::Ended, 1, {s.x, s.y + 80});
  rt.Tick(0.02f);
  // A slider held by another finger stops the orbit as well.
  game::Controlsdrag::Ishold1 = true;
  Swipe(rt, 2, {300, 300}, {{50, 0}});
  EXPECT_FLOAT_EQ(r.orbit->x, x0);
  game::Controlsdrag::Ishold1 = false;
  Swipe(rt, 2, {300, 300}, {{50, 0}});
  // With the hold gone the same swipe works again: 50 pixels at 4.8 degrees make 240.
  EXPECT_NEAR(r.orbit->x, x0 + 240, 1e-2f);
}

TEST_F(CameraTest, TwoFingersTurnTheOrbitByTheirMovementOnce) {
  auto r = MakeRig();
  Steps(rt, 3);
  float x0 = r.orbit->x;
  In().PushTouch(TouchPhase::Began, 1, {300, 300});
  In().PushTouch(TouchPhase::Began, 2, {600, 300});
  rt.Tick(0.02f);
  // Both moves are queued before one tick, so the orbit sees them in the same frame. 10 pixels
  // from each finger add up to 20, or 96 degrees; counting the pair once per finger would give
  // 192.
  In().PushTouch(TouchPhase::Moved, 1, {310, 300});
  In().PushTouch(TouchPhase::Moved, 2, {610, 300});
  rt.Tick(0.02f);
  EXPECT_NEAR(r.orbit->x, x0 + 20 * 4.8f, 1e-2f);
}

TEST_F(CameraTest, OrbitFollowRateGoesBySpeed) {
  // Below 60 the rate is a fixed 6; from 60 on it is the speed's size divided by 12, so 60 gives
  // 5, a little slower than 59, and -120 gives 10 just as 120 does.
  const struct { float speed, rate; } cases[] = {{0, 6}, {59, 6}, {60, 5}, {120, 10}, {-120, 10}};
  for (const auto& c : cases) {
    // A new runtime and rig for each speed, so that Speedofcam starts from 0 and one step takes it
    // to rate * 0.02, for example 0.12 at rate 6.
    Runtime local;
    auto r = MakeRig();
    r.engine->Speed = c.speed;
    Steps(local, 1);
    EXPECT_FLOAT_EQ(r.orbit->Desiredcamspeed, c.rate) << c.speed;
    EXPECT_NEAR(r.orbit->Speedofcam, c.rate * 0.02f, 1e-5f) << c.speed;  // eases in from 0
  }
}

TEST_F(CameraTest, ChaseTrailsTheNearAnchorSlowlyAndTheFarOneAtSpeed) {
  auto r = MakeRig({0, 5, -20});
  Steps(rt, 1);
  r.follow->Camview = 3;
  r.engine->Enginespeed = 5;
  // Read after the first step, which ran in the orbit view and may already have moved the rig.
  Vector3 p0 = r.rig->transform()->position();
  Steps(rt, 1);
  // Up to speed 5 the rig goes for Campoint2 at 5 per second, which closes a tenth of the gap in
  // one step.
  Vector3 expect = Vector3::Lerp(p0, r.campoint2->transform()->position(), 5 * 0.02f);
  EXPECT_LT(Vector3::Distance(r.rig->transform()->position(), expect), 1e-4f);
  Steps(rt, 400);
  EXPECT_LT(Vector3::Distance(r.rig->transform()->position(), r.campoint2->transform()->position()), 1e-2f);
  Vector3 to_look = (r.look->transform()->position() - r.rig->transform()->position()).Normalized();
  EXPECT_GT(Vector3::Dot(r.rig->transform()->forward(), to_look), 0.999f);

  // Above 5 units/s: the far anchor at s / 10 per second, turning with the previous step's direction.
  r.engine->Enginespeed = 10;
  Vector3 p1 = r.rig->transform()->position();
  Quaternion q1 = r.rig->transform()->rotation();
  // Must be read before the step: the turn uses the direction stored by the step before, and the
  // step then replaces Newdir.
  Vector3 previous = r.follow->Newdir;
  Steps(rt, 1);
  expect = Vector3::Lerp(p1, r.campoint->transform()->position(), 10.0f / 10 * 0.02f);
  EXPECT_LT(Vector3::Distance(r.rig->transform()->position(), expect), 1e-4f);
  // The turn has its own rate of 1.5 per second, so one step covers 3 percent of it whatever the
  // speed.
  Quaternion turned = Quaternion::Lerp(q1, Quaternion::Euler(previous), 1.5f * 0.02f);
  EXPECT_GT(Quaternion::Dot(r.rig->transform()->rotation(), turned), 0.99999f);
  // At speed 10 a step closes just 2 percent of the gap, so settling takes far more steps than the
  // 400 of the slow case.
  Steps(rt, 2000);
  EXPECT_LT(Vector3::Distance(r.rig->transform()->position(), r.campoint->transform()->position()), 1e-2f);
  to_look = (r.look1->transform()->position() - r.rig->transform()->position()).Normalized();
  EXPECT_GT(Vector3::Dot(r.rig->transform()->forward(), to_look), 0.999f);
}

TEST_F(CameraTest, CabViewRidesOnTheCabAnchorUntilDetached) {
  auto r = MakeRig();
  r.rig->transform()->SetEulerAngles({10, 40, 0});
  Steps(rt, 2);
  Quaternion before = r.rig->transform()->rotation();
  r.follow->Camview = 2;
  // Attaching zeroes the local position but keeps the world rotation, so the view does not jump
  // round when the player enters the cab.
  r.follow->SetCameraAsChild();
  EXPECT_EQ(r.rig->transform()->parent(), r.look->transform());
  EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->localPosition(), Vector3::Zero()));
  EXPECT_GT(Quaternion::Dot(r.rig->transform()->rotation(), before), 0.99999f);
  // Neither view moves it while attached; it goes wherever the anchor goes.
  Swipe(rt, 1, {300, 300}, {{100, 0}});
  // Speed 20 would send a chasing rig after the far anchor, and the swipe above would turn an
  // orbiting one. A local position still at zero shows that neither took hold.
  r.engine->Enginespeed = 20;
  r.look->transform()->SetPosition({3, 2, 50});
  Steps(rt, 50);
  EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->localPosition(), Vector3::Zero()));
  EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->position(), Vector3(3, 2, 50)));
  // Detaching keeps the world position, so the next view starts from where the cab left the
  // camera.
  r.follow->SetCameraPosition();
  EXPECT_EQ(r.rig->transform()->parent(), nullptr);
  EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->position(), Vector3(3, 2, 50)));
}

TEST_F(CameraTest, FrozenRigStaysAtTheCrashPoseInEveryView) {
  auto r = MakeRig();
  Steps(rt, 2);
  // True means frozen: while this flag is set, orbit and chase both leave the rig's pose alone,
  // which is what keeps it at (7, 7, 7).
  r.follow->IsCameraEnable = true;
  r.rig->transform()->SetPositionAndRotation({7, 7, 7}, Quaternion::Euler(30, 60, 0));
  for (int view : {1, 3}) {
    r.follow->Camview = view;
    r.engine->Enginespeed = 12;
    Swipe(rt, 1, {300, 300}, {{120, 40}, {50, 0}});
    Steps(rt, 100);
    EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->position(), Vector3(7, 7, 7))) << view;
  }
  EXPECT_FALSE(MouseOrbitImproved::isRotatenow);
  // Resumed: the orbit takes over again, but only at a time scale of exactly 1.
  r.follow->IsCameraEnable = false;
  r.follow->Camview = 1;
  // The freeze is already lifted here, so the slowed clock alone is what holds the rig still.
  rt.SetTimeScale(0.5f);
  Swipe(rt, 1, {300, 300}, {{120, 40}});
  Steps(rt, 20);
  EXPECT_TRUE(Vector3::Approximately(r.rig->transform()->position(), Vector3(7, 7, 7)));
  rt.SetTimeScale(1);
  Steps(rt, 20);
  EXPECT_FALSE(Vector3::Approximately(r.rig->transform()->position(), Vector3(7, 7, 7)));
}

TEST_F(CameraTest, TutorialLevelLocksTheOrbitUntilTheCameraHint) {
  GameObject* t = GameObject::Create("Tutorial");
  // The tutorial object exists before the rig's first step, and the orbit then comes up with
  // IsTutorial and IsRestrictCamera set.
  auto* tut = t->AddComponent<game::Tutorial>();
  tut->Swipetochangecameratext = GameObject::Create("Swipe");
  tut->Reversenow = GameObject::Create("Reversenow");
  tut->Reversenow->SetActive(false);
  tut->Gearcontrol = GameObject::Create("Gear")->AddComponent<BoxCollider>();
  auto r = MakeRig();
  Steps(rt, 2);
  EXPECT_TRUE(r.orbit->IsTutorial);
  EXPECT_TRUE(r.orbit->IsRestrictCamera);
  EXPECT_FALSE(tut->Swipetochangecameratext->activeSelf());
  EXPECT_FALSE(tut->Gearcontrol->enabled());
  float x0 = r.orbit->x;
  // Two steps and the three frames of this swipe make about 0.1 s, so the lock still holds. The
  // 100 steps that follow add 2 s and pass the limit.
  Swipe(rt, 1, {300, 300}, {{100, 0}});  // inside the first 2 s
  EXPECT_FLOAT_EQ(r.orbit->x, x0);
  EXPECT_EQ(tut->Count, 0);
  Steps(rt, 100);
  EXPECT_FALSE(r.orbit->IsRestrictCamera);
  EXPECT_TRUE(tut->Swipetochangecameratext->activeSelf());
  Swipe(rt, 1, {300, 300}, {{100, 0}});
  EXPECT_GT(r.orbit->x, x0);
  // The first swipe after the hint moves the tutorial on: it hides the hint, shows Reversenow and
  // enables the gear's collider. A second swipe turns the camera but must not count again.
  EXPECT_EQ(tut->Count, 1);
  EXPECT_FALSE(tut->Swipetochangecameratext->activeSelf());
  EXPECT_TRUE(tut->Reversenow->activeSelf());
  EXPECT_TRUE(tut->Gearcontrol->enabled());
  Swipe(rt, 1, {300, 300}, {{100, 0}});
  EXPECT_EQ(tut->Count, 1);
}

TEST_F(CameraTest, CabLookAroundStaysInItsBand) {
  GameObject* c = GameObject::Create("InteriorCamera");
  c->AddComponent<Camera>();
  auto* look = c->AddComponent<game::Camrotate>();
  Steps(rt, 1);
  Swipe(rt, 1, {300, 300}, {{10, 0}}, false);
  EXPECT_FLOAT_EQ(look->rotationX, 4);   // 0.4 degrees per pixel
  EXPECT_FLOAT_EQ(look->rotationY, -8);  // the first move already looks down
  Steps(rt, 300);                        // held still: the view settles on the aimed angles
  // rotationY counts upwards while the Euler pitch counts downwards, so -8 appears here as 8.
  Quaternion aimed = Quaternion::Euler(8, 4, 0);
  // The absolute value is taken because a quaternion and its negative are the same rotation.
  EXPECT_GT(std::fabs(Quaternion::Dot(c->transform()->localRotation(), aimed)), 0.99999f);
  // 490 pixels right would add 196 degrees and 300 down would take off 120, so both axes end on
  // their limits of 50 and -30.
  In().PushTouch(TouchPhase::Moved, 1, {800, 0});
  rt.Tick(0.02f);
  EXPECT_FLOAT_EQ(look->rotationX, 50);
  EXPECT_FLOAT_EQ(look->rotationY, -30);
  In().PushTouch(TouchPhase::Ended, 1, {800, 0});
  rt.Tick(0.02f);
  EXPECT_FALSE(look->Ishold);
  // Taken just after the lift, when the easing towards 50 and -30 has barely begun. The view must
  // stop there and not glide on to the aimed angles.
  Quaternion held = c->transform()->localRotation();
  Steps(rt, 20);
  EXPECT_GT(std::fabs(Quaternion::Dot(c->transform()->localRotation(), held)), 0.999999f);
  // Locked by a held lever or by the cab tutorial.
  for (int lock = 0; lock < 2; ++lock) {
    // Each pass sets one lock and clears the other, so each is shown to work alone. Unlocked, the
    // swipe would bring rotationX from 50 down to 10.
    game::Camrotate::DontRotateNow = lock == 0;
    look->Isreturn = lock == 1;
    Swipe(rt, 1, {300, 300}, {{-100, 0}});
    EXPECT_FLOAT_EQ(look->rotationX, 50);
  }
  // Enabling the look-around clears a lever's lock.
  look->Isreturn = false;
  game::Camrotate::DontRotateNow = true;
  look->SetEnabled(false);
  look->SetEnabled(true);
  EXPECT_FALSE(game::Camrotate::DontRotateNow);
}

TEST_F(CameraTest, DefaultCameraOrbitsItsTargetWithThePointer) {
  GameObject* target = Anchor("Target", {0, 0, 0});
  GameObject* c = GameObject::Create("Camera");
  auto* cd = c->AddComponent<game::CameraDefault>();
  cd->TargetLookAt = target->transform();
  cd->Distance = 20;
  Steps(rt, 1);
  // The 20 set above does not survive the first step: the camera starts at 10 units, with a pitch
  // of 10.
  EXPECT_FLOAT_EQ(cd->Distance, 10);
  EXPECT_FLOAT_EQ(cd->mouseY, 10);
  Steps(rt, 200);
  Vector3 aimed = Quaternion::Euler(10, 0, 0) * Vector3(0, 0, -10);
  EXPECT_LT(Vector3::Distance(c->transform()->position(), aimed), 1e-2f);
  // The pointer gets to the start point in a frame of its own before the press, so that this jump
  // is not taken for dragging.
  In().PushPointerMove({300, 300});
  rt.Tick(0.02f);
  In().PushPointerDown({300, 300});
  rt.Tick(0.02f);
  In().PushPointerMove({400, 300});  // 10 on the "Mouse X" axis
  rt.Tick(0.02f);
  // 10 on the axis gives 50 degrees, so a unit is worth 5.
  EXPECT_FLOAT_EQ(cd->mouseX, 50);
  In().PushPointerUp({400, 300});
  In().PushScroll({0, 1});
  rt.Tick(0.02f);
  // One scroll notch asks for half a unit less. desiredDistance is the requested value, which
  // Reset below drops in favour of the starting one.
  EXPECT_FLOAT_EQ(cd->desiredDistance, 9.5f);
  cd->Reset();
  EXPECT_FLOAT_EQ(cd->mouseX, 0);
  EXPECT_FLOAT_EQ(cd->Distance, 10);
}

}  // namespace
