/*
 * Runs computer-driven trains beside, into and across a small player train and checks their
 * motion, sounds and crash handling. The player's train is controlled through the static drag
 * value: it couples, waits for boarding and drives off. Triggers it passes start the other trains,
 * and collisions lead to the crash flag on CheckTrigger and to the resume page. The drag value and
 * mute flag are statics shared with the game code, so the fixture resets them around each test.
 * Time moves in steps of 0.02 s, and waits are given either in steps or in seconds.
 */
#include <gtest/gtest.h>

#include "content/LevelWorld.h"
#include "fixtures/TrainRig.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/AItrainhitcheck.h"
#include "levelplay/world/Trainpassound.h"
#include "menus/pages/Settingspage.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using fixtures::Steps;
using game::CheckTrigger;
using game::Controlsdrag;

namespace {

constexpr float kStep = 0.02f;

struct TrafficTest : ::testing::Test {
  Runtime rt;
  fixtures::TrainRig t;
  game::UIcontrols* ui = nullptr;
  GameObject* resume = nullptr;
  Text* title = nullptr;

  void SetUp() override {
    Controlsdrag::Dragvalue = 0;
    game::UIcontrols::LevelNumber = 2;
    game::UIcontrols::Engineselected = 1;
    game::Settingspage::isMute = false;
    t = fixtures::MakeTrain(3);
    t.bodies[0]->gameObject()->AddComponent<CheckTrigger>();
    GameObject* hud = GameObject::Create("HUD");
    ui = hud->AddComponent<game::UIcontrols>();
    resume = GameObject::Create("Resumepage");
    // The page starts hidden, so finding it active later shows that the crash sequence opened it.
    resume->SetActive(false);
    ui->Resumepage = resume;
    title = GameObject::Create("Resumetitle")->AddComponent<Text>();
    ui->_Resumepagetitletext = title;
  }
  void TearDown() override {
    // These statics outlive the runtime; a leftover throttle or mute would carry over into
    // whatever runs next.
    Controlsdrag::Dragvalue = 0;
    game::Settingspage::isMute = false;
  }

  // Couples, waits out the boarding pause and sets the throttle.
  void CoupleAndDrive(float throttle) {
    Steps(rt, 1);
    Controlsdrag::Dragvalue = 1;
    for (int i = 0; i < 5000 && !t.engine->isEngineattached; ++i) Steps(rt, 1);
    // A fatal assertion leaves only this helper, not the calling test, whose own checks still run.
    ASSERT_TRUE(t.engine->isEngineattached);
    Controlsdrag::Dragvalue = 0;
    // 260 steps are 5.2 s, a little more than the 5 s pause. The throttle is set only once the
    // engine has stopped idling.
    Steps(rt, 260);
    ASSERT_FALSE(t.engine->IsEngingIdle);
    Controlsdrag::Dragvalue = throttle;
  }
  float LocoZ() const { return t.bodies[0]->transform()->position().z; }
  // Tests the condition before each step and once more after the last, so one that comes true on
  // the final step still counts. With a limit of 200 there are at most 200 steps and 201 tests.
  template <class F>
  bool StepsUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Steps(rt, 1);
    }
    return done();
  }
};

TEST_F(TrafficTest, PassingTheStartTriggerSetsTheTrainOffAlongItsPath) {
  // On a parallel track towards the player, passing by.
  auto ai = content::MakeAITrain("AI", {-8, 0, 400}, {-8, 0, -100}, 20, 3, {0, 1.5f, 40}, 2);
  // Both trains take 20 s for their path and have their trigger at z 40, so one pass of the player
  // starts both. The last argument is the number of boards, none for this one.
  auto quiet = content::MakeAITrain("Quiet", {-16, 0, 400}, {-16, 0, -100}, 20, 1, {0, 1.5f, 40}, 0);
  AudioSource* sound = ai.cars[0]->gameObject()->GetComponent<AudioSource>();
  CoupleAndDrive(2);
  Steps(rt, 10);
  EXPECT_FALSE(ai.path->enabled());
  EXPECT_EQ(ai.root->transform()->position(), Vector3(-8, 0, 400));
  EXPECT_FALSE(sound->isPlaying());
  for (auto* b : ai.boards) EXPECT_FALSE(b->enabled());

  ASSERT_TRUE(StepsUntil([&] { return ai.path->enabled(); }, 5000));
  EXPECT_GT(LocoZ(), 30.0f);
  EXPECT_FALSE(ai.start->activeSelf());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(sound->loop());
  EXPECT_EQ(sound->clip(), ai.ai->_Passtrainclip);
  // The path has only just been enabled; a few steps let the animators move on to the states
  // checked next.
  Steps(rt, 5);
  EXPECT_TRUE(ai.path->IsInState("Run"));
  for (auto* b : ai.boards) {
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(b->IsInState("Shown"));
  }
  // Without boards the train starts with its sound only.
  EXPECT_TRUE(quiet.path->enabled());
  EXPECT_TRUE(quiet.cars[0]->gameObject()->GetComponent<AudioSource>()->isPlaying());

  // Half way after 10 s, at the end after 20 s, where the scene's event stops the sound. The cars ride
  // along, still kinematic, and the player's train was never touched.
  rt.RunSeconds(10.0f - 5 * kStep, kStep);
  EXPECT_NEAR(ai.root->transform()->position().z, 150.0f, 1.0f);
  // The train runs towards lower z, so its third car trails at a higher z, and the 26 units
  // between them must not change on the way.
  EXPECT_NEAR(ai.cars[2]->transform()->position().z, ai.root->transform()->position().z + 26.0f, 1e-3f);
  EXPECT_TRUE(ai.cars[0]->isKinematic());
  rt.RunSeconds(10.5f, kStep);
  EXPECT_NEAR(ai.root->transform()->position().z, -100.0f, 1e-3f);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  EXPECT_FALSE(resume->activeSelf());
}

