/*
 * Plays input scripts that aim at controls by name and checks the mouse and touch state they
 * produce frame by frame. A script is parsed, the player looks names up through a
 * ScreenTargetResolver with fixed positions, and Frame advances the player and then takes the
 * input snapshot that the checks read. Times in the scripts are multiples of the 0.1 s frame, so
 * each step can be tied to a frame number.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/input/InputScriptPlayer.h"

namespace platform {
namespace {

// Controls at fixed centres; one can be taken off screen.
class FixedTargets : public ScreenTargetResolver {
 public:
  // Returns a 10 by 10 box around the stored centre, or nothing for an unknown name, which the
  // player reports as not on screen.
  std::optional<ScreenTarget> Find(std::string_view name) override {
    auto it = at.find(std::string(name));
    if (it == at.end()) return std::nullopt;
    return ScreenTarget{
        it->first, "canvas", "overlay", {it->second.x - 5, it->second.y - 5, 10, 10}, it->second};
  }
  std::vector<ScreenTarget> List() override { return {}; }
  std::map<std::string, Vector2> at{{"Play", {100, 50}}, {"Knob", {300, 200}}, {"Horn", {500, 400}}};
};

InputScript Script(const char* text) {
  auto r = InputScript::Parse(text);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so cannot
  // be used in a function that returns one.
  EXPECT_TRUE(r.ok) << r.error;
  return r.script;
}

constexpr double kFrame = 0.1;

// One frame of the player, then the snapshot it produced.
void Frame(InputScriptPlayer& p, InputSystem& in, int n) {
  // n is the frame's number counted from the start, not a number of frames to run: Advance takes
  // the total time so far. It must come before BeginFrame, or the events would show up one frame
  // late.
  p.Advance(n * kFrame);
  in.BeginFrame();
}

TEST(InputScriptAimed, ClickPressesAndReleasesOnTheCentreOnConsecutiveFrames) {
  InputSystem in;
  FixedTargets targets;
  InputScriptPlayer p(Script("0.1 click Play\n0.3 press Horn\n0.6 release\n"), &in, &targets);
  Frame(p, in, 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vector3(100, 50, 0));
  Frame(p, in, 2);
  // No script line is due at 0.2 s; the player itself supplies the second half of the click from
  // frame 1.
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  Frame(p, in, 3);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vector3(500, 400, 0));
  for (int f = 4; f < 6; ++f) {
    Frame(p, in, f);
    EXPECT_TRUE(in.GetMouseButton(0)) << "a press is held until its release, frame " << f;
  }
  Frame(p, in, 6);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(p.finished());
  EXPECT_FALSE(p.failed());
}

TEST(InputScriptAimed, DragMovesOnceAFrameThenLifts) {
  InputSystem in;
  FixedTargets targets;
  // 0.4 s at 0.1 s a frame: four moves of 10 px, then the lift on the frame after the last.
  InputScriptPlayer p(Script("0.1 drag Knob 40 -20 0.4\n"), &in, &targets);
  Frame(p, in, 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vector3(300, 200, 0));
  for (int f = 2; f <= 5; ++f) {
    Frame(p, in, f);
    SCOPED_TRACE(f);
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    // 40 px across and -20 px down over four frames make (10, -5) a frame.
    EXPECT_NEAR(in.mouseDelta().x, 10, 1e-3f);
    EXPECT_NEAR(in.mouseDelta().y, -5, 1e-3f);
  }
  EXPECT_FALSE(p.finished()) << "the drag still has to lift";
  // Frame 5 already reached the end point at (300 + 40, 200 - 20), so this frame lifts without
  // moving.
  Frame(p, in, 6);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), Vector3(340, 180, 0));
  EXPECT_TRUE(p.finished());
}

TEST(InputScriptAimed, ReleaseEndsADragWhereItIs) {
  InputSystem in;
  FixedTargets targets;
  InputScriptPlayer p(Script("0.1 drag Knob 100 0 1\n0.3 release\n0.4 click Play\n"), &in, &targets);
  for (int f = 1; f <= 3; ++f) Frame(p, in, f);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // The drag covers 100 px in 1 s. It began at 0.1 s and is cut off at 0.3 s, so it has gone 20
  // px, from 300 to 320.
  EXPECT_EQ(in.mousePosition(), Vector3(320, 200, 0));
  Frame(p, in, 4);
  EXPECT_TRUE(in.GetMouseButtonDown(0)) << "the pointer is free again";
  EXPECT_FALSE(p.failed()) << p.error();
}

TEST(InputScriptAimed, FingersPressAndDragTogether) {
  InputSystem in;
  FixedTargets targets;
  InputScriptPlayer p(Script("0.1 touch 0 press Horn\n"
                             "0.1 touch 1 drag Knob 0 30 0.3\n"
                             "0.5 touch 0 release\n"),
                      &in, &targets);
  Frame(p, in, 1);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(0).position, Vector2(500, 400));
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
  for (int f = 2; f <= 4; ++f) {
    Frame(p, in, f);
    SCOPED_TRACE(f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_NEAR(in.GetTouch(1).deltaPosition.y, 10, 1e-3f);
  }
  // Finger 1 makes its three moves in frames 2 to 4 and lifts here, in the same frame as the
  // scripted release of finger 0. Ended touches still count in the snapshot that reports them.
  Frame(p, in, 5);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(1).position, Vector2(300, 230));
}

TEST(InputScriptAimed, AProblemStopsTheScriptAtItsLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"0.1 click Play\n\n0.2 click Gone\n0.3 click Play\n", "input line 3: not on screen: Gone"},
      {"0.1 touch 2 drag Lost 0 10 1\n", "input line 1: not on screen: Lost"},
      {"0.1 press Play\n0.2 release\n0.3 release\n",
       "input line 3: release with nothing held by the pointer"},
      {"0.1 touch 1 press Play\n0.2 touch 0 release\n", "input line 2: release with nothing held by touch 0"},
      {"0.1 press Play\n0.2 click Horn\n", "input line 2: the pointer is still held; release it first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    InputSystem in;
    FixedTargets targets;
    InputScriptPlayer p(Script(c.script), &in, &targets);
    // Ten frames reach 1 s, past the last time in each script, so an unfinished player has stopped
    // at the error and not merely run out of time.
    for (int f = 1; f <= 10; ++f) Frame(p, in, f);
    EXPECT_TRUE(p.failed());
    EXPECT_EQ(p.error(), c.error);
    EXPECT_FALSE(p.finished()) << "nothing after the failing line is played";
  }
  // Without a resolver no name is on screen.
  InputSystem in;
  InputScriptPlayer p(Script("0 click Play"), &in);
  p.Advance(0);
  EXPECT_EQ(p.error(), "input line 1: not on screen: Play");
}

}  // namespace
}  // namespace platform
