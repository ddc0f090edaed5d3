/*
 * Checks that scripted events reach the input state at the right time, first by stepping the
 * player by hand and then as a system inside a running Runtime. Advance feeds the events that are
 * due and BeginFrame turns them into the state of one frame. In the Runtime test a probe component
 * reads that state through the static Input facade, as game code does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptPlayer.h"

namespace platform {
namespace {

InputScript Script(const char* text) {
  auto r = InputScript::Parse(text);
  EXPECT_TRUE(r.ok) << r.error;
  return r.script;
}

TEST(InputScriptPlayer, FeedsEventsWhenTheirTimeIsReached) {
  InputSystem in;
  InputScriptPlayer player(Script("0.5 key down Space\n0.5 key up Space\n1 pointer down 10 20\n"), &in);
  EXPECT_EQ(player.Advance(0.49), 0);
  // Advance takes the time since the start and returns how many events it fed, so repeating the
  // same time feeds none.
  EXPECT_EQ(player.Advance(0.5), 2);
  EXPECT_EQ(player.Advance(0.5), 0) << "an event is fed once";
  EXPECT_FALSE(player.finished());
  EXPECT_EQ(player.Advance(5), 1);
  EXPECT_TRUE(player.finished());
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.GetMouseButtonDown(0)) << "only the key's own release waits for the next frame";
  // Down and up came at the same time but are spread over two snapshots; otherwise the press and
  // its release would fall into one frame.
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(in.GetMouseButton(0));
}

TEST(InputScriptPlayer, EventOnAFrameBoundaryLandsInThatFrame) {
  // 1.5 s is frame 90 at 60 frames a second; summing float frame times must not push it to 91.
  InputSystem in;
  InputScriptPlayer player(Script("1.5 key down Space"), &in);
  const float dt = 1.0f / 60.0f;
  double now = 0;  // the runtime sums float frame times in a double
  int pressed_frame = -1;
  for (int frame = 1; frame <= 120 && pressed_frame < 0; ++frame) {
    now += dt;
    player.Advance(now);
    in.BeginFrame();
    if (in.GetKeyDown(KeyCode::Space)) pressed_frame = frame;
  }
  EXPECT_EQ(pressed_frame, 90);
}

// Records, each Update, what the game code sees through the static facade.
class InputProbe : public Behaviour {
 public:
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) escape_downs.push_back(Runtime::Current().frameCount());
    if (Input::GetMouseButton(0)) last_pointer = Input::mousePosition();
    // Adds up the touches of each frame, so one finger held for ten frames counts ten.
    touches_seen += Input::touchCount();
  }
  std::vector<long long> escape_downs;
  Vector3 last_pointer;
  int touches_seen = 0;
};

TEST(InputScriptPlayer, DrivesTheRuntimeInputInUnscaledTimeWhilePaused) {
  Runtime rt;
  // With a null input system the player feeds the input of the runtime it is added to.
  InputScriptPlayer player(Script("0.5 key down Escape\n0.6 key up Escape\n"
                                  "0.7 touch began 0 100 200\n0.8 touch moved 0 120 260\n"),
                           nullptr);
  rt.AddSystem(&player);
  auto* probe = rt.CreateObject("probe")->AddComponent<InputProbe>();
  rt.SetTimeScale(0);  // a paused game still gets its scripted input
  rt.RunSeconds(1.0f);
  // The player is declared after the runtime and is destroyed before it, so it must be taken out
  // first.
  rt.RemoveSystem(&player);

  EXPECT_TRUE(player.finished());
  ASSERT_EQ(probe->escape_downs.size(), 1u) << "a down edge is seen in exactly one frame";
  // The touch also drives the pointer and button 0. It is never ended in the script, so both are
  // still held after the run.
  EXPECT_EQ(probe->last_pointer, Vector3(120, 260, 0));
  EXPECT_GT(probe->touches_seen, 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputFacade, NeutralWithoutARuntime) {
  // Holds only if the runtimes of earlier tests are gone, hence the ASSERT before the facade is
  // asked.
  ASSERT_EQ(Runtime::CurrentOrNull(), nullptr);
  EXPECT_EQ(Input::system(), nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace platform
