/*
 * Drives the level HUD through taps, touches and keys in a running scene and checks pause, camera
 * views, map, counter level and tutorial start. Play or a direct load brings the scene up, input
 * is then pushed and frames are run, and the results are read from the HUD, the engine and the
 * camera rig. A scene load replaces those objects, so they are fetched through accessors again
 * rather than kept. Static choices such as the level number live on across scenes.
 */
#include "fixtures/LevelPlay.h"
#include "levelplay/hud/Tutorial.h"
#include "platform/core/Time.h"

using namespace platform;
using game::CheckTrigger;
using game::Controlsdrag;

namespace {

class HudTest : public LevelTest {
 protected:
  // Looked up on each call, because the rig and the HUD belong to the current scene and a Retry
  // replaces them.
  game::Camfollow* rig() const { return game::Camfollow::Obj.get(); }
  Camera* map() const { return ui()->Mapcamera.get(); }
  // One event, then one frame, so each phase is handled by itself and its effect can be checked as
  // soon as this returns.
  void Touch(TouchPhase phase, int finger, Vector2 at) {
    input().PushTouch(phase, finger, at);
    rt.Tick(kFrame);
  }
};

TEST_F(HudTest, PauseHoldsTheClockAndDelayedCallsAndResumeBringsTheCouplingPromptBack) {
  Play();
  EXPECT_EQ(Text(ui()->_Traindirection), "R");
  EXPECT_FALSE(Shown(ui()->Attachenginetextobj));
  Tap("Pause");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown(ui()->Pauseset));
  EXPECT_FALSE(Shown(ui()->TimerText));
  EXPECT_FALSE(ui()->Verticalset->activeSelf());
  EXPECT_FALSE(Shown(ui()->Hornbtn));
  // Ten seconds of frames follow at time scale 0. A clock that ignored the scale would lose about
  // ten from this value.
  const int left = ui()->Targetseconds;
  Seconds(10);
  EXPECT_EQ(ui()->Targetseconds, left);
  // The coupling prompt, due 2 s after the start, waits as well.
  EXPECT_FALSE(Shown(ui()->Attachenginetextobj));
  Tap("Resume");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(ui()->Pauseset));
  EXPECT_TRUE(Shown(ui()->TimerText));
  EXPECT_TRUE(ui()->Verticalset->activeSelf());
  EXPECT_TRUE(Shown(ui()->Attachenginetextobj));
  // Just over a second, so exactly one clock call falls due after the resume.
  Seconds(1.01f);
  EXPECT_EQ(ui()->Targetseconds, left - 1);

  // Home from the pause page goes back to the menu.
  Tap("Pause");
  Tap("PauseHome");
  // The scale must be back at 1 on the way out, or the menu scene would start frozen.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(rt.activeScene().name, "Menupage");
}

