/*
 * Feeds trigger volumes and collisions to the locomotive's CheckTrigger on the test level and
 * checks what reaches the engine, the HUD, the tutorials and the player's cash. A test makes a
 * volume whose tag, name and yaw select the reaction, then passes it in through Enter() for
 * triggers or Hit() for collisions. Several reactions wait until isEngineattached is set, which
 * Coupled() does without a real coupling run. Delayed effects are checked by letting game time
 * pass and looking again.
 */
#include "fixtures/LevelPlay.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/world/AItrain.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

using namespace platform;
using game::CheckTrigger;

namespace {

// Trigger volumes handed to the locomotive's dispatch directly, on the test level.
class TrackTriggerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Play();
  }
  CheckTrigger* dispatch() const {
    return engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>();
  }
  // The volume is parked 500 below the origin so that physics does not report contacts of its own;
  // the reaction comes when a test passes the collider in.
  GameObject* Volume(const std::string& name, const std::string& tag, float yaw = 0) {
    GameObject* g = GameObject::Create(name);
    g->SetTag(tag);
    g->transform()->SetPosition({0, -500, 0});  // away from everything
    g->transform()->SetEulerAngles({0, yaw, 0});
    auto* box = g->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return g;
  }
  void Enter(GameObject* g) { dispatch()->OnTriggerEnter(g->GetComponent<Collider>()); }
  // Builds the contact record that physics would deliver. The rigidbody entry is null for a plain
  // Volume(), which has a collider but no body.
  void Hit(GameObject* g) {
    Collision c;
    c.gameObject = g;
    c.transform = g->transform();
    c.collider = g->GetComponent<Collider>();
    c.rigidbody = g->GetComponent<Rigidbody>();
    dispatch()->OnCollisionEnter(c);
  }
  void Coupled() { engine()->isEngineattached = true; }
};

TEST_F(TrackTriggerTest, BeforeCouplingOnlySceneryActsWhileAnObstacleBodyCrashesAnyway) {
  GameObject* lakes = Volume("Lakes", "ThemePiece");
  GameObject* nothing = Volume("Nowhere", "ThemePiece");
  Enter(lakes);
  EXPECT_FALSE(lakes->activeSelf());
  // The copy is named like the trigger and stands at the template's own pose, at the root.
  GameObject* copy = nullptr;
  for (GameObject* o : rt.AllObjects())
    if (o->name() == "Lakes" && !o->GetComponent<Collider>()) copy = o;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->position(), Vector3(-60, 0, 260));
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  Enter(nothing);  // no template: nothing spawned, the trigger stays
  EXPECT_TRUE(nothing->activeSelf());

  Enter(Volume("SavepointTrain9", "Savepoint", 180));
  EXPECT_FALSE(engine()->hasSavepoint());
  EXPECT_FALSE(Shown(ui()->Trainjunctionindication));
  Enter(Volume("Cow", "Obstacle"));
  EXPECT_FALSE(CheckTrigger::IsCrashed);

  GameObject* wall = Volume("Wall", "Obstacle");
  wall->GetComponent<BoxCollider>()->SetIsTrigger(false);
  // A solid obstacle arrives through OnCollisionEnter, which crashes without asking for coupling;
  // the obstacle met as a trigger above did not.
  Hit(wall);
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  EXPECT_EQ(Title(), "CRASHED!");
  EXPECT_EQ(dispatch()->Resumetimer, 3.0f);
  EXPECT_TRUE(engine()->IsEngingIdle);
  EXPECT_TRUE(engine()->_Crashsoundsource->isPlaying());
  EXPECT_TRUE(game::Camfollow::Obj->IsCameraEnable);
}

