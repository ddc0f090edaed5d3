/*
 * Starts tweens on game objects, advances a Runtime by hand in fixed frames and checks where
 * positions, scales and callbacks end up. A typical test makes its objects, calls Tween, runs some
 * frames and then compares exact end values or frame numbers. Nothing moves between calls, so
 * elapsed time is just the number of frames run. Receiver records what tweens call by name, and
 * Climber competes with a tween for the same position. The easing functions are checked on their
 * own first, without a Runtime.
 */
#include "platform/anim/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

// Expected frame numbers follow from this step: 0.25 s is 15 frames, 0.5 s is 30. Changing it
// shifts the counts written into the tests.
constexpr float kFrame = 1.0f / 60.0f;

// Receives value tweens and completions by name.
class Receiver : public Behaviour {
 public:
  // The strings handed to ValueTo and on_complete must match the names added here.
  static void RegisterMethods(MethodTable& t) {
    t.Add("RotateAmount", &Receiver::RotateAmount);
    t.Add("Done", &Receiver::Done);
  }
  // The frame is kept with the value, so a skipped or doubled call shows up as well as a wrong
  // number.
  void RotateAmount(float v) { values.push_back({Runtime::Current().frameCount(), v}); }
  void Done() { done_frames.push_back(Runtime::Current().frameCount()); }
  std::vector<std::pair<long long, float>> values;
  std::vector<long long> done_frames;
};

// Writes local y every frame, as other game code might while a tween drives x.
class Climber : public Behaviour {
 public:
  // Reads the whole position and writes it all back, so x passes through unchanged. A tween that
  // wrote a remembered y would undo the climb.
  void Update() override {
    Vector3 p = transform()->localPosition();
    p.y += 1;
    transform()->SetLocalPosition(p);
  }
};

class TweenTest : public ::testing::Test {
 protected:
  // Objects made here get no parent, so their local and world positions agree and a move without
  // .local can be checked through localPosition.
  GameObject* Make(const std::string& name, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(local);
    return go;
  }
  // gtest builds a new fixture for every test, so frame counts start afresh and can be compared
  // with fixed numbers.
  Runtime rt;
};

// Worked in double as an independent reference. At t = 0.5 the sine term gives about 0.157, so
// (0.157 + 0.5) * 1.6 is about 1.051. Keep t within [0, 1]: above 1, pow gets a negative base with
// a fractional exponent and returns NaN.
double SpringByFormula(double t) {
  const double pi = 3.14159265358979323846;
  return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}

TEST(EaseTest, SpringFollowsItsCurveAndOvershoots) {
  EXPECT_EQ(EaseCurve(Ease::Spring, 0), 0.0f);
  EXPECT_EQ(EaseCurve(Ease::Spring, 1), 1.0f);
  for (double t : {0.1, 0.25, 0.5, 0.6, 0.75, 0.9, 0.99})
    EXPECT_NEAR(EaseCurve(Ease::Spring, static_cast<float>(t)), SpringByFormula(t), 1e-5) << "t=" << t;
  EXPECT_NEAR(EaseCurve(Ease::Spring, 0.5f), 1.0510, 1e-3);  // past the end value half way through
  // Applied as start + (end - start) * e, so a drop from 1000 to 0 passes below 0.
  EXPECT_LT(EaseValue(Ease::Spring, 1000, 0, 0.5f), 0.0f);
  // Progress outside [0, 1] is clamped for both easings.
  EXPECT_EQ(EaseValue(Ease::Spring, 2, 6, 1.5f), 6.0f);
  // Unclamped, this would give 2 + 4 * -1 = -2.
  EXPECT_EQ(EaseValue(Ease::Linear, 2, 6, -1), 2.0f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 2, 6, 0.25f), 3.0f);
}

