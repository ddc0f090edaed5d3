/*
 * Plays one station level from coupling to the results page and back to the menu scene. The test
 * drives to GOA, an intermediate stop, then to NAGPUR, the target, and at each one the fixture
 * steps the simulation until the stop is served. The order matters: the results cover both stops,
 * and the second FillSteps call needs the second stop to be armed.
 */
#include <cmath>

#include "fixtures/LevelPlay.h"
#include "menus/pages/Storepage.h"

using namespace platform;
using game::CheckTrigger;
using game::Levelselction;
using game::UIcontrols;

namespace {

class StationLevelTest : public LevelTest {
 protected:
  game::CheckTrigger* trigger() const {
    return engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>();
  }
  // Steps until the armed stop is served or missed; returns the steps spent filling since it was armed.
  int FillSteps(int limit = 2000) {
    // Recovers the steps spent before this call at 0.2 a step: a Fillamount of 0.6 counts as 3.
    int filled = static_cast<int>(std::lround(trigger()->Fillamount / 0.2f));
    for (int i = 0; i < limit && CheckTrigger::Finishpointobj && !CheckTrigger::IsStationSkipped; ++i) {
      float before = trigger()->Fillamount;
      Steps(1);
      // The step that serves the stop clears Finishpointobj, and Fillamount need not have grown in
      // it, so the second condition counts that step too.
      if (trigger()->Fillamount > before || (CheckTrigger::Finishpointobj == nullptr && before > 0)) ++filled;
    }
    return filled;
  }
};

TEST_F(StationLevelTest, AStationLevelIsWonWithAnIntermediateStopAndStarsByTime) {
  game::AllstationsContainer::TargetSubStationName = "NAGPUR";
  Play();
  EXPECT_EQ(Text(ui()->TimerText), "04:59");
  EXPECT_EQ(log.Count("----- RunActions pageType=InGame"), 1);
  Couple();
  EXPECT_TRUE(engine()->hasSavepoint());
  // The scenery piece behind the locomotive spawned before coupling, at its template's pose.
  GameObject* hills = GameObject::Find("Hills");
  ASSERT_NE(hills, nullptr);
  EXPECT_EQ(hills->transform()->position(), Vector3(60, 0, -60));

  DriveTo(Play_::kGoaZ - 15);
  // With no stop armed, FillSteps would skip its loop and return at once.
  ASSERT_TRUE(CheckTrigger::Finishpointobj);
  EXPECT_TRUE(Shown(ui()->_Fillamount));
  // 500 steps at 0.2 each add up to 100.
  EXPECT_EQ(FillSteps(), 500);
  EXPECT_FALSE(CheckTrigger::Finishpointobj);
  EXPECT_TRUE(Shown(ui()->_GotoNextStationobj));
  EXPECT_EQ(Text(ui()->_GotoNextStationobj), "STATION GOA REACHED  \n RESUME JOURNEY TO NAGPUR");
  EXPECT_FALSE(Shown(ui()->_Fillamount));
  EXPECT_EQ(ui()->Totalstops, 1);
  EXPECT_FALSE(GameObject::Find("GOATrain"));
  // The main stations but this one are armed again, the start station too.
  EXPECT_TRUE(GameObject::Find("Finish_HARYANA"));
  EXPECT_FALSE(GameObject::Find("Finish_GOA"));
  Seconds(2.1f);
  EXPECT_FALSE(Shown(ui()->_GotoNextStationobj));

  DriveTo(Play_::kNagpurZ - 15);
  EXPECT_EQ(FillSteps(), 500);
  EXPECT_TRUE(Shown(ui()->_TargetReachedobj));
  EXPECT_EQ(Text(ui()->_TargetReachedobj), "NAGPUR REACHED!");
  EXPECT_FALSE(ui()->Verticalset->activeSelf());
  EXPECT_TRUE(game::Camfollow::Obj->IsCameraEnable);
  // The count is in whole seconds, so the 2.5 s wait is checked below as at least 2 more.
  const int elapsed_at_stop = ui()->TotaltimeSpendonLevel;
  Seconds(2.4f);
  EXPECT_FALSE(Shown(ui()->Levelcomplete));
  Seconds(0.1f);
  ASSERT_TRUE(Shown(ui()->Levelcomplete));
  // The 2.5 s count as elapsed.
  EXPECT_GE(ui()->TotaltimeSpendonLevel, elapsed_at_stop + 2);
  EXPECT_EQ(ui()->Starscollected, 3);
  EXPECT_EQ(Text(ui()->NoofStopstext), "2");
  EXPECT_EQ(Text(ui()->Rewardtext), "500");
  // The minutes and seconds are not zero-padded here, unlike TimerText: 1 and 5 read "1 : 5".
  EXPECT_EQ(Text(ui()->Totaltimetext),
            std::to_string(ui()->Totalmins) + " : " + std::to_string(ui()->Totalsecs));
  int people = std::stoi(Text(ui()->Noofpassengerstext));
  EXPECT_GE(people, 70);
  EXPECT_LE(people, 149);
  EXPECT_EQ(Levelselction::GetLevelStatus(3), 1);
  EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 3);
  EXPECT_EQ(Cash(), 1000 + kReward);
  EXPECT_EQ(log.Count("----- RunActions pageType=LC"), 1);
  // The clock stopped with the page.
  const std::string clock = Text(ui()->TimerText);
  Seconds(3);
  EXPECT_EQ(Text(ui()->TimerText), clock);

  Tap("Next");
  EXPECT_EQ(rt.activeScene().name, "Menupage");
}

}  // namespace
