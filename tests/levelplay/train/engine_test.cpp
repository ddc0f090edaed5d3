/*
 * Exercises Engine one fixed step at a time: start-up, speed caps, throttle and brake, sounds,
 * save points, freezing, turn commands, crash and cab interior. The tests play the driver by
 * writing the static Controlsdrag::Dragvalue (0 released, 2 full) and then stepping, because
 * Engine reacts to it during a step, with sounds and brake tied to the change between zero and
 * non-zero. Steps last 0.02 s, so 50 of them are one second. The first step after MakeTrain() runs
 * the start-up, and settings that the start-up reads must be written before it.
 */
#include <gtest/gtest.h>

#include "fixtures/TrainRig.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckJunction.h"
#include "menus/pages/Settingspage.h"
#include "platform/core/Time.h"

using namespace platform;
using fixtures::Steps;
using game::Controlsdrag;
using game::Engine;

namespace {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Controlsdrag::Dragvalue = 0;
    game::UIcontrols::Engineselected = 1;
    game::Settingspage::isMute = false;
  }
  void TearDown() override { Controlsdrag::Dragvalue = 0; }
  Runtime rt;
};

TEST_F(EngineTest, StartResetsDirectionTractionAndSetsUpSounds) {
  // Stale values are planted before the first step, so the checks show that start-up clears them.
  Engine::Isreverse = true;
  game::Settingspage::isMute = true;
  auto t = fixtures::MakeTrain();
  t.engine->Applyspeed = 3;
  game::UIcontrols::Engineselected = 3;
  Steps(rt, 1);
  EXPECT_FALSE(Engine::Isreverse);
  EXPECT_EQ(t.engine->Applyspeed, 0);
  EXPECT_EQ(Engine::Obj.get(), t.engine);
  EXPECT_TRUE(t.link->isKinematic());
  EXPECT_EQ(t.engine->Dooranimator.get(), t.engine->_Allanimators[2].get());
  EXPECT_EQ(t.idle()->clip()->name(), "clip0");
  EXPECT_TRUE(t.idle()->isPlaying());
  EXPECT_TRUE(t.idle()->loop());
  EXPECT_EQ(t.brake()->clip()->name(), "clip3");
  EXPECT_EQ(t.engine->_HornSoundsource->clip()->name(), "clip7");
  EXPECT_FLOAT_EQ(t.engineSrc()->volume(), 0.95f);
  EXPECT_TRUE(t.engineSrc()->mute());
  EXPECT_TRUE(t.engine->_Crashsoundsource->mute());
  EXPECT_EQ(t.engine->Savepointpos.size(), 3u);
}

TEST_F(EngineTest, ChoiceOutsideTheModelTablesKeepsDefaults) {
  // 9 lies past the model tables. Start-up must go on without a door animator rather than read
  // beyond the end.
  game::UIcontrols::Engineselected = 9;
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  EXPECT_FALSE(t.engine->Dooranimator);
}

// A speed exactly at the cap takes the over-cap branch: drag grows, no traction, no sound change.
TEST_F(EngineTest, SpeedExactlyAtTheCapOnlyAddsDrag) {
  struct Case {
    bool attached;
    float speed;
  };
  for (Case c : {Case{false, 10.0f}, Case{true, 40.0f}}) {
    Runtime local;
    Controlsdrag::Dragvalue = 0;
    // The last two arguments are the speed caps: 40 for the coupled train and 10 for the
    // locomotive alone.
    auto t = fixtures::MakeTrain(1, 4.0f, 40.0f, 10.0f);
    Steps(local, 1);
    t.engine->isEngineattached = c.attached;
    Controlsdrag::Dragvalue = 2;
    t.bodies[0]->SetVelocity({0, 0, c.speed});
    float before = t.bodies[0]->drag();
    Steps(local, 1);
    EXPECT_FLOAT_EQ(t.bodies[0]->drag(), before + 1.0f) << c.attached;
    EXPECT_TRUE(t.engine->Isbrake) << c.attached;
    EXPECT_FALSE(t.engineSrc()->isPlaying()) << c.attached;
    EXPECT_LT(t.bodies[0]->velocity().z, c.speed) << c.attached;
  }
}