TEST_F(TweenTest, FromValuesApplyAtOnceAndHoldThroughTheDelay) {
  GameObject* page = Make("page", {10, 20, 30});
  GameObject* button = Make("button");
  Tween::MoveFrom(page, {.x = -1500, .time = 0.15f, .delay = 0.5f, .local = true});
  // An axis set to 0 differs from one left out: x and y collapse to 0, while z keeps its scale of
  // 1.
  Tween::ScaleFrom(button, {.x = 0, .y = 0, .time = 0.5f, .delay = 0.5f, .easing = Ease::Spring});
  EXPECT_EQ(page->transform()->localPosition(), (Vector3{-1500, 20, 30}));
  EXPECT_EQ(button->transform()->localScale(), (Vector3{0, 0, 1}));
  rt.RunSeconds(0.45f, kFrame);
  EXPECT_EQ(page->transform()->localPosition(), (Vector3{-1500, 20, 30}));
  EXPECT_EQ(button->transform()->localScale(), (Vector3{0, 0, 1}));
  // Brings the total to 1.05 s, just past the button's 0.5 s delay plus 0.5 s tween.
  rt.RunSeconds(0.6f, kFrame);
  EXPECT_EQ(page->transform()->localPosition(), (Vector3{10, 20, 30}));
  EXPECT_EQ(button->transform()->localScale(), Vector3::One());
  EXPECT_EQ(Tween::Count(page), 0);
  EXPECT_EQ(Tween::Count(button), 0);
}

TEST_F(TweenTest, SpringMoveOvershootsThenLandsExactly) {
  GameObject* popup = Make("popup");
  Tween::MoveFrom(popup, {.y = 1000, .time = 0.4f, .easing = Ease::Spring, .local = true});
  float lowest = 1000;
  // 30 frames are 0.5 s, so the 24-frame tween finishes inside the loop and its lowest point is
  // caught on the way.
  for (int i = 0; i < 30; ++i) {
    rt.Tick(kFrame);
    lowest = std::min(lowest, popup->transform()->localPosition().y);
  }
  EXPECT_LT(lowest, -1.0f);
  EXPECT_EQ(popup->transform()->localPosition().y, 0.0f);
}

TEST_F(TweenTest, MovesInLocalOrWorldSpace) {
  struct Case {
    bool local;
    Vector3 local_end, world_end;
  };
  // The parent stands at (100, 5, 0). Local x = 50 therefore means world x = 150, while world x =
  // 50 means local x = 50 - 100 = -50.
  for (const Case& c : {Case{true, {50, 0, 0}, {150, 5, 0}}, Case{false, {-50, 0, 0}, {50, 5, 0}}}) {
    Runtime run;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 5, 0});
    GameObject* knob = GameObject::Create("knob");
    // Passing false keeps the knob's local position at zero, so it starts on the parent instead of
    // staying at the world origin.
    knob->transform()->SetParent(parent->transform(), false);
    Tween::MoveTo(knob, {.x = 50, .time = 0.25f, .local = c.local});
    run.RunSeconds(0.3f, kFrame);
    EXPECT_EQ(knob->transform()->localPosition(), c.local_end) << "local=" << c.local;
    EXPECT_EQ(knob->transform()->position(), c.world_end) << "local=" << c.local;
  }
}

TEST_F(TweenTest, SingleAxisMoveLeavesOtherAxesToOtherWriters) {
  GameObject* go = Make("go");
  go->AddComponent<Climber>();
  Tween::MoveTo(go, {.x = 60, .time = 1.0f, .local = true});
  rt.RunFrames(30, kFrame);
  EXPECT_NEAR(go->transform()->localPosition().x, 30, 1e-3);
  EXPECT_EQ(go->transform()->localPosition().y, 30);
  // Frame 70 is ten past the end of the tween: x rests at 60 while y goes on climbing.
  rt.RunFrames(40, kFrame);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{60, 70, 0}));
}

TEST_F(TweenTest, ValueTweenCallsItsMethodEachFrameAndEndsOnTheFinalValue) {
  GameObject* go = Make("wheel");
  auto* target = go->AddComponent<Receiver>();
  Tween::ValueTo(go, 0, -360, 1.0f, "RotateAmount", target);
  // Runs 30 frames longer than the tween, so any call after the end would push the count above 60.
  rt.RunSeconds(1.5f, kFrame);
  ASSERT_EQ(target->values.size(), 60u);  // one call per frame of the tween, from the frame after the call
  for (size_t i = 0; i < target->values.size(); ++i)
    EXPECT_EQ(target->values[i].first, static_cast<long long>(i + 1));
  for (size_t i = 1; i < target->values.size(); ++i)
    EXPECT_LT(target->values[i].second, target->values[i - 1].second);
  // Index 29 is the 30th frame, half way: -360 * 30 / 60 = -180.
  EXPECT_NEAR(target->values[29].second, -180, 1e-2);
  EXPECT_EQ(target->values.back().second, -360.0f);
}