TEST_F(HudTest, PauseWithAStopOpenShowsTheFillAgainOnResumeAndRetryRestarts) {
  Play();
  Couple();
  Throttle(1);
  // The frame limit makes a train that never reaches its stop fail the test instead of hanging it.
  ASSERT_TRUE(StepsUntil([] { return static_cast<bool>(CheckTrigger::Finishpointobj); }, 20000));
  Tap("Diskbrake");
  EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
  EXPECT_EQ(engine()->Dragvaluefactor, 75);
  Tap("Pause");
  EXPECT_FALSE(Shown(ui()->_Fillamount));
  // Read after the pause began, so it must be unchanged after three seconds of paused frames.
  const float fill = engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>()->Fillamount;
  Seconds(3);
  EXPECT_EQ(engine()->_Enginebodies[0]->gameObject()->GetComponent<CheckTrigger>()->Fillamount, fill);
  Tap("Resume");
  EXPECT_TRUE(Shown(ui()->_Fillamount));
  Tap("Pause");
  // A Ref turns false once its object is destroyed, which is how the check below proves that Retry
  // really rebuilt the scene.
  Ref<game::UIcontrols> old = ui();
  Tap("Retry");
  Steps(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(CheckTrigger::Finishpointobj);
  EXPECT_EQ(Text(ui()->TimerText), "04:59");
}

TEST_F(HudTest, CameraViewsCycleOneTwoThreeAndOnlyTheCabViewHidesTheSliders) {
  Play();
  ASSERT_EQ(rig()->Camview, 1);
  Tap("Camview");
  EXPECT_EQ(rig()->Camview, 2);
  EXPECT_FALSE(ui()->Maincameracomponent->enabled());
  EXPECT_FALSE(ui()->Verticalset->activeSelf());
  EXPECT_FALSE(Shown(ui()->Gearobj));
  // Set by hand while in view 2, to show that changing the view ends an orbit turn that is still
  // flagged.
  game::MouseOrbitImproved::isRotatenow = true;
  Tap("Camview");
  EXPECT_EQ(rig()->Camview, 3);
  EXPECT_FALSE(game::MouseOrbitImproved::isRotatenow);
  EXPECT_TRUE(ui()->Maincameracomponent->enabled());
  EXPECT_TRUE(ui()->Verticalset->activeSelf());
  EXPECT_EQ(Text(ui()->_Traindirection), "R");
  Tap("Camview");
  EXPECT_EQ(rig()->Camview, 1);
  // The direction button flips the train and its display.
  Tap("Reverse");
  EXPECT_FALSE(game::Engine::Isreverse);
  EXPECT_EQ(Text(ui()->_Traindirection), "F");
  EXPECT_EQ(ui()->_Gearspriterenderobj->sprite(), ui()->Forwardspr);
  Tap("Reverse");
  EXPECT_TRUE(game::Engine::Isreverse);
  EXPECT_EQ(ui()->_Gearspriterenderobj->sprite(), ui()->Reversespr);
  // Taken before the tap, so the playing sound afterwards can only be put down to the button.
  const bool horn_before = engine()->_HornSoundsource->isPlaying();
  Tap("Horn");
  EXPECT_FALSE(horn_before);
  EXPECT_TRUE(engine()->_HornSoundsource->isPlaying());
}

TEST_F(HudTest, TheMapPansAndZoomsWithinItsLimits) {
  Play();
  ASSERT_TRUE(map());
  EXPECT_FALSE(map()->enabled());
  Tap("Showmap");
  ASSERT_TRUE(map()->enabled());
  EXPECT_FALSE(ui()->Maincameracomponent->enabled());
  EXPECT_TRUE(Shown(ui()->Mapclosebtn));
  EXPECT_FALSE(Shown(ui()->Mapbutton));
  EXPECT_FALSE(Shown(ui()->TimerText));
  const Vector3 start = map()->transform()->position();
  ASSERT_EQ(start, Vector3(450, 3000, -1000));

  // A pan under 6 pixels on both axes does not move the map.
  const Vector2 p{500, 200};
  Touch(TouchPhase::Began, 5, p);
  Touch(TouchPhase::Moved, 5, p + Vector2{5, -5});
  EXPECT_EQ(map()->transform()->position(), start);
  // Left moves towards -z, up towards -x, five units a pixel.
  Touch(TouchPhase::Moved, 5, p + Vector2{-100, 0});
  EXPECT_EQ(map()->transform()->position(), Vector3(450, 3000, -1500));
  Touch(TouchPhase::Moved, 5, p + Vector2{-100, 40});
  // Offsets count from where the finger landed, not from the last event: x is 450 - 40 * 5 = 250,
  // while z keeps the -1500 of the same 100 pixels.
  EXPECT_EQ(map()->transform()->position(), Vector3(250, 3000, -1500));
  Touch(TouchPhase::Moved, 5, p + Vector2{-2000, 1200});  // clamped on both axes
  // Unclamped this would be x = 450 - 6000 = -5550 and z = -1000 - 10000 = -11000.
  EXPECT_EQ(map()->transform()->position(), Vector3(-5000, 3000, -9000));
  Touch(TouchPhase::Ended, 5, p + Vector2{-2000, 1200});
  EXPECT_EQ(ui()->Initialpos, Vector3(-5000, 3000, -9000));
  // The next pan starts from there.
  Touch(TouchPhase::Began, 5, p);
  Touch(TouchPhase::Moved, 5, p + Vector2{300, -2000});
  // From the stored position, z is -9000 + 300 * 5 = -7500 and x is -5000 + 2000 * 5 = 5000.
  // Without Initialpos being saved at the lift, the pan would begin at the old start.
  EXPECT_EQ(map()->transform()->position(), Vector3(5000, 3000, -7500));
  Touch(TouchPhase::Ended, 5, p + Vector2{300, -2000});

  // Zoom buttons step by 1000 within 3000..7000.
  const float size = map()->orthographicSize();
  ASSERT_EQ(size, 3000);
  for (int i = 0; i < 5; ++i) Tap("Zoomin");
  // Five steps from 3000 would give 8000, so the last one is cut at 7000. Zoomin raises the size,
  // which shows more of the map.
  EXPECT_EQ(map()->orthographicSize(), 7000);
  Tap("Zoomout");
  EXPECT_EQ(map()->orthographicSize(), 6000);

  // A pinch sets the size from its own accumulator, not from the buttons' size.
  Touch(TouchPhase::Began, 6, {300, 300});
  Touch(TouchPhase::Began, 7, {700, 300});
  Touch(TouchPhase::Moved, 7, {600, 300});  // 100 px closer: +1000
  EXPECT_EQ(ui()->valuetobadded, 1000);
  // The accumulator holds 1000, below the minimum, so the size becomes 3000 and the 6000 left by
  // the buttons is lost.
  EXPECT_EQ(map()->orthographicSize(), 3000);
  Touch(TouchPhase::Moved, 7, {310, 300});  // 290 px closer: +2900
  EXPECT_EQ(ui()->valuetobadded, 3900);
  EXPECT_EQ(map()->orthographicSize(), 3900);
  Touch(TouchPhase::Moved, 7, {1300, 300});  // 990 px apart
  // The fingers go from 10 to 1000 pixels apart, which takes 9900 off 3900; the size stops at the
  // minimum of 3000.
  EXPECT_EQ(map()->orthographicSize(), 3000);
  Touch(TouchPhase::Ended, 6, {300, 300});
  Touch(TouchPhase::Ended, 7, {1300, 300});

  // The sliders are idle while the map is up; closing it brings the view back.
  Tap("Closemap");
  EXPECT_FALSE(map()->enabled());
  EXPECT_TRUE(ui()->Maincameracomponent->enabled());
  EXPECT_TRUE(ui()->Verticalset->activeSelf());
  EXPECT_TRUE(Shown(ui()->Mapbutton));
}

TEST_F(HudTest, ACounterLevelIsWonOnItsLastPassWithoutDelay) {
  Play(content::TestLevelPlayLayout::kCounterLevel);
  Couple();
  Throttle(1);
  ASSERT_TRUE(StepsUntil([] { return !GameObject::Find("Counter1"); }, 20000));
  EXPECT_TRUE(GameObject::Find("CounterPiece1"));
  // The pass is counted about three seconds after the counter disappears, so the wait goes just
  // beyond that.
  Seconds(3.02f);
  EXPECT_EQ(ui()->CheckTargetCount, 1);
  EXPECT_FALSE(GameObject::Find("CounterPiece1"));  // the piece behind is removed
  EXPECT_FALSE(Shown(ui()->Levelcomplete));
  ASSERT_TRUE(StepsUntil([] { return !GameObject::Find("Counter2"); }, 20000));
  Tap("Diskbrake");
  // Still short of the three seconds, so the page must be closed here; the last 0.1 s brings the
  // count and the page together.
  Seconds(2.9f);
  EXPECT_FALSE(Shown(ui()->Levelcomplete));
  Seconds(0.1f);
  EXPECT_EQ(ui()->CheckTargetCount, 2);
  EXPECT_TRUE(Shown(ui()->Levelcomplete));
  EXPECT_TRUE(engine()->IsEngingIdle);
  EXPECT_EQ(game::Levelselction::GetLevelStatus(4), 1);
  EXPECT_EQ(log.Count("----- RunActions pageType=LC"), 1);
}

}  // namespace