TEST_F(TrafficTest, RunningIntoTheTrainCrashesThePlayerAndDropsItsCars) {
  // Head-on on the player's own line.
  auto ai = content::MakeAITrain("AI", {0, 0, 260}, {0, 0, -240}, 25, 3, {0, 1.5f, 20}, 0);
  // The crash makes the cars dynamic. Without gravity they do not drop away while the test waits
  // for the removal.
  for (auto* c : ai.cars) c->SetUseGravity(false);
  CoupleAndDrive(2);
  ASSERT_TRUE(StepsUntil([&] { return CheckTrigger::IsCrashed; }, 3000));
  EXPECT_EQ(title->text(), "CRASHED!");
  EXPECT_FALSE(ai.path->enabled());
  for (auto* c : ai.cars) EXPECT_FALSE(c->isKinematic());
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_TRUE(t.bodies[0]->isKinematic());  // the player's train is frozen
  EXPECT_TRUE(ai.root->activeSelf());
  // 2.9 s and then 3.1 s after the crash bracket a 3 s delay, at which the train disappears and
  // the resume page opens.
  rt.RunSeconds(2.9f, kStep);
  EXPECT_TRUE(ai.root->activeSelf());
  EXPECT_FALSE(resume->activeSelf());
  rt.RunSeconds(0.2f, kStep);
  EXPECT_FALSE(ai.root->activeSelf());
  EXPECT_TRUE(resume->activeSelf());
}

TEST_F(TrafficTest, CoachesHittingTheHitCheckRemoveTheTrainAndCrashTwoSecondsLater) {
  CoupleAndDrive(2);
  Steps(rt, 200);
  Controlsdrag::Dragvalue = 0;
  // Waits for a near standstill, since the crossing is placed at a position read once; a train
  // still rolling would have left it when the other arrives.
  ASSERT_TRUE(StepsUntil([&] { return t.bodies[1]->velocity().Magnitude() < 0.05f; }, 5000));
  // The train stands with its first coach on a level crossing; a train crossing from the left runs into it.
  const float crossing = t.bodies[2]->transform()->position().z;
  // 60 units in 2 s is 30 per second, so the middle is reached after about 1 s, or 50 of the 200
  // steps allowed below. The start trigger is put far away at z -1000, and the path is started by
  // hand.
  auto ai =
      content::MakeAITrain("Crossing", {-30, 0, crossing}, {30, 0, crossing}, 2, 2, {0, 1.5f, -1000}, 0);
  for (auto* c : ai.cars) c->SetUseGravity(false);
  ai.path->SetEnabled(true);
  ai.path->SetTrigger("Startnow");
  auto* plate = ai.hitcheck->GetComponent<Collider>();
  ASSERT_TRUE(StepsUntil([&] { return !ai.root->activeSelf(); }, 200));
  EXPECT_FALSE(plate->enabled());
  EXPECT_FALSE(ai.path->enabled());
  EXPECT_EQ(title->text(), "CRASHED!");
  // The title changes and the train vanishes at once, but the crash flag follows later: still
  // unset after 1.9 s, set after 2.05 s.
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  rt.RunSeconds(1.9f, kStep);
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  rt.RunSeconds(0.15f, kStep);
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  EXPECT_TRUE(t.bodies[0]->isKinematic());
  Steps(rt, 2);
  EXPECT_TRUE(resume->activeSelf());
}