TEST_F(TrackTriggerTest, ObstaclesAreIgnoredOnLayer15AndWhileACrashIsPending) {
  Coupled();
  GameObject* ghost = Volume("Ghost", "Obstacle");
  ghost->SetLayer(15);
  Hit(ghost);
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  Enter(Volume("Cow", "Obstacle"));
  ASSERT_TRUE(CheckTrigger::IsCrashed);
  // Met as a trigger: no crash sound and no camera move.
  EXPECT_FALSE(engine()->_Crashsoundsource->isPlaying());
  EXPECT_FALSE(game::Camfollow::Obj->IsCameraEnable);
  Seconds(1);
  // A second crash accepted here would start the 3 second countdown again and end it at 4 s, but
  // the page has to show by 3.1 s.
  Hit(Volume("Wall", "Obstacle"));  // pending: nothing changes
  EXPECT_FALSE(engine()->_Crashsoundsource->isPlaying());
  Seconds(2.1f);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  game::Resumepage::Obj->Resumenow();
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  Hit(Volume("Wall2", "Obstacle"));  // after the resume it crashes again
  EXPECT_TRUE(CheckTrigger::IsCrashed);
}

TEST_F(TrackTriggerTest, AComputerTrainIsStoppedThrownAndClearedOnImpact) {
  Coupled();
  GameObject* ai = GameObject::Create("AITrainSet");
  auto* path = ai->AddComponent<Animator>();
  auto* driver = ai->AddComponent<game::AItrain>();
  GameObject* car = GameObject::Create("AICar");
  car->SetTag("AITrain");
  car->transform()->SetParent(ai->transform());
  car->transform()->SetPosition({0, -500, 40});
  car->AddComponent<BoxCollider>();
  auto* body = car->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  // The car carries the tag, but the Animator and AItrain sit on its parent, so the reaction has
  // to work up from the struck object. Clearing the wreck is scheduled for later, hence the check
  // on IsInvoking.
  Hit(car);
  EXPECT_FALSE(path->enabled());
  EXPECT_TRUE(driver->IsInvoking("Disableobjectnow"));
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  EXPECT_EQ(Title(), "CRASHED!");

  // Its start trigger fires the path animation and hides itself.
  GameObject* start = Volume("AIStart", "AIStartTrigger");
  start->transform()->SetParent(ai->transform());
  path->SetEnabled(false);
  driver->_Thisanim = path;
  Enter(start);
  EXPECT_TRUE(path->enabled());
  EXPECT_FALSE(start->activeSelf());
}

TEST_F(TrackTriggerTest, SavePointsRecordOnlyAgainstTheirHeadingButAlwaysSwitchTheIndicators) {
  Coupled();
  struct Case {
    float loco_yaw, trigger_yaw;
    bool passes;
  };
  // HeadingTest works on the plain absolute difference of the two yaws and passes for 170 < d <=
  // 271. The difference is not reduced to the shorter way round: yaws 300 and 30 give 270 and
  // pass, though the turn between them is just 90.
  for (Case c : {Case{0, 0, false}, Case{0, 169.5f, false}, Case{0, 170.5f, true}, Case{0, 271, true},
                 Case{0, 271.5f, false}, Case{300, 30, true}, Case{30, 300, true}}) {
    engine()->_Enginebodies[0]->transform()->SetEulerAngles({0, c.loco_yaw, 0});
    EXPECT_EQ(dispatch()->HeadingTest(Volume("T", "Untagged", c.trigger_yaw)->transform()), c.passes)
        << c.loco_yaw << " " << c.trigger_yaw;
  }
  engine()->_Enginebodies[0]->transform()->SetEulerAngles({0, 0, 0});
  // The name picks the indicator and the heading decides about the save point, so an aligned
  // volume still shows the junction sign but records nothing. StationReach below differs: its
  // indicator needs the opposed heading too.
  Enter(Volume("SavepointJunction4", "Savepoint", 0));
  EXPECT_FALSE(engine()->hasSavepoint());
  EXPECT_TRUE(Shown(ui()->Trackjunctionindication));
  Enter(Volume("SavepointTrain4", "Savepoint", 180));
  EXPECT_TRUE(engine()->hasSavepoint());
  EXPECT_TRUE(Shown(ui()->Trainjunctionindication));
  EXPECT_FALSE(Shown(ui()->Trackjunctionindication));
  Enter(Volume("Reach", "StationReach", 0));
  EXPECT_FALSE(Shown(ui()->Stationreachindication));
  Enter(Volume("Reach", "StationReach", 180));
  EXPECT_TRUE(Shown(ui()->Stationreachindication));
  Enter(Volume("Level2help", "Untagged"));
  EXPECT_TRUE(Shown(ui()->Decideyourwaytext));
}

