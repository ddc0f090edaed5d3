/*
 * Steps a real Runtime through time and checks when delayed calls, repeating calls and coroutines
 * fire. The fixture gives each test a fresh Runtime; the test schedules work on a Timer component,
 * moves the clock with RunSeconds or RunFrames, then reads what the Timer recorded. Calls go by
 * method name, so they reach a Timer method only through its method table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

class Timer : public Behaviour {
 public:
  // Invoke, SendMessage and StartCoroutine by name look methods up by these strings; a name that
  // isn't added here is refused, as "Nope" is below.
  static void RegisterMethods(MethodTable& t) {
    t.Add("Tick", &Timer::Tick);
    t.Add("Ping", &Timer::Ping);
    t.Add("Seq", &Timer::Seq);
  }
  void Tick() { ticks.push_back(Runtime::Current().time()); }
  void Ping() { ++pings; }
  Coroutine Seq() {
    steps.push_back("a");
    co_await WaitForSeconds{1.0f};
    steps.push_back("b");
    co_await NextFrame{};
    steps.push_back("c");
  }
  std::vector<double> ticks;
  std::vector<std::string> steps;
  int pings = 0;
};

class TimingTest : public ::testing::Test {
 protected:
  Timer* MakeTimer() { return GameObject::Create("timer")->AddComponent<Timer>(); }
  Runtime rt;
};

TEST_F(TimingTest, RepeatingCallWithZeroDelayFiresInTheFirstFrameThenEveryPeriod) {
  Timer* t = MakeTimer();
  t->InvokeRepeating("Tick", 0, 1);
  rt.RunSeconds(3.05f);
  // The calls land at about 0.017, 1.017, 2.017 and 3.017 s. The fourth just fits into 3.05 s, and
  // a fifth would need about 4.017 s.
  ASSERT_EQ(t->ticks.size(), 4u);
  EXPECT_NEAR(t->ticks[0], 1 / 60.0, 1e-6);
  EXPECT_NEAR(t->ticks[3] - t->ticks[0], 3.0, 0.02);
}

TEST_F(TimingTest, CancelRemovesEveryPendingCallOfThatName) {
  Timer* t = MakeTimer();
  t->Invoke("Ping", 0.5f);
  t->Invoke("Ping", 0.7f);  // independent, not merged
  t->Invoke("Tick", 0.5f);
  rt.RunSeconds(0.6f);
  EXPECT_EQ(t->pings, 1);
  t->Invoke("Ping", 0.1f);
  t->CancelInvoke("Ping");
  // Two Pings are pending at the cancel, the old one due at 0.7 s and the new one due 0.1 s after
  // 0.6 s. Running on for a second shows that both are gone.
  rt.RunSeconds(1.0f);
  EXPECT_EQ(t->pings, 1);
  EXPECT_EQ(t->ticks.size(), 1u);
}

TEST_F(TimingTest, DelayedCallsAndSequencesHoldAtTimeScaleZero) {
  Timer* t = MakeTimer();
  t->Invoke("Ping", 0.5f);
  t->StartCoroutine(t->Seq());
  EXPECT_EQ(t->steps, (std::vector<std::string>{"a"}));  // runs to its first wait at once
  rt.SetTimeScale(0);
  rt.RunSeconds(5.0f);
  EXPECT_EQ(t->pings, 0);
  EXPECT_EQ(t->steps.size(), 1u);
  rt.SetTimeScale(1);
  rt.RunSeconds(1.1f);
  EXPECT_EQ(t->pings, 1);
  EXPECT_EQ(t->steps, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimingTest, DelayedCallsFireOnInactiveObjectsButSequencesStop) {
  Timer* t = MakeTimer();
  t->Invoke("Ping", 0.2f);
  t->StartCoroutine(t->Seq());
  t->gameObject()->SetActive(false);
  rt.RunSeconds(2.0f);
  EXPECT_EQ(t->pings, 1);
  EXPECT_EQ(t->steps.size(), 1u);
}

TEST_F(TimingTest, CallsAndSequencesDieWithTheirObject) {
  Timer* t = MakeTimer();
  Ref<Timer> ref(t);
  t->Invoke("Ping", 0.5f);
  t->StartCoroutine(t->Seq());
  Destroy(t->gameObject());
  rt.RunSeconds(2.0f);
  EXPECT_FALSE(ref);  // and nothing touched the freed component on the way
}

TEST_F(TimingTest, SequenceByNameAndUnknownNamesAreHarmless) {
  Timer* t = MakeTimer();
  EXPECT_TRUE(t->StartCoroutine(std::string("Seq")));
  EXPECT_FALSE(t->CallMethod("Nope"));
  t->Invoke("Nope", 0.1f);  // logged, never fires
  rt.RunSeconds(1.2f);
  EXPECT_EQ(t->steps.size(), 3u);
}

TEST_F(TimingTest, WaitUntilIgnoresTimeScaleAndHostMessagesReachNamedMethods) {
  Timer* t = MakeTimer();
  bool flag = false;
  struct Waiter : Behaviour {
    bool* flag;
    bool done = false;
    Coroutine Run() {
      co_await WaitUntil{[this] { return *flag; }};
      done = true;
    }
  };
  auto* w = t->gameObject()->AddComponent<Waiter>();
  // Set before the start: the wait condition reads through this pointer, which has no initial
  // value, and a coroutine runs to its first wait at once.
  w->flag = &flag;
  w->StartCoroutine(w->Run());
  rt.SetTimeScale(0);
  rt.RunFrames(3);
  EXPECT_FALSE(w->done);
  flag = true;
  rt.RunFrames(1);
  EXPECT_TRUE(w->done);
  EXPECT_TRUE(t->gameObject()->SendMessage("Ping"));
  EXPECT_EQ(t->pings, 1);
}

}  // namespace
