#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Listener : public Behaviour {
 public:
  static void RegisterMethods(MethodTable& t) {
    t.Add("StopSoundNow", &Listener::StopSoundNow);
    t.Add("Hit", &Listener::Hit);
  }
  void StopSoundNow() { ++stops; }
  void Hit(int n) { hits.push_back(n); }
  int stops = 0;
  std::vector<int> hits;
};

// Closed -> Opening on "Dooropen", Opening -> Open at the end of its clip, any state -> Closed on
// "Doorclose". The door is a child, turned about y.
std::shared_ptr<AnimatorController> DoorController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddClip("closed", 1).Track("Door", TrackProperty::LocalEulerAngles).Key(0, {0, 0, 0});
  c->AddClip("opening", 1)
      .Track("Door", TrackProperty::LocalEulerAngles)
      .Key(0, {0, 0, 0})
      .Key(1, {0, 90, 0});
  c->AddClip("open", 1).Track("Door", TrackProperty::LocalEulerAngles).Key(0, {0, 90, 0});
  c->AddState("Closed", "closed");
  c->AddState("Opening", "opening");
  c->AddState("Open", "open");
  c->AddTransition("Closed", "Opening").OnTrigger("Dooropen");
  c->AddTransition("Opening", "Open").AtEnd();
  c->AddTransition("", "Closed").OnTrigger("Doorclose");
  return c;
}

// A looping walk along x (0 -> 1 per second) while "Walk" is true, idle at the origin otherwise.
std::shared_ptr<AnimatorController> WalkController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddClip("idle", 1, true).Track("", TrackProperty::LocalPosition).Key(0, {0, 0, 0});
  c->AddClip("walk", 1, true).Track("", TrackProperty::LocalPosition).Key(0, {0, 0, 0}).Key(1, {1, 0, 0});
  c->AddState("Idle", "idle");
  c->AddState("Walk", "walk");
  c->AddTransition("Idle", "Walk").When("Walk", true);
  c->AddTransition("Walk", "Idle").When("Walk", false);
  return c;
}

// A scenic run along x, 10 units in 10 s, looping.
std::shared_ptr<AnimatorController> RunController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddClip("run", 10, true).Track("", TrackProperty::LocalPosition).Key(0, {0, 0, 0}).Key(10, {10, 0, 0});
  c->AddState("Run", "run");
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  Animator* MakeAnimator(std::shared_ptr<AnimatorController> c, const std::string& name = "anim") {
    GameObject* go = GameObject::Create(name);
    auto* a = go->AddComponent<Animator>();
    a->SetController(std::move(c));
    return a;
  }
  float X(Animator* a) { return a->transform()->localPosition().x; }
  Runtime rt;
};

TEST_F(AnimatorTest, TriggerStartsTransitionAndIsConsumed) {
  Animator* a = MakeAnimator(DoorController(), "train");
  GameObject* door = GameObject::Create("Door");
  door->transform()->SetParent(a->transform(), false);
  door->transform()->SetLocalEulerAngles({0, 30, 0});
  rt.RunFrames(10, kFrame);
  EXPECT_EQ(a->currentState(), "Closed");
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 0, 1e-3);

  a->SetTrigger("Dooropen");
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Opening");
  EXPECT_FALSE(a->IsTriggerSet("Dooropen"));
  rt.RunFrames(30, kFrame);
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 45, 0.1);
  rt.RunFrames(40, kFrame);
  EXPECT_EQ(a->currentState(), "Open");  // at the end of the opening clip, with no trigger
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 90, 1e-3);

  a->SetTrigger("Doorclose");  // from any state
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Closed");
  EXPECT_NEAR(door->transform()->localEulerAngles().y, 0, 1e-3);
}

TEST_F(AnimatorTest, TriggerWithoutTransitionWaitsUntilConsumedOrReset) {
  Animator* a = MakeAnimator(DoorController());
  a->SetTrigger("Doorclose");  // no transition into the current state
  rt.RunFrames(5, kFrame);
  EXPECT_TRUE(a->IsTriggerSet("Doorclose"));
  a->SetTrigger("Dooropen");
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Opening");
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Closed");  // the waiting trigger fires as soon as it can

  a->SetTrigger("Doorclose");
  a->ResetTrigger("Doorclose");
  a->SetTrigger("Dooropen");
  rt.RunFrames(2, kFrame);
  EXPECT_EQ(a->currentState(), "Opening");
}

