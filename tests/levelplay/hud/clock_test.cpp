/*
 * Checks the level clock and the pages that end a level: time-up, resume, fail and complete, with
 * their stars and reward. Limit and Finish write the clock fields of the current UIcontrols
 * directly, so a level scene must be loaded before either is called. Steps and Seconds then run
 * the frames in which the repeating ShowTimer call falls due, and log counts show how often a page
 * was reported.
 */
#include "fixtures/LevelPlay.h"
#include "levelplay/hud/Tutorial.h"
#include "menus/pages/Settingspage.h"
#include "platform/core/Time.h"

using namespace platform;
using game::CheckTrigger;
using game::Levelselction;
using game::UIcontrols;

namespace {

class ClockTest : public LevelTest {
 protected:
  // Restarts the clock with `seconds` left, as the level's start does.
  void Limit(int seconds) {
    // The level's own repeating call is dropped first; with both running, the clock would lose two
    // seconds each second.
    ui()->CancelInvoke("ShowTimer");
    ui()->Targetseconds = seconds;
    ui()->TotaltimeSpendonLevel = 0;
    ui()->InvokeRepeating("ShowTimer", 0, 1);
    // The first call has no delay but still needs a frame to run in. It takes a second off at
    // once, so a limit of 120 reads 01:59 after this step.
    Steps(1);
  }
  // The level-complete page after `elapsed` seconds with `left` remaining.
  void Finish(int elapsed, int left) {
    ui()->TotaltimeSpendonLevel = elapsed;
    ui()->Targetseconds = left;
    ui()->ShowLevelcomplete();
  }
};

TEST_F(ClockTest, ATwoMinuteLevelShowsOneFiftyNineAtOnceAndTimesOutOneSecondAfterZero) {
  Play();
  Limit(120);
  EXPECT_EQ(Text(ui()->TimerText), "01:59");
  // The first call left 119 and 118 more have run by now, which leaves 1. The next 0.2 s crosses
  // the call at 119 s and shows 00:00; the time-out needs one more call.
  Seconds(118.9f);
  EXPECT_EQ(Text(ui()->TimerText), "00:01");
  Seconds(0.2f);
  EXPECT_EQ(Text(ui()->TimerText), "00:00");
  EXPECT_FALSE(ui()->IsTimerstopped);
  Seconds(1);
  EXPECT_TRUE(ui()->IsTimerstopped);
  EXPECT_TRUE(Shown(ui()->Levelfail));  // not coupled
  EXPECT_EQ(ui()->TotaltimeSpendonLevel, 120);
}

TEST_F(ClockTest, StarsByTimeTable) {
  // The cases sit on both sides of two limits: 40 spent with 40 left is still 3 stars, 41 is 2. At
  // 100 against 40, 60 s over, it is still 2, and 101 drops to 1.
  struct Case {
    int elapsed, left, stars;
  };
  for (Case c :
       {Case{40, 40, 3}, Case{0, 0, 3}, Case{41, 40, 2}, Case{100, 40, 2}, Case{101, 40, 1}, Case{500, 0, 1}})
    EXPECT_EQ(UIcontrols::StarsFor(c.elapsed, c.left), c.stars) << c.elapsed << " " << c.left;
}

TEST_F(ClockTest, TheRewardIsPaidOnlyWhenTheStoredStarsImprove) {
  Play();
  const int cash = Cash();
  Finish(200, 10);  // 1 star, first finish: paid
  EXPECT_EQ(ui()->Starscollected, 1);
  EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 1);
  EXPECT_EQ(Cash(), cash + kReward);
  EXPECT_EQ(Text(ui()->Totaltimetext), "3 : 20");
  Finish(100, 40);  // 2 stars: paid again
  EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 2);
  EXPECT_EQ(Cash(), cash + 2 * kReward);
  // 65 - 5 is exactly 60 s over, the last value worth 2 stars, so the stored best is equalled but
  // not improved.
  Finish(65, 5);  // 2 stars again: nothing
  EXPECT_EQ(Cash(), cash + 2 * kReward);
  Finish(300, 0);  // fewer stars: nothing, the best stays
  EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 2);
  EXPECT_EQ(Cash(), cash + 2 * kReward);
  // All four finishes are reported, including the two that paid nothing.
  EXPECT_EQ(log.Count("----- RunActions pageType=LC"), 4);
  EXPECT_TRUE(ui()->Levelcomplete->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(ClockTest, TheLastLevelOpensNothing) {
  Play();
  UIcontrols::LevelNumber = 90;
  Finish(10, 100);
  // Finishing a level opens the one after it, as 89 does for 90 below; 90 stores its stars but
  // leaves 91 closed.
  EXPECT_EQ(Levelselction::GetLevelStatus(91), 0);
  EXPECT_EQ(Levelselction::GetLevelStarstatus(90), 3);
  UIcontrols::LevelNumber = 89;
  Finish(10, 100);
  EXPECT_EQ(Levelselction::GetLevelStatus(90), 1);
}

TEST_F(ClockTest, TheTutorialHasNoTimeLimit) {
  Play();
  // The tutorial object is what lifts the limit, so it must exist before the clock runs out.
  GameObject::Create("Tutorial")->AddComponent<game::Tutorial>();
  Limit(2);
  Seconds(5);
  EXPECT_EQ(Text(ui()->TimerText), "00:00");
  EXPECT_FALSE(ui()->IsTimerstopped);
  EXPECT_FALSE(Shown(ui()->Levelfail));
}

TEST_F(ClockTest, ATimeOutAndACrashTogetherOpenTheResumePageOnceAndTheCompletePageReplacesIt) {
  Play();
  // With the engine attached a time-out leads to the resume page; uncoupled, it goes straight to
  // the fail page.
  engine()->isEngineattached = true;
  Limit(1);
  Seconds(1.1f);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  EXPECT_EQ(Title(), "TIME UP!");
  CheckTrigger* dispatch = engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>();
  dispatch->Resumetimer = 0.5f;
  ui()->_Resumepagetitletext->SetText("CRASHED!");
  dispatch->ShowResumepage();
  Seconds(1);
  // Two requests were made, by the time-out and by ShowResumepage, and together they log this
  // once.
  EXPECT_EQ(log.Count("Exists in resumepage..."), 1);
  EXPECT_EQ(Title(), "CRASHED!");  // the last title set wins
  // A served target's page, due while the resume page is up, replaces it.
  ui()->ShowLevelcomplete();
  EXPECT_FALSE(Shown(ui()->Resumepage));
  EXPECT_TRUE(Shown(ui()->Levelcomplete));
}

TEST_F(ClockTest, HomeFromTheScenesPauseBindingFailsTheLevel) {
  Play();
  Tap("Pause");
  ui()->PauseHomeClicked();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(ui()->Pauseset));
  EXPECT_TRUE(Shown(ui()->Levelfail));
  EXPECT_TRUE(engine()->IsEngingIdle);
  EXPECT_EQ(log.Count("----- RunActions pageType=LF"), 1);
  const int left = ui()->Targetseconds;
  Seconds(3);
  // The clock stands still although time runs at scale 1 again, so the fail page has stopped it.
  EXPECT_EQ(ui()->Targetseconds, left);
  ui()->LevelCompleteNextfunc();
  Steps(1);
  EXPECT_EQ(rt.activeScene().name, "Menupage");
}

}  // namespace