TEST_F(EngineTest, ThrottleDrivesOnlyAtTimeScaleExactlyOne) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 2;
  // At half speed the throttle is ignored altogether, not scaled down, and Isbrake stays set, just
  // as when the game is stopped at scale 0.
  rt.SetTimeScale(0.5f);
  Steps(rt, 100);
  EXPECT_EQ(t.bodies[0]->velocity().Magnitude(), 0.0f);
  EXPECT_TRUE(t.engine->Isbrake);
  rt.SetTimeScale(0);
  Steps(rt, 10);
  EXPECT_EQ(t.bodies[0]->velocity().Magnitude(), 0.0f);
  rt.SetTimeScale(1);
  Steps(rt, 100);
  EXPECT_GT(t.bodies[0]->velocity().z, 0.0f);
  EXPECT_FALSE(t.engine->Isbrake);
}

TEST_F(EngineTest, LocomotiveAloneIsHeldAtTheBackstop) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  t.bodies[0]->transform()->SetLocalPosition({0, 0, -70});
  t.bodies[0]->SetVelocity({0, 0, -1});
  t.bodies[0]->SetDrag(0);
  Steps(rt, 1);
  // The step first puts the body back to -60 and physics then moves it on by speed * 0.02. At 1
  // unit per second that ends at -60.02, which is why the position is off -60 by a little while
  // Enginepos.z is exact.
  EXPECT_NEAR(t.bodies[0]->transform()->localPosition().z,
              -60.0f - 0.02f * t.bodies[0]->velocity().Magnitude(), 1e-3f);
  EXPECT_FLOAT_EQ(t.engine->Enginepos.z, -60.0f);
  // The link rides on the locomotive's anchor (placed before this step's move).
  EXPECT_NEAR(t.link->transform()->position().z, t.engine->Jointpos->transform()->position().z, 0.05f);
}

// The uncoupled locomotive on a released throttle brakes to a stand within about a second, not at once.
TEST_F(EngineTest, ReleasedLocomotiveAloneStopsWithinASecond) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  Rigidbody* loco = t.bodies[0];
  loco->SetDrag(0);
  loco->SetVelocity(loco->transform()->forward() * 10.0f);
  Steps(rt, 12);
  EXPECT_GT(loco->velocity().Magnitude(), 4.0f) << "the brake takes hold over time";
  Steps(rt, 38);
  EXPECT_LT(loco->velocity().Magnitude(), 0.5f) << "at a stand one second after the release";
}

TEST_F(EngineTest, MovereverseTwiceRestoresTheSignButStaysReverse) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  t.engine->Movereverse();
  EXPECT_EQ(t.engine->Speed, -10.0f);
  EXPECT_TRUE(Engine::Isreverse);
  // Movereverse() flips the sign of Speed yet sets Isreverse to true on both calls, so the flag
  // cannot stand in for the sign of Speed.
  t.engine->Movereverse();
  EXPECT_EQ(t.engine->Speed, 10.0f);
  EXPECT_TRUE(Engine::Isreverse);
  t.engine->Speedfactor = 2;
  t.engine->Movereverse();
  EXPECT_EQ(t.engine->Speed, -20.0f);
  t.engine->Moveforward();
  // Still 20 and not 40: the factor of 2 does not pile up from call to call.
  EXPECT_EQ(t.engine->Speed, 20.0f);
  EXPECT_FALSE(Engine::Isreverse);
}