TEST_F(AnimatorTest, BoolConditionsSwitchStates) {
  Animator* a = MakeAnimator(WalkController());
  rt.RunFrames(5, kFrame);
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_FALSE(a->GetBool("Walk"));
  a->SetBool("Walk", true);
  EXPECT_TRUE(a->GetBool("Walk"));
  rt.RunFrames(31, kFrame);
  EXPECT_EQ(a->currentState(), "Walk");
  EXPECT_NEAR(X(a), 0.5f, 1e-3);
  rt.RunFrames(60, kFrame);  // still walking: a bool holds, unlike a trigger
  EXPECT_EQ(a->currentState(), "Walk");
  EXPECT_NEAR(X(a), 0.5f, 1e-3);  // one more pass of the loop
  a->SetBool("Walk", false);
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_EQ(X(a), 0.0f);
}

// A transition added to a controller in play fires on parameters that were set, and not changed, before
// it existed.
TEST_F(AnimatorTest, TransitionAddedInPlayFiresOnParametersAlreadySet) {
  auto c = WalkController();
  Animator* a = MakeAnimator(c);
  a->SetBool("Run", true);
  a->SetTrigger("Jump");
  rt.RunFrames(5, kFrame);
  EXPECT_EQ(a->currentState(), "Idle");
  c->AddState("Running", "walk");
  c->AddTransition("Idle", "Running").When("Run", true);
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Running");
  c->AddState("Air", "idle");
  c->AddTransition("", "Air").OnTrigger("Jump");
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Air");
}

TEST_F(AnimatorTest, RebindRestartsTheDefaultStateWithFreshParameters) {
  auto c = WalkController();
  c->bools["Walk"] = true;  // starts walking
  Animator* a = MakeAnimator(c);
  rt.RunFrames(31, kFrame);
  a->SetBool("Walk", false);
  rt.RunFrames(1, kFrame);
  a->SetTrigger("Anything");
  a->Rebind();
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_TRUE(a->GetBool("Walk"));
  EXPECT_FALSE(a->IsTriggerSet("Anything"));

  Animator* run = MakeAnimator(RunController(), "scenic");
  rt.RunSeconds(4.0f, kFrame);
  EXPECT_NEAR(X(run), 4, 0.05);
  run->Rebind();
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(X(run), kFrame, 1e-4);  // from the first frame again
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndResumesWhereItWas) {
  Animator* a = MakeAnimator(RunController());
  rt.RunFrames(60, kFrame);
  float x = X(a);
  a->SetEnabled(false);
  a->SetTrigger("Whatever");
  rt.RunSeconds(2.0f, kFrame);
  EXPECT_EQ(X(a), x);
  EXPECT_NEAR(a->stateTime(), 1.0f, 1e-4);
  // A frozen animator does not fight other writers of its transform.
  a->transform()->SetLocalPosition({-7, 0, 0});
  rt.RunFrames(3, kFrame);
  EXPECT_EQ(X(a), -7);
  a->SetEnabled(true);
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(X(a), x + kFrame, 1e-4);
}

TEST_F(AnimatorTest, DeactivatingTheObjectResetsTheStateMachine) {
  Animator* a = MakeAnimator(DoorController());
  a->SetTrigger("Dooropen");
  rt.RunFrames(5, kFrame);
  ASSERT_EQ(a->currentState(), "Opening");
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(a->currentState(), "Closed");
  EXPECT_EQ(a->stateTime(), 0.0f);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTweensAndNormalAnimatorsButNotUnscaledOnes) {
  Animator* normal = MakeAnimator(RunController(), "normal");
  Animator* unscaled = MakeAnimator(RunController(), "unscaled");
  unscaled->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  GameObject* slid = GameObject::Create("slid");
  Tween::MoveTo(slid, {.y = 10, .time = 2.0f});
  rt.RunSeconds(1.0f, kFrame);
  rt.SetTimeScale(0);
  float nx = X(normal), ux = X(unscaled), ty = slid->transform()->localPosition().y;
  rt.RunSeconds(1.0f, kFrame);
  EXPECT_EQ(X(normal), nx);
  EXPECT_EQ(slid->transform()->localPosition().y, ty);
  EXPECT_NEAR(X(unscaled), ux + 1.0f, 1e-3);
  rt.SetTimeScale(1);
  rt.RunSeconds(0.5f, kFrame);
  EXPECT_NEAR(X(normal), nx + 0.5f, 1e-3);
  EXPECT_NEAR(X(unscaled), ux + 1.5f, 1e-3);
}