namespace {

TEST_F(ClockTest, EndPageSoundsStartMutedWhenTheGameIsMuted) {
  game::Settingspage::isMute = true;
  Play();
  // The flag is static, so it is cleared at once for later tests. The pages keep the mute they
  // took while the scene came up.
  game::Settingspage::isMute = false;
  EXPECT_TRUE(ui()->Levelcomplete->GetComponent<AudioSource>()->mute());
  EXPECT_TRUE(ui()->Levelfail->GetComponent<AudioSource>()->mute());
}

}  // namespace

namespace {

TEST_F(ClockTest, WithoutTheStartUpSceneNothingIsReportedAndNoVideoIsShown) {
  game::UIcontrols::LevelNumber = 2;
  // The level scene is loaded directly instead of through Play, so no start-up scene has run
  // before it.
  rt.LoadSceneNow(Layout::kScene);
  Steps(1);
  EXPECT_EQ(log.Count("----- RunActions"), 0);
  engine()->isEngineattached = true;
  Limit(1);
  Seconds(1.1f);
  ASSERT_TRUE(Shown(ui()->Resumepage));
  WatchVideo();
  Seconds(3);
  EXPECT_TRUE(Shown(ui()->Resumepage));
  EXPECT_TRUE(ui()->IsTimerstopped);
  // The pause's interstitial request finds no publisher layer; the pause happens all the same.
  ui()->Enablecontrols();
  Tap("Pause");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Tap("Resume");
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