TEST_F(EngineTest, WholeTrainDrivesAllButTheLastBodyAndBrakeTargetsFollowThrottle) {
  auto t = fixtures::MakeTrain(3);
  Steps(rt, 1);
  t.engine->isEngineattached = true;
  Controlsdrag::Dragvalue = 0;
  // Clearing Isbrake makes the coming step, with the throttle at 0, count as the moment of
  // release.
  t.engine->Isbrake = false;
  // The share per step is 0.2 * 0.02 = 0.004, so from a drag of 0 one step towards 70 gives 0.28.
  // After a throttle of 1 the target drops to 50, and the same step from 0 gives 0.2.
  float start = t.bodies[0]->drag();
  Steps(rt, 1);
  // The first brake of the phase aims at 70.
  EXPECT_NEAR(t.bodies[0]->drag(), Mathf::Lerp(start, 70.0f, 0.2f * 0.02f), 1e-4f);
  // With three coaches, body 3 is the last one; it is towed and gets no brake drag.
  EXPECT_EQ(t.bodies[3]->drag(), 0.0f);
  Controlsdrag::Dragvalue = 1;
  Steps(rt, 1);
  EXPECT_EQ(t.engine->Dragvaluefactor, 50);
  EXPECT_EQ(t.bodies[3]->drag(), 0.0f);
  Controlsdrag::Dragvalue = 0;
  float before = t.bodies[1]->drag();
  Steps(rt, 1);
  EXPECT_NEAR(t.bodies[1]->drag(), Mathf::Lerp(before, 50.0f, 0.2f * 0.02f), 1e-4f);
  EXPECT_EQ(t.bodies[3]->drag(), 0.0f);
}

TEST_F(EngineTest, TwoBodyTrainDrivesTheLocomotiveOnly) {
  auto t = fixtures::MakeTrain(1);
  Steps(rt, 1);
  t.engine->isEngineattached = true;
  Controlsdrag::Dragvalue = 2;
  Steps(rt, 5);
  EXPECT_GT(t.bodies[0]->velocity().z, 0.0f);
  EXPECT_EQ(t.bodies[1]->velocity().z, 0.0f);  // not coupled here, and never driven
  EXPECT_EQ(t.bodies[1]->drag(), 0.0f);
}

TEST_F(EngineTest, BrakeAndThrottleEdgesStartTheirSoundsOnce) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 1;
  Steps(rt, 1);
  EXPECT_EQ(t.engineSrc()->clip()->name(), "clip1");
  EXPECT_TRUE(t.engineSrc()->loop());
  EXPECT_EQ(t.wheels()->clip()->name(), "clip4");
  // A voice identifies one playback, so an unchanged voice proves that holding the throttle does
  // not restart the clip.
  auto engine_voice = t.engineSrc()->voice();
  Steps(rt, 10);
  EXPECT_EQ(t.engineSrc()->voice(), engine_voice);
  // Clip 1 lasts 2 s; then the full-speed loop takes over.
  Steps(rt, 95);
  EXPECT_EQ(t.engineSrc()->clip()->name(), "clip2");
  EXPECT_EQ(t.wheels()->clip()->name(), "clip5");

  auto brake_voice = t.brake()->voice();
  Controlsdrag::Dragvalue = 0;
  Steps(rt, 1);
  EXPECT_NE(t.brake()->voice(), brake_voice);
  brake_voice = t.brake()->voice();
  EXPECT_EQ(t.brakeKind()->clip()->name(), "clip8");
  Steps(rt, 20);
  EXPECT_EQ(t.brake()->voice(), brake_voice);
  // The idle sound comes back one brake-clip length (4 s) after the release.
  auto idle_voice = t.idle()->voice();
  // By the end of this call 191 steps, 3.82 s, have passed since the release; the next 20 reach
  // 4.22 s and cross the 4 s mark.
  Steps(rt, 170);
  EXPECT_EQ(t.idle()->voice(), idle_voice);
  Steps(rt, 20);
  EXPECT_NE(t.idle()->voice(), idle_voice);
  EXPECT_NEAR(t.idle()->volume(), 0.95f, 0.01f);
  EXPECT_FALSE(t.wheels()->isPlaying());
}

TEST_F(EngineTest, ThrottleBeforeTheIdleReturnCancelsIt) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 1;
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 0;
  Steps(rt, 1);
  auto idle_voice = t.idle()->voice();
  Controlsdrag::Dragvalue = 1;
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 2;
  // Six seconds are well past the 4 s return, so an idle restart that survived the new throttle
  // would show as a changed voice.
  Steps(rt, 300);
  EXPECT_EQ(t.idle()->voice(), idle_voice);
}