TEST_F(TrafficTest, HitCheckIgnoresAllButCoachesAndCrashesOnlyOnce) {
  auto ai = content::MakeAITrain("AI", {-8, 0, 100}, {-8, 0, 0}, 10, 1, {0, 1.5f, 500}, 0);
  auto other = content::MakeAITrain("AI2", {-16, 0, 100}, {-16, 0, 0}, 10, 1, {0, 1.5f, 500}, 0);
  Steps(rt, 1);
  auto* check = ai.hitcheck->GetComponent<game::AItrainhitcheck>();
  auto* check2 = other.hitcheck->GetComponent<game::AItrainhitcheck>();
  // The collision is made by hand and passed straight to the handler, so the outcome depends on
  // the object that hit and not on physics.
  Collision loco;
  loco.gameObject = t.bodies[0]->gameObject();
  check->OnCollisionEnter(loco);
  EXPECT_TRUE(ai.root->activeSelf());
  EXPECT_TRUE(ai.hitcheck->GetComponent<Collider>()->enabled());
  auto* trigger = t.bodies[0]->gameObject()->GetComponent<CheckTrigger>();
  EXPECT_FALSE(trigger->IsInvoking("ShowResumepage"));

  // Two coaches hit two trains: both vanish, one crash is scheduled.
  Collision coach;
  coach.gameObject = t.bodies[1]->gameObject();
  check->OnCollisionEnter(coach);
  check2->OnCollisionEnter(coach);
  EXPECT_FALSE(ai.root->activeSelf());
  EXPECT_FALSE(other.root->activeSelf());
  rt.RunSeconds(2.1f, kStep);
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  // Nothing is left pending after 2.1 s, so the second hit did not schedule a further crash behind
  // the first.
  EXPECT_FALSE(trigger->IsInvoking("ShowResumepage"));
}

TEST_F(TrafficTest, MutedGameSilencesTheTrainSounds) {
  // Set before the trains are made, so that their start-up code, run by the step below, already
  // finds the game muted.
  game::Settingspage::isMute = true;
  auto ai = content::MakeAITrain("AI", {-8, 0, 100}, {-8, 0, 0}, 10, 1, {0, 1.5f, 500}, 0);
  GameObject* pass = content::MakePassByTrain("Pass", {30, 0, -50}, {30, 0, 50});
  Steps(rt, 1);
  EXPECT_TRUE(ai.cars[0]->gameObject()->GetComponent<AudioSource>()->mute());
  EXPECT_TRUE(ai.hitcheck->GetComponent<AudioSource>()->mute());
  EXPECT_TRUE(pass->GetComponentInChildren<game::Trainpassound>()->Passsoundsource->mute());
}

TEST_F(TrafficTest, PassByTrainSoundsAtItsTriggerAndRestartsEveryFortyFiveSeconds) {
  GameObject* pass = content::MakePassByTrain("Pass", {30, 0, -100}, {30, 0, 100});
  // Runs the same course at x 50, so the test for x above 40 picks out its trigger and not the one
  // at x 30. Only the trigger's name differs, so its silence shows that the sound depends on that
  // name.
  GameObject* decoy = content::MakePassByTrain("Decoy", {50, 0, -100}, {50, 0, 100});
  // The decoy's trigger has another name.
  for (GameObject* g : rt.AllObjects())
    if (g->name() == "Trainpasssoundtrigger" && g->transform()->position().x > 40)
      g->SetName("Somethingelse");
  auto* sound = pass->GetComponentInChildren<game::Trainpassound>()->Passsoundsource.get();
  auto* decoy_sound = decoy->GetComponentInChildren<game::Trainpassound>()->Passsoundsource.get();
  rt.RunSeconds(5.0f, kStep);
  EXPECT_FALSE(sound->isPlaying());
  rt.RunSeconds(4.0f, kStep);  // the car's front reaches the trigger at 8.4 s; the sound lasts 2 s
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(decoy_sound->isPlaying());
  // Now 21 s: the run of 200 units at 10 per second ended at 20 s, and the sound that began at 8.4
  // s was over by 10.4 s.
  rt.RunSeconds(12.0f, kStep);
  EXPECT_NEAR(pass->transform()->position().z, 100.0f, 1e-3f);
  EXPECT_FALSE(sound->isPlaying());
  rt.RunSeconds(24.5f, kStep);  // 45.5 s: restarted from the first frame
  EXPECT_NEAR(pass->transform()->position().z, -100.0f + 0.5f * 10.0f, 1.0f);
  // Now 54 s, which is 9 s into the second run. The trigger was reached again at about 53.4 s, so
  // the sound is still playing.
  rt.RunSeconds(8.5f, kStep);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(decoy_sound->isPlaying());
}

TEST_F(TrafficTest, LoosePropFallsOnceHit) {
  GameObject* prop = content::MakeProp("Crate", {40, 1, 0}, {1, 1, 1});
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({40, 1, -6});
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  ball->AddComponent<BoxCollider>();
  Steps(rt, 1);
  auto* prop_body = prop->GetComponent<Rigidbody>();
  // The ball rests for the first second, which shows that the prop stays kinematic until touched.
  // At 10 units per second the 6 units between them then take at most 0.6 s, inside the next
  // second.
  rt.RunSeconds(1.0f, kStep);
  EXPECT_TRUE(prop_body->isKinematic());
  body->SetVelocity({0, 0, 10});
  rt.RunSeconds(1.0f, kStep);
  EXPECT_FALSE(prop_body->isKinematic());
}

}  // namespace