TEST_F(TweenTest, ValueTweenWithoutTargetReachesTheObjectsBehaviours) {
  GameObject* go = Make("wheel");
  auto* a = go->AddComponent<Receiver>();
  auto* b = go->AddComponent<Receiver>();
  Tween::ValueTo(go, 1, 2, 0.1f, "RotateAmount");
  rt.RunSeconds(0.2f, kFrame);
  // Must stop the test here if nothing arrived, because back() on an empty vector is undefined.
  ASSERT_FALSE(a->values.empty());
  EXPECT_EQ(a->values.size(), b->values.size());
  EXPECT_EQ(a->values.back().second, 2.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAtTheEnd) {
  GameObject* go = Make("go");
  GameObject* other = Make("manager");
  auto* own = go->AddComponent<Receiver>();
  auto* elsewhere = other->AddComponent<Receiver>();
  int fn_calls = 0;
  long long fn_frame = 0;
  Tween::MoveTo(
      go, {.x = 1, .time = 0.5f, .delay = 0.25f, .on_complete = "Done", .on_complete_target = elsewhere});
  Tween::ScaleTo(go, {.x = 2, .time = 0.5f, .on_complete = "Done"});  // no target: the object's own
  // The lambda holds references to locals of this test, so the tween has to complete before the
  // body returns; it does so at frame 30.
  Tween::MoveTo(other, {.y = 1, .time = 0.5f, .on_complete_fn = [&] {
                          ++fn_calls;
                          fn_frame = Runtime::Current().frameCount();
                        }});
  // 24 frames, short of the earliest completion at frame 30.
  rt.RunSeconds(0.4f, kFrame);
  EXPECT_TRUE(elsewhere->done_frames.empty());
  EXPECT_TRUE(own->done_frames.empty());
  EXPECT_EQ(fn_calls, 0);
  rt.RunSeconds(1.0f, kFrame);
  EXPECT_EQ(elsewhere->done_frames, (std::vector<long long>{45}));  // 0.25 s delay + 0.5 s
  EXPECT_EQ(own->done_frames, (std::vector<long long>{30}));
  EXPECT_EQ(fn_calls, 1);
  EXPECT_EQ(fn_frame, 30);
}

TEST_F(TweenTest, StopEndsEveryTweenOfThatObjectOnly) {
  GameObject* go = Make("popup");
  GameObject* other = Make("other");
  auto* r = go->AddComponent<Receiver>();
  Tween::MoveTo(go, {.x = 100, .time = 1.0f, .on_complete = "Done"});
  Tween::ScaleTo(go, {.value = Vector3{3, 3, 3}, .time = 1.0f, .on_complete = "Done"});
  Tween::ScaleFrom(go, {.z = 0, .time = 1.0f, .delay = 2.0f});  // still waiting: stopped too
  Tween::MoveTo(other, {.x = 100, .time = 1.0f});
  rt.RunFrames(30, kFrame);
  Tween::Stop(go);
  // Taken after Stop, so these are the half-way values the object must keep, neither put back to
  // the start nor moved on to the end.
  Vector3 pos = go->transform()->localPosition(), scale = go->transform()->localScale();
  EXPECT_EQ(Tween::Count(go), 0);
  // Outlasts the delayed tween, which would have ended at 3 s, so a survivor would have changed
  // the scale.
  rt.RunSeconds(4.0f, kFrame);
  EXPECT_EQ(go->transform()->localPosition(), pos);
  EXPECT_EQ(go->transform()->localScale(), scale);
  EXPECT_NEAR(pos.x, 50, 1e-3);
  EXPECT_TRUE(r->done_frames.empty());
  EXPECT_EQ(other->transform()->localPosition().x, 100);
}

TEST_F(TweenTest, NewerMoveReplacesARunningOneOnTheSameAxis) {
  GameObject* go = Make("container");
  Tween::MoveTo(go, {.x = 100, .time = 2.0f, .local = true});
  Tween::MoveTo(go, {.y = 10, .time = 2.0f, .local = true});  // another axis: both run
  rt.RunSeconds(0.2f, kFrame);
  // Had the first x move survived, it would end at 2 s, well after this one ends at 0.7 s, and
  // leave x at 100.
  Tween::MoveTo(go, {.x = -100, .time = 0.5f, .local = true});
  rt.RunSeconds(3.0f, kFrame);
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{-100, 10, 0}));
}