TEST_F(EngineTest, BrakeSoundSkipsAtFullVolume) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  auto v = t.brake()->voice();
  t.brake()->SetVolume(1);
  // The volume doubles as the guard: at 1 the call starts no new playback, at 0.5 it does.
  t.engine->BreakSound();
  EXPECT_EQ(t.brake()->voice(), v);
  t.brake()->SetVolume(0.5f);
  t.engine->BreakSound();
  EXPECT_NE(t.brake()->voice(), v);
}

TEST_F(EngineTest, SavePointRestoresEveryTimeAndReleasesTwoSecondsLater) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  t.bodies[0]->transform()->SetLocalPosition({1, 0, 3});
  t.bodies[0]->transform()->SetEulerAngles({0, 90, 0});
  t.engine->Checksavepoint();
  // Two rounds show that a restore does not use up the save point. The hold lasts 2 s: still
  // kinematic after 99 steps (1.98 s), free after 101 (2.02 s).
  for (int round = 0; round < 2; ++round) {
    t.bodies[0]->transform()->SetLocalPosition({5, 0, 40});
    t.bodies[0]->transform()->SetEulerAngles({0, 10, 0});
    t.bodies[0]->SetVelocity({0, 0, 8});
    t.engine->ResetEngineAtSavepoint();
    EXPECT_TRUE(t.bodies[0]->isKinematic());
    EXPECT_EQ(t.bodies[0]->velocity(), Vector3{});
    EXPECT_TRUE(Vector3::Approximately(t.bodies[0]->transform()->localPosition(), {1, 0, 3}));
    EXPECT_NEAR(t.bodies[0]->transform()->eulerAngles().y, 90.0f, 1e-3f);
    Steps(rt, 99);
    EXPECT_TRUE(t.bodies[0]->isKinematic());
    Steps(rt, 2);
    EXPECT_FALSE(t.bodies[0]->isKinematic());
    EXPECT_FALSE(t.link->isKinematic());
  }
}

TEST_F(EngineTest, RestoreBeforeAnySavePointHoldsTheTrainWhereItStands) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  t.bodies[0]->transform()->SetLocalPosition({0, 0, 25});
  t.engine->ResetEngineAtSavepoint();
  EXPECT_TRUE(t.bodies[0]->isKinematic());
  // With nothing saved, the position is left alone instead of being pulled to the origin; the 2 s
  // hold applies all the same.
  EXPECT_EQ(t.bodies[0]->transform()->localPosition(), (Vector3{0, 0, 25}));
  Steps(rt, 101);
  EXPECT_FALSE(t.bodies[0]->isKinematic());
}

TEST_F(EngineTest, FreezeAndUnfreeze) {
  auto t = fixtures::MakeTrain();
  Steps(rt, 1);
  Controlsdrag::Dragvalue = 2;
  t.engine->Speed = 10;
  // Despite its name this freezes the train by making the bodies kinematic, so a full throttle
  // moves nothing until ResetDragValues().
  t.engine->IncreaseDragValues();
  EXPECT_TRUE(t.engine->IsEngingIdle);
  for (auto* b : t.bodies) EXPECT_TRUE(b->isKinematic());
  Steps(rt, 10);
  EXPECT_EQ(t.bodies[0]->transform()->localPosition().z, 0.0f);
  t.engine->ResetDragValues();
  EXPECT_FALSE(t.engine->IsEngingIdle);
  EXPECT_EQ(t.engine->Instantspeedtimevalue, 50.0f);
  EXPECT_FLOAT_EQ(t.engine->Applyspeed, 2.0f);
  for (auto* b : t.bodies) EXPECT_FALSE(b->isKinematic());
  // The bodies are frozen the same way, but IsEngingIdle is untouched, so the two calls are not
  // interchangeable.
  t.engine->MakeAllBhogiesStatic(true);
  EXPECT_FALSE(t.engine->IsEngingIdle);
  for (auto* b : t.bodies) EXPECT_TRUE(b->isKinematic());
}

