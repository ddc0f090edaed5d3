/*
 * Runs the test level into a crash, a missed station and an expired clock, and checks which page
 * opens and what a finished video gives back. The fixture's touch helpers drive the train,
 * StepsUntil waits for a state to appear, and Seconds then counts simulated time in 0.02 s frames.
 * Page, train and clock are read through static objects that a scene load replaces, so a test
 * begins with Play(), and Couple() has to come before driving forward.
 */
#include "fixtures/LevelPlay.h"
#include "platform/physics/Physics.h"

using namespace platform;
using game::CheckTrigger;
using game::Controlsdrag;

namespace {

class ResumePageTest : public LevelTest {
 protected:
  // Something on the branch short of its station, where no stop is armed yet.
  void BlockTheBranch() {
    GameObject* g = GameObject::Create("Cow");
    g->SetTag("Obstacle");
    g->transform()->SetPosition({128.6f, 1.5f, 420.1f});
    g->transform()->SetEulerAngles({0, 25, 0});
    auto* box = g->AddComponent<BoxCollider>();
    // As a trigger the box reports contact without holding the train back, unlike the solid rock
    // in the last test.
    box->SetIsTrigger(true);
    box->SetSize({12, 6, 2});
  }
};

TEST_F(ResumePageTest, ACrashOpensTheResumePageAndOnlyAFinishedVideoPutsTheTrainBackOnItsSavePoint) {
  Play();
  BlockTheBranch();
  Couple();
  TakeTheBranch();
  // 20000 frames are 400 s of simulated time, longer than level 2's 300 s clock, so the wait ends
  // even if no crash comes.
  ASSERT_TRUE(StepsUntil([] { return CheckTrigger::IsCrashed; }, 20000));
  // The junction's save point was passed on the way: that is where the train goes back to.
  EXPECT_TRUE(Shown(ui()->Trackjunctionindication));
  EXPECT_FALSE(Shown(ui()->Trainjunctionindication));
  // Copied before the video runs, and compared later with the locomotive's localPosition, not its
  // world position.
  const Vector3 saved = engine()->Savepointpos[0];
  EXPECT_EQ(Title(), "CRASHED!");
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_TRUE(engine()->IsEngingIdle);
  EXPECT_FALSE(ui()->Verticalset->activeSelf());
  const std::string clock = Text(ui()->TimerText);
  // 2.9 s and then 3.1 s after the crash bracket the page's delay of about 3 s.
  Seconds(2.9f);
  EXPECT_FALSE(Shown(ui()->Resumepage));
  Seconds(0.2f);
  ASSERT_TRUE(Shown(ui()->Resumepage));
  EXPECT_EQ(log.Count("Exists in resumepage..."), 1);
  const std::string stopped = Text(ui()->TimerText);
  EXPECT_NE(stopped, clock);  // the clock ran until the page opened, then stops
  Seconds(3);
  EXPECT_EQ(Text(ui()->TimerText), stopped);
  const Vector3 crashed_at = engine()->_Enginebodies[0]->transform()->position();
  const int left = ui()->Targetseconds;

  // A skipped video changes nothing.
  Settings::Set("ads.network1.result", "skipped");
  WatchVideo();
  Seconds(2.5f);
  EXPECT_EQ(log.Count("The ad was skipped before reaching the end."), 1);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  EXPECT_EQ(engine()->_Enginebodies[0]->transform()->position(), crashed_at);
  EXPECT_EQ(Text(ui()->TimerText), stopped);

  // A finished one resumes at the save point with the clock where it was.
  Settings::Set("ads.network1.result", "finished");
  Seconds(1.5f);  // the next video loads
  WatchVideo();
  // The tap took two frames, so this is 1.94 s into a 2 s video and the page must still be open;
  // 0.3 s later the video has ended.
  Seconds(1.9f);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  Seconds(0.3f);
  EXPECT_FALSE(Shown(ui()->Resumepage));
  EXPECT_FALSE(CheckTrigger::IsCrashed);
  EXPECT_TRUE(Vector3::Approximately(engine()->_Enginebodies[0]->transform()->localPosition(), saved));
  EXPECT_FALSE(game::Camfollow::Obj->IsCameraEnable);
  EXPECT_TRUE(ui()->Verticalset->activeSelf());
  // The clock goes on from the seconds it had, with a tick at once.
  EXPECT_EQ(ui()->Targetseconds, left - 1);
  Seconds(1.05f);
  EXPECT_EQ(ui()->Targetseconds, left - 2);
  // Released 2 s after the reset, the train drives on.
  Seconds(1.5f);
  // About 2.8 s have passed since the reset, so the 2 s hold is over before the throttle is
  // touched.
  const float z = LocoZ();
  Throttle(1);
  Seconds(2);
  EXPECT_GT(LocoZ(), z + 1);
}

TEST_F(ResumePageTest, AMissedStationOpensTheResumePageAfterOneSecondAndTheStationCanBeApproachedAgain) {
  Play();
  Couple();
  Throttle(1);
  ASSERT_TRUE(StepsUntil([] { return static_cast<bool>(CheckTrigger::Finishpointobj); }, 20000));
  // Keeps the trigger reachable after the resume, which clears Finishpointobj.
  GameObject* stop = CheckTrigger::Finishpointobj.get();
  EXPECT_EQ(stop->name(), "Finish_GOA");
  EXPECT_FALSE(stop->activeSelf());  // the station's stop trigger is off while the stop is open
  ASSERT_TRUE(StepsUntil([] { return CheckTrigger::IsStationSkipped; }, 5000));
  EXPECT_GT(LocoZ(), content::TestLevelPlayLayout::kGoaZ + 40);
  EXPECT_EQ(Title(), "STATION MISSED!");
  EXPECT_TRUE(Shown(ui()->_MissionSkipped));
  EXPECT_FALSE(Shown(ui()->_Fillamount));
  EXPECT_TRUE(CheckTrigger::IsCrashed);
  // 49 frames, then 2 more: the page's one-second delay is pinned to within two frames.
  Seconds(0.98f);
  EXPECT_FALSE(Shown(ui()->Resumepage));
  Seconds(0.04f);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  Seconds(0.5f);
  EXPECT_FALSE(Shown(ui()->_MissionSkipped));

  WatchVideo();
  Seconds(2.2f);
  EXPECT_FALSE(Shown(ui()->Resumepage));
  EXPECT_FALSE(CheckTrigger::IsStationSkipped);
  EXPECT_FALSE(CheckTrigger::Finishpointobj);
  EXPECT_TRUE(stop->activeSelf());
  EXPECT_LT(LocoZ(), content::TestLevelPlayLayout::kGoaZ);
}

TEST_F(ResumePageTest, TimeUpWhileCoupledIsResumedWithTwoMinutesMore) {
  Play();
  Couple();
  const Vector3 at = engine()->_Enginebodies[0]->transform()->position();
  ASSERT_TRUE(StepsUntil([this] { return ui()->IsTimerstopped; }, 20000));
  EXPECT_EQ(ui()->TotaltimeSpendonLevel, 300);
  EXPECT_EQ(Text(ui()->TimerText), "00:00");
  EXPECT_EQ(Title(), "TIME UP!");
  EXPECT_TRUE(Shown(ui()->Resumepage));
  EXPECT_FALSE(Shown(ui()->Levelfail));
  EXPECT_TRUE(engine()->_Enginebodies[0]->isKinematic());

  WatchVideo();
  Seconds(2.2f);
  EXPECT_FALSE(Shown(ui()->Resumepage));
  EXPECT_FALSE(ui()->IsTimerstopped);
  EXPECT_EQ(Text(ui()->TimerText), "01:59");
  EXPECT_FALSE(engine()->_Enginebodies[0]->isKinematic());
  EXPECT_LT(Vector3::Distance(engine()->_Enginebodies[0]->transform()->position(), at), 0.05f);
  // The resume gave 120 s and took one at once. The clock reads 00:00 after 119 s and stops at 120
  // s, so this point, about 119.7 s in, is just short of the end.
  Seconds(119.5f);
  EXPECT_FALSE(ui()->IsTimerstopped);
  Seconds(1);
  EXPECT_TRUE(ui()->IsTimerstopped);
  EXPECT_EQ(ui()->TotaltimeSpendonLevel, 420);
}

TEST_F(ResumePageTest, TimeUpBeforeCouplingFailsTheLevelAndRetryPlaysItAgain) {
  Play();
  EXPECT_EQ(Text(ui()->TimerText), "04:59");
  // The first tick came on the first frame, so 299 shows at 0 s and 0 shows at 299 s. The level
  // fails one tick later, at 300 s, which leaves 00:00 on screen for a second.
  Seconds(299.5f);
  EXPECT_EQ(Text(ui()->TimerText), "00:00");
  EXPECT_FALSE(Shown(ui()->Levelfail));
  Seconds(1);
  EXPECT_TRUE(Shown(ui()->Levelfail));
  EXPECT_FALSE(Shown(ui()->Resumepage));
  EXPECT_EQ(log.Count("Exists in resumepage..."), 0);
  EXPECT_EQ(log.Count("----- RunActions pageType=LF"), 1);
  // The Ref turns false once its object is destroyed, which shows that the retry built a new HUD
  // and did not reset the old one.
  Ref<game::UIcontrols> old = ui();
  Tap("LevelfailRetry");
  Steps(1);
  EXPECT_EQ(rt.activeScene().name, Layout::kScene);
  ASSERT_NE(ui(), nullptr);
  EXPECT_FALSE(old);
  EXPECT_FALSE(Shown(ui()->Levelfail));
  EXPECT_EQ(ui()->Targetseconds, 299);
  EXPECT_FALSE(CheckTrigger::IsCrashed);

  // The page's bound retry plays the level again too.
  Seconds(300);
  ASSERT_TRUE(Shown(ui()->Levelfail));
  old = ui();
  ui()->LevelfailRetryFunc();
  Steps(2);
  EXPECT_EQ(rt.activeScene().name, Layout::kScene);
  EXPECT_FALSE(old);
  EXPECT_TRUE(ui());
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // Home leaves for the menu.
  Seconds(300);
  Tap("LevelfailHome");
  EXPECT_EQ(rt.activeScene().name, "Menupage");
}

}  // namespace

namespace {

TEST_F(ResumePageTest, DrivingIntoASolidObstacleCrashesWithTheCrashSoundAndTheCrashView) {
  Play();
  Couple();
  GameObject* rock = GameObject::Create("Rock");
  rock->SetTag("Obstacle");
  rock->transform()->SetPosition({0, 1.5f, 250});
  // Solid, since it is not made a trigger. Two units deep around z 250, its near face is at 249,
  // so the locomotive must stop short of 250.
  rock->AddComponent<BoxCollider>()->SetSize({6, 6, 2});
  Throttle(1);
  ASSERT_TRUE(StepsUntil([] { return CheckTrigger::IsCrashed; }, 20000));
  EXPECT_LT(LocoZ(), 250);
  EXPECT_EQ(Title(), "CRASHED!");
  EXPECT_TRUE(engine()->_Crashsoundsource->isPlaying());
  EXPECT_TRUE(game::Camfollow::Obj->IsCameraEnable);
  EXPECT_EQ(game::Camfollow::Obj->Camview, 1);
  Seconds(3.1f);
  EXPECT_TRUE(Shown(ui()->Resumepage));
}

}  // namespace