namespace {

TEST_F(HudTest, TheTutorialLevelHasNoPauseAndDoesNotStartInReverse) {
  // The test level plus a tutorial object, registered as a scene of its own so that the tutorial
  // is there when the level starts.
  rt.RegisterScene("TutorialTest", 40, [] {
    content::BuildTestLevel();
    GameObject::Create("Tutorial")->AddComponent<game::Tutorial>();
  });
  game::UIcontrols::LevelNumber = 1;
  rt.LoadSceneNow("Start");
  Steps(1);
  rt.LoadSceneNow("TutorialTest");
  Steps(1);
  EXPECT_FALSE(ui()->Pausebtn->enabled());
  EXPECT_FALSE(game::Engine::Isreverse);
  EXPECT_GT(engine()->Speed, 0.0f);
  // The direction button still turns the train, and moves the tutorial on at its step.
  auto* tut = game::Tutorial::Obj.get();
  tut->Count = 1;
  Tap("Reverse");
  EXPECT_TRUE(game::Engine::Isreverse);
  EXPECT_EQ(tut->Count, 2);
  Tap("Reverse");
  EXPECT_FALSE(game::Engine::Isreverse);
  // Only the tap made at step 1 moves the tutorial on; this one turns the train but leaves the
  // count at 2.
  EXPECT_EQ(tut->Count, 2);
}

TEST_F(HudTest, ClosingTheMapInTheCabViewLeavesTheSlidersHidden) {
  Play();
  Tap("Camview");
  ASSERT_EQ(rig()->Camview, 2);
  Tap("Showmap");
  EXPECT_TRUE(map()->enabled());
  Tap("Closemap");
  EXPECT_FALSE(map()->enabled());
  // Closing the map goes by the current view: in view 2 the sliders and the main camera were off
  // before the map opened and must stay off.
  EXPECT_FALSE(ui()->Verticalset->activeSelf());
  EXPECT_FALSE(ui()->Maincameracomponent->enabled());
  EXPECT_TRUE(Shown(ui()->Mapbutton));
}

TEST_F(HudTest, DesktopKeysCycleTheTrainChoiceAndToggleTheFirstTwoViews) {
  Play();
  game::UIcontrols::Engineselected = 4;
  input().PushKeyDown(KeyCode::Space);
  Steps(1);
  EXPECT_EQ(game::UIcontrols::Engineselected, 5);
  Steps(1);
  // The choice wraps from 5 to 1, and the key was not pressed again between the two frames.
  EXPECT_EQ(game::UIcontrols::Engineselected, 1);  // every frame while held
  input().PushKeyUp(KeyCode::Space);
  Steps(2);
  EXPECT_EQ(game::UIcontrols::Engineselected, 1);
  input().PushKeyDown(KeyCode::LeftControl);
  Steps(1);
  EXPECT_EQ(rig()->Camview, 2);
  input().PushKeyUp(KeyCode::LeftControl);
  Steps(1);
  // The second press goes from view 2 back to 1, whereas the Camview button would go on to 3.
  input().PushKeyDown(KeyCode::LeftControl);
  Steps(1);
  EXPECT_EQ(rig()->Camview, 1);
  // Engineselected is static, so it is put back for the tests that follow.
  game::UIcontrols::Engineselected = 1;
}

}  // namespace