TEST_F(TweenTest, DestroyedOrHiddenObjectEndsItsTweenWithoutCompletion) {
  GameObject* doomed = Make("doomed");
  GameObject* manager = Make("manager");
  auto* r = manager->AddComponent<Receiver>();
  // The receiver sits on an object that lives on, so an empty log means the completion was
  // dropped, not that nobody was there to hear it.
  Tween::MoveTo(doomed, {.x = 5, .time = 0.5f, .on_complete = "Done", .on_complete_target = r});
  // The reverse case: the tween's object survives and its target is destroyed.
  Tween::ValueTo(manager, 0, 1, "RotateAmount", doomed->AddComponent<Receiver>(), {.time = 0.5f});
  rt.RunFrames(5, kFrame);
  Destroy(doomed);
  rt.RunSeconds(1.0f, kFrame);
  EXPECT_TRUE(r->done_frames.empty());
  EXPECT_EQ(Tween::Count(manager), 0);  // the value tween's target went with the object

  // A page slid out and switched off (its position reset) by a call of the slide's length stays reset.
  GameObject* page = Make("page");
  Tween::MoveTo(page, {.x = -1500, .time = 0.15f, .local = true});
  // The slide takes 9 frames, so it is still one frame short of its end when the page is switched
  // off.
  rt.RunFrames(8, kFrame);
  page->SetActive(false);
  page->transform()->SetLocalPosition({});
  // Frames run both while the page is off and after it is back on, so a tween that was merely
  // paused would resume and move it.
  rt.RunFrames(5, kFrame);
  page->SetActive(true);
  rt.RunFrames(5, kFrame);
  EXPECT_EQ(page->transform()->localPosition(), Vector3::Zero());
}

TEST_F(TweenTest, TweensHoldAtTimeScaleZero) {
  GameObject* go = Make("go");
  GameObject* waiting = Make("waiting");
  Tween::MoveTo(go, {.x = 10, .time = 1.0f});
  Tween::ScaleFrom(waiting, {.x = 0, .time = 0.5f, .delay = 1.0f});
  // Leaves one tween half way, at x = 5, and the other half way through its delay.
  rt.RunFrames(30, kFrame);
  rt.SetTimeScale(0);
  float x = go->transform()->localPosition().x;
  rt.RunSeconds(5.0f, kFrame);
  EXPECT_EQ(go->transform()->localPosition().x, x);
  EXPECT_EQ(waiting->transform()->localScale().x, 0.0f);
  rt.SetTimeScale(1);
  rt.RunFrames(15, kFrame);
  EXPECT_EQ(waiting->transform()->localScale().x, 0.0f);  // 0.25 s of its delay still to go
  // The waiting tween needs 0.25 s of delay plus its 0.5 s, so one second finishes both.
  rt.RunSeconds(1.0f, kFrame);
  EXPECT_EQ(go->transform()->localPosition().x, 10);
  EXPECT_EQ(waiting->transform()->localScale().x, 1);
}

TEST_F(TweenTest, MissingObjectIsRefused) {
  Tween::MoveTo(nullptr, {.x = 1});
  Tween::ValueTo(nullptr, 0, 1, 1.0f, "RotateAmount", nullptr);
  Tween::Stop(nullptr);
  // Gives a tween wrongly registered for the null object a chance to be stepped.
  rt.RunFrames(2, kFrame);
  EXPECT_EQ(Tween::Count(nullptr), 0);
}

}  // namespace