TEST_F(EngineTest, JunctionRequestsReachTheJunctionOncePerVisit) {
  auto t = fixtures::MakeTrain();
  GameObject* trig = GameObject::Create("Junction");
  auto* j = trig->AddComponent<game::CheckJunction>();
  GameObject* rail_a = GameObject::Create("RailA");
  GameObject* rail_b = GameObject::Create("RailB");
  j->Disablecollider = rail_a->AddComponent<BoxCollider>();
  j->Enablecollider = rail_b->AddComponent<BoxCollider>();
  j->_Directionref = game::CheckJunction::Direction::Left;
  Steps(rt, 1);
  t.engine->TurnLeft();  // no trigger: nothing
  EXPECT_FALSE(j->isSwitched());
  t.engine->CheckTriggerObj = trig;
  // A wrong turn uses up the held trigger as well, so the correct turn after it does nothing until
  // CheckTriggerObj is set again.
  t.engine->TunrRight();  // wrong way: consumed
  EXPECT_FALSE(t.engine->CheckTriggerObj);
  t.engine->TurnLeft();
  EXPECT_FALSE(j->isSwitched());
  t.engine->CheckTriggerObj = trig;
  t.engine->TurnLeft();
  EXPECT_TRUE(j->isSwitched());
  EXPECT_FALSE(j->Disablecollider->enabled());
  EXPECT_TRUE(j->Enablecollider->enabled());
  // A trigger without a junction keeps the reference.
  GameObject* plain = GameObject::Create("Plain");
  t.engine->CheckTriggerObj = plain;
  t.engine->TurnLeft();
  EXPECT_EQ(t.engine->CheckTriggerObj.get(), plain);
}

TEST_F(EngineTest, CrashFreezesHingedPartsAndShowsTheEffect) {
  auto t = fixtures::MakeTrain();
  GameObject* fx = GameObject::Create("Crash");
  fx->SetActive(false);
  t.engine->Crashparticle = fx;
  GameObject* part = GameObject::Create("Door");
  auto* rb = part->AddComponent<Rigidbody>();
  rb->SetVelocity({1, 0, 0});
  // Hinged parts are separate bodies; the crash makes them kinematic, so the door is pinned
  // although it was given a speed of 1.
  t.engine->_Allhingejointobjs = {rb};
  Steps(rt, 1);
  t.engine->Crashsound();
  auto v = t.engine->_Crashsoundsource->voice();
  t.engine->Crashsound();
  EXPECT_EQ(t.engine->_Crashsoundsource->voice(), v);  // already playing
  EXPECT_TRUE(t.engine->_Crashsoundsource->isPlaying());
  EXPECT_EQ(t.engine->_Crashsoundsource->clip()->name(), "clip10");
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_TRUE(fx->activeSelf());
}

}  // namespace

namespace {

TEST(EngineCabTest, InteriorFollowsItsAnchorQuantisedToTenths) {
  Runtime rt;
  auto t = fixtures::MakeTrain();
  GameObject* interior = GameObject::Create("Interior");
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform()->SetPosition({1.3f, 0, 3.3f});
  t.engine->InteriorObject = interior;
  t.engine->Interiorobjpos = anchor;
  Steps(rt, 1);  // k = 10 * 0.02: 0.26 -> 0.2, 0.66 -> 0.6
  // The result is cut down to tenths, not rounded: 0.66 becomes 0.6 where rounding would give 0.7.
  // The next step starts from the cut value, 0.2, and not from 0.26.
  Vector3 p = interior->transform()->position();
  EXPECT_NEAR(p.x, 0.2f, 1e-5f);
  EXPECT_NEAR(p.z, 0.6f, 1e-5f);
  Steps(rt, 1);  // 0.2 + 1.1 * 0.2 = 0.42 -> 0.4
  EXPECT_NEAR(interior->transform()->position().x, 0.4f, 1e-5f);
}

}  // namespace