TEST_F(AnimatorTest, AnimationEventsFireOncePerPass) {
  struct Case {
    bool loop;
    float event_time;
    float seconds;
    int expected;
  };
  const Case cases[] = {
      {true, 0.5f, 2.75f, 3},  // 0.5, 1.5, 2.5
      {true, 0.0f, 2.55f, 3},  // on entry, then at 1 and 2
      {false, 0.5f, 3.0f, 1},  // a clip that does not loop passes once
      {false, 1.0f, 3.0f, 1},  // an event at the very end
      {false, 0.0f, 3.0f, 1},  // an event at the very start
      {false, 1.5f, 3.0f, 0},  // past the clip's end: never reached
  };
  for (const Case& c : cases) {
    Runtime run;
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddClip("signal", 1, c.loop).Event(c.event_time, "StopSoundNow");
    ctrl->AddState("Show", "signal");
    GameObject* go = GameObject::Create("board");
    auto* first = go->AddComponent<Listener>();
    auto* second = go->AddComponent<Listener>();
    go->AddComponent<Animator>()->SetController(ctrl);
    run.RunSeconds(c.seconds, kFrame);
    EXPECT_EQ(first->stops, c.expected) << "loop=" << c.loop << " at " << c.event_time;
    EXPECT_EQ(second->stops, c.expected) << "every behaviour of the object receives it";
  }
}

TEST_F(AnimatorTest, EventsCarryTheirArgumentAndRestartWithTheState) {
  auto c = DoorController();
  c->clips[1].Event(0.0f, "Hit", 1).Event(0.5f, "Hit", 2);
  Animator* a = MakeAnimator(c);
  auto* l = a->gameObject()->AddComponent<Listener>();
  a->SetTrigger("Dooropen");
  rt.RunSeconds(0.75f, kFrame);
  EXPECT_EQ(l->hits, (std::vector<int>{1, 2}));
  a->SetTrigger("Doorclose");
  rt.RunFrames(1, kFrame);
  a->SetTrigger("Dooropen");
  rt.RunSeconds(2.0f, kFrame);
  EXPECT_EQ(l->hits, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(AnimatorTest, ScriptedStepGetsNormalisedTime) {
  auto c = std::make_shared<AnimatorController>();
  std::vector<float> seen;
  c->AddClip("fade", 2).script = [&seen](Animator&, float t) { seen.push_back(t); };
  c->AddState("Fade", "fade");
  MakeAnimator(c);
  rt.RunFrames(60, kFrame);
  ASSERT_EQ(seen.size(), 60u);
  EXPECT_NEAR(seen.back(), 0.5f, 1e-4);
  rt.RunSeconds(2.0f, kFrame);
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(AnimatorTest, MissingPiecesDoNothing) {
  auto c = DoorController();
  c->AddTransition("Closed", "Nowhere").OnTrigger("Go");
  Animator* a = MakeAnimator(c);  // no "Door" child
  Animator* bare = GameObject::Create("bare")->AddComponent<Animator>();
  a->SetTrigger("Go");
  bare->SetTrigger("Dooropen");
  rt.RunFrames(5, kFrame);
  EXPECT_EQ(a->currentState(), "Closed");
  EXPECT_EQ(bare->currentState(), "");
}

// Tracks keep their targets between frames: they follow renames, reparenting and destruction, a held
// pose is put back after something else moved the part, and a controller grown after binding is seen.
TEST_F(AnimatorTest, TracksFollowTheHierarchyAsItChanges) {
  auto c = DoorController();
  Animator* a = MakeAnimator(c, "train");
  GameObject* door = GameObject::Create("Door");
  door->transform()->SetParent(a->transform(), false);
  auto y = [](GameObject* g) { return g->transform()->localEulerAngles().y; };
  a->SetTrigger("Dooropen");
  rt.RunSeconds(1.5f, kFrame);
  ASSERT_EQ(a->currentState(), "Open");
  EXPECT_NEAR(y(door), 90, 1e-3);

  door->transform()->SetLocalEulerAngles({0, 10, 0});  // the held pose wins again next frame
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(door), 90, 1e-3);

  door->SetName("Hatch");  // no longer the track's target
  GameObject* other = GameObject::Create("Door");
  other->transform()->SetParent(a->transform(), false);
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(other), 90, 1e-3);
  door->transform()->SetLocalEulerAngles({0, 10, 0});
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(door), 10, 1e-3);

  other->transform()->SetParent(nullptr);  // moved away: the first door, named back, is the target
  door->SetName("Door");
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(door), 90, 1e-3);
  other->transform()->SetLocalEulerAngles({0, 5, 0});
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(other), 5, 1e-3);

  Destroy(door);  // a destroyed target is dropped at once; a new one takes its place
  GameObject* third = GameObject::Create("Door");
  third->transform()->SetParent(a->transform(), false);
  rt.RunFrames(1, kFrame);
  EXPECT_NEAR(y(third), 90, 1e-3);

  c->AddState("Shut", "closed");  // states and transitions added after the animator started
  c->AddTransition("Open", "Shut").OnTrigger("Shut");
  a->SetTrigger("Shut");
  rt.RunFrames(1, kFrame);
  EXPECT_EQ(a->currentState(), "Shut");
  EXPECT_NEAR(y(third), 0, 1e-3);
}

}  // namespace