TEST_F(TrackTriggerTest, TutorialTriggersFreezeTheTrainAndAdvanceOnlyTheirOwnStep) {
  Coupled();
  engine()->ResetDragValues();
  Enter(Volume("HelpTurnTrigger2", "Untagged"));  // no cab tutorial: only the freeze
  EXPECT_TRUE(engine()->IsEngingIdle);
  engine()->ResetDragValues();
  GameObject* tut = GameObject::Create("Tutorials");
  auto* cab = tut->AddComponent<game::TutorialControls3d>();
  // This trigger advances the cab tutorial from step 3, not from step 2: a Count of 2 stays at 2,
  // while 3 moves to 4.
  cab->Count = 2;
  Enter(Volume("HelpTurnTrigger2", "Untagged"));
  EXPECT_EQ(cab->Count, 2);
  cab->Count = 3;
  Enter(Volume("HelpTurnTrigger2", "Untagged"));
  EXPECT_EQ(cab->Count, 4);

  auto* sliders = tut->AddComponent<game::Tutorial>();
  GameObject* deaccel = GameObject::Create("Deaccelnow");
  deaccel->SetActive(false);
  sliders->Deaccelnow = deaccel;
  Enter(Volume("HelpFinishTrigger", "Untagged"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(deaccel->activeSelf());
  GameObject* hint = GameObject::Create("Tutorialobj2");
  hint->SetActive(false);
  // The hint is assigned after the trigger fired, yet it is shown, so the field is read when the
  // delay runs out. That delay follows scaled time: five seconds at scale 0 do not count, 4.1 s at
  // scale 1 do.
  ui()->Tutorialobj2 = hint;
  Seconds(5);
  EXPECT_FALSE(hint->activeSelf());  // held while the game stands still
  Time::SetTimeScale(1);
  Seconds(4.1f);
  EXPECT_TRUE(hint->activeSelf());
}

TEST_F(TrackTriggerTest, TheTutorialFinishPaysOnceAndOpensLevelTwo) {
  Coupled();
  game::Levelselction::Rewardvalue = 300;
  const int cash = Cash();
  auto* sliders = GameObject::Create("Tutorials")->AddComponent<game::Tutorial>();
  // Step 8 is the one this trigger completes. Moving to 9 also guards the reward: the second entry
  // finds step 9 and pays nothing, so cash rises by 300 once.
  sliders->Count = 8;
  Enter(Volume("HelpFinishTriggerFinal", "Untagged"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(ui()->Camerabtn->enabled());
  EXPECT_EQ(sliders->Count, 9);
  EXPECT_EQ(game::Levelselction::GetLevelStarstatus(1), 3);
  EXPECT_EQ(game::Levelselction::GetLevelStatus(2), 1);
  EXPECT_EQ(Cash(), cash + 300);
  Enter(Volume("HelpFinishTriggerFinal", "Untagged"));
  EXPECT_EQ(sliders->Count, 9);
  EXPECT_EQ(Cash(), cash + 300);
  Time::SetTimeScale(1);
}

TEST_F(TrackTriggerTest, TheUncalledFailOperationOpensTheFailedPageTwoSecondsLater) {
  // The call cuts the throttle at once, while the page waits: still hidden at 1.9 s, shown at 2.1
  // s.
  dispatch()->ShowLevelFail();
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  EXPECT_EQ(game::Controlsdrag::Dragvalue, 0.0f);
  Seconds(1.9f);
  EXPECT_FALSE(Shown(ui()->Levelfail));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(ui()->Levelfail));
}

}  // namespace
