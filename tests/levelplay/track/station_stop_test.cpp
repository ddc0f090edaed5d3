/*
 * Checks how a stop is served, missed or interrupted, without driving to it. Start puts the train
 * in its coupled, frozen state, Stop builds a station, and Arm hands its collider straight to the
 * locomotive's CheckTrigger and then places it at a chosen distance. From there fixed steps raise
 * the fill from 0 to 100, and the tests read the HUD texts and static flags that result.
 */
#include "fixtures/LevelPlay.h"
#include "levelplay/track/CheckStation.h"

using namespace platform;
using game::AllstationsContainer;
using game::CheckTrigger;

namespace {

// Stops armed right where the coupled, frozen train stands.
class StationStopTest : public LevelTest {
 protected:
  void Start(const std::string& sub = "") {
    AllstationsContainer::TargetSubStationName = sub;
    Play();
    // Sets the coupled state by hand, so no test has to back the locomotive onto its coaches.
    engine()->isEngineattached = true;
    engine()->IncreaseDragValues();
  }
  CheckTrigger* dispatch() const {
    return engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>();
  }
  Vector3 Here() const { return engine()->_Enginebodies[0]->transform()->position(); }
  // A station parent with its stop trigger `dz` ahead of the locomotive; returns the stop.
  GameObject* Stop(const std::string& name, float dz = 0) {
    GameObject* st = GameObject::Create(name);
    auto* cs = st->AddComponent<game::CheckStation>();
    GameObject* stop = GameObject::Create(name);
    stop->transform()->SetParent(st->transform());
    stop->transform()->SetPosition(Here() + Vector3{0, -300, dz});  // out of the way of every volume
    stop->SetTag("FinishStation");
    stop->AddComponent<BoxCollider>()->SetIsTrigger(true);
    cs->Colliderobj = stop;
    cs->TrainObj = GameObject::Create(name + "Train");
    return stop;
  }
  // Arms the stop and keeps it at the given distance from the locomotive (x offset).
  void Arm(GameObject* stop, float distance = 0) {
    // Entering comes first, while the stop is still far below. Arming deactivates it, so moving it
    // beside the train afterwards fires no second trigger, and its transform still serves to
    // measure the distance.
    dispatch()->OnTriggerEnter(stop->GetComponent<Collider>());
    stop->transform()->SetPosition(Here() + Vector3{distance, 0, 0});
  }
  // The fill gains 0.2 a step, so 500 steps take it from 0 to exactly the 100 that completes a
  // stop.
  void Serve() { Steps(500); }
};

TEST_F(StationStopTest, TheFillShowsWholeNumbersUpAndWaitsBetweenTwentyAndFortyUnits) {
  Start();
  const float bar_height = ui()->Fillbar->localScale().y;  // the fill grows the bar's length only
  GameObject* stop = Stop("Finish_KERALA");
  Arm(stop, 5);
  EXPECT_FALSE(stop->activeSelf());
  EXPECT_EQ(ui()->Fillbar->localScale().x, 0.0f);
  Steps(1);
  // The text rounds up: 0.2 after one step shows 1, 1.0 after five still shows 1, and 1.2 after
  // six shows 2.
  EXPECT_EQ(Text(ui()->_Fillamount), "1");
  Steps(4);
  EXPECT_EQ(Text(ui()->_Fillamount), "1");
  Steps(1);
  EXPECT_EQ(Text(ui()->_Fillamount), "2");
  // The bar's length is the fill divided by 100, here 1.2 / 100.
  EXPECT_NEAR(ui()->Fillbar->localScale().x, 0.012f, 1e-6f);
  EXPECT_EQ(ui()->Fillbar->localScale().y, bar_height);
  // 20 to 40 units: the fill holds, nothing is missed.
  stop->transform()->SetPosition(Here() + Vector3{30, 0, 0});
  Steps(200);
  EXPECT_NEAR(dispatch()->Fillamount, 1.2f, 1e-4f);
  EXPECT_FALSE(CheckTrigger::IsStationSkipped);
  stop->transform()->SetPosition(Here() + Vector3{19.9f, 0, 0});
  // With the 6 steps before the wait this makes 499, a fill of 99.8 that already reads 100 while
  // the stop is still open. The next step completes it.
  Steps(493);
  EXPECT_EQ(Text(ui()->_Fillamount), "100");
  EXPECT_TRUE(CheckTrigger::Finishpointobj);
  Steps(1);
  EXPECT_FALSE(CheckTrigger::Finishpointobj);
  EXPECT_EQ(Text(ui()->_Fillamount), "0");
  EXPECT_FALSE(Shown(ui()->_Fillamount));
  EXPECT_EQ(ui()->Fillbar->localScale().x, 0.0f);
  EXPECT_FALSE(GameObject::Find("Finish_KERALATrain"));
}

TEST_F(StationStopTest, WithASubStationTargetTheDestinationIsAnIntermediateStopThatReArmsTheOthers) {
  Start("NAGPUR");
  Arm(Stop("Finish_GUJARAT"));
  Serve();
  EXPECT_TRUE(Shown(ui()->_GotoNextStationobj));
  EXPECT_EQ(Text(ui()->_GotoNextStationobj), "STATION GUJARAT REACHED  \n RESUME JOURNEY TO NAGPUR");
  EXPECT_FALSE(Shown(ui()->_TargetReachedobj));
  auto& mains = AllstationsContainer::Obj->_AllstationFinishpoints;
  // Serving the destination switches the other main stops back on and leaves only the one just
  // served off.
  EXPECT_TRUE(mains[0]->activeSelf());   // PUNJAB
  EXPECT_TRUE(mains[1]->activeSelf());   // HARYANA, the start
  EXPECT_FALSE(mains[2]->activeSelf());  // GUJARAT
  // A stop at another sub-station re-arms nothing.
  mains[0]->SetActive(false);
  // PUNJAB is switched off by hand so that a re-arming by the AGRA stop would show.
  Arm(Stop("StationMiddle_AGRA"));
  Serve();
  EXPECT_EQ(Text(ui()->_GotoNextStationobj), "STATION AGRA REACHED  \n RESUME JOURNEY TO NAGPUR");
  EXPECT_FALSE(mains[0]->activeSelf());
  EXPECT_EQ(ui()->Totalstops, 2);
  // The target sub-station ends the level 2.5 s later.
  Arm(Stop("StationMiddle_NAGPUR"));
  Serve();
  EXPECT_EQ(Text(ui()->_TargetReachedobj), "NAGPUR REACHED!");
  Seconds(2.52f);
  EXPECT_TRUE(Shown(ui()->Levelcomplete));
}

TEST_F(StationStopTest, StopNamesShorterThanTheirPrefixAreServedWithoutATarget) {
  Start();
  Arm(Stop("Stop"));
  Serve();
  // Nothing is left of the name once the prefix is taken off, hence the two spaces in the text.
  EXPECT_EQ(Text(ui()->_GotoNextStationobj), "STATION  REACHED  \n RESUME JOURNEY TO GUJARAT");
  Arm(Stop("StationMiddle"));
  Serve();
  EXPECT_FALSE(CheckTrigger::Finishpointobj);
  EXPECT_FALSE(Shown(ui()->_TargetReachedobj));
}

TEST_F(StationStopTest, ACrashKeepsTheStopArmedAndAResumeFarAwayMissesIt) {
  Start();
  // Resumenow puts the train back at a save point, so one has to exist before the crash.
  engine()->Checksavepoint();
  GameObject* stop = Stop("Finish_KERALA");
  Arm(stop, 5);
  // 100 steps bring the fill to about 20, and the crash must not reset it.
  Steps(100);
  dispatch()->ShowResumepage();
  Seconds(0.1f);
  EXPECT_TRUE(CheckTrigger::Finishpointobj);
  EXPECT_GE(dispatch()->Fillamount, 20.0f);
  Seconds(3);
  // The save point lies more than 40 units from the stop.
  stop->transform()->SetPosition(Here() + Vector3{45, 0, 0});
  game::Resumepage::Obj->Resumenow();
  EXPECT_TRUE(Shown(ui()->_Fillamount));
  // One step is enough: the distance is judged at once, and 45 units is beyond the 40 at which a
  // stop is lost.
  Steps(1);
  EXPECT_TRUE(CheckTrigger::IsStationSkipped);
  EXPECT_EQ(Title(), "STATION MISSED!");
}

TEST_F(StationStopTest, APassFollowedByACrashWithinThreeSecondsIsNotCounted) {
  Start();
  auto pass = [&](const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->SetTag("FinishTrigger");
    g->AddComponent<BoxCollider>()->SetIsTrigger(true);
    dispatch()->OnTriggerEnter(g->GetComponent<Collider>());
    EXPECT_FALSE(g->activeSelf());
  };
  pass("Counter8");
  Seconds(1);
  dispatch()->ShowResumepage();
  // 3.1 s after the pass, just beyond the delay at which it would have counted; the crash at 1 s
  // cancelled it.
  Seconds(2.1f);
  EXPECT_EQ(ui()->CheckTargetCount, 0);
  pass("Counter9");
  Seconds(2);
  // Resuming does not cancel a pending pass: Counter9 counts after 2 + 1.1 = 3.1 s, although the
  // resume falls in between.
  game::Resumepage::Obj->Resumenow();
  Seconds(1.1f);
  EXPECT_EQ(ui()->CheckTargetCount, 1);
}

}  // namespace
