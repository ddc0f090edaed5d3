/*
 * Checks the frame contract of the input system by pushing raw events and reading state back after
 * BeginFrame. A pushed event changes nothing until the next BeginFrame, which turns queued events
 * into key edges, pointer positions, deltas and touch phases that last for that frame. When one
 * key, button or finger gets several transitions at once, they are spread over successive frames
 * so that none goes unseen. Mouse and touch also mirror each other: the first finger down drives
 * button 0, and a mouse press shows up as a touch. The screen-space test stands apart and needs no
 * input system.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScreenSpace.h"

namespace platform {
namespace {

// Bundles the three queries for one key or button, so that a single comparison also catches an
// edge that is set when it should not be.
struct KeyEdges {
  bool down, held, up;
  bool operator==(const KeyEdges&) const = default;
};

// The braces fill KeyEdges by position. All three fields are bool, so a swapped order would still
// compile and quietly mix up the edges.
KeyEdges Edges(const InputSystem& in, KeyCode k) { return {in.GetKeyDown(k), in.GetKey(k), in.GetKeyUp(k)}; }
KeyEdges Button0(const InputSystem& in) {
  return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0)};
}

// These are the four states a key passes through. The press frame already counts as held, while
// the release frame no longer does, so code reading only GetKey sees the key up at once.
constexpr KeyEdges kIdle{false, false, false};
constexpr KeyEdges kPressed{true, true, false};
constexpr KeyEdges kHeld{false, true, false};
constexpr KeyEdges kReleased{false, false, true};

TEST(InputKeys, EdgesLastOneFrameAndHoldPersists) {
  InputSystem in;
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kIdle);
  in.PushKeyDown(KeyCode::Space);
  EXPECT_EQ(Edges(in, KeyCode::Space), kIdle) << "events take effect at the next frame";
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kPressed);
  EXPECT_EQ(Edges(in, KeyCode::Escape), kIdle);
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kHeld);
  // The repeated down must not raise a second down edge; if it did, the next check would read
  // kPressed instead of kHeld.
  in.PushKeyDown(KeyCode::Space);  // auto-repeat while held
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kHeld);
  in.PushKeyUp(KeyCode::Space);
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kReleased);
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kIdle);
  in.PushKeyUp(KeyCode::Space);  // release of a key that is not down
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::Space), kIdle);
}

// The three LeftControl events need three frames: down, up, down. A is queued last but has no
// earlier event of its own to wait for, so it goes down in the first frame and is merely held in
// the second.
TEST(InputKeys, PressAndReleaseInOneFrameAreSeenOnConsecutiveFrames) {
  InputSystem in;
  in.PushKeyDown(KeyCode::LeftControl);
  in.PushKeyUp(KeyCode::LeftControl);
  in.PushKeyDown(KeyCode::LeftControl);
  in.PushKeyDown(KeyCode::A);  // another key is not held back
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::LeftControl), kPressed);
  EXPECT_EQ(Edges(in, KeyCode::A), kPressed);
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::LeftControl), kReleased);
  EXPECT_EQ(Edges(in, KeyCode::A), kHeld);
  in.BeginFrame();
  EXPECT_EQ(Edges(in, KeyCode::LeftControl), kPressed);
}

// Bad codes have to be tolerated on both sides: None and 9999 are pushed as well as read, -3 is
// only read, and each must give false rather than index outside the key state.
TEST(InputKeys, InvalidCodesReadFalse) {
  InputSystem in;
  in.PushKeyDown(KeyCode::None);
  in.PushKeyDown(static_cast<KeyCode>(9999));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::None));
  EXPECT_FALSE(in.GetKey(static_cast<KeyCode>(9999)));
  EXPECT_FALSE(in.GetKey(static_cast<KeyCode>(-3)));
}

TEST(InputPointer, ButtonEdgesPositionAndAxes) {
  InputSystem in;
  // Sets a starting point in a frame of its own, so the press at x 110 gives a movement of 10. The
  // axis reports a tenth of the pixel delta, hence 1.0.
  in.PushPointerMove({100, 100});
  in.BeginFrame();
  in.PushPointerDown({110, 100});
  in.BeginFrame();
  EXPECT_EQ(Button0(in), kPressed);
  EXPECT_EQ(in.mousePosition(), Vector3(110, 100, 0));
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 1.0f);
  // The delta runs from last frame's position to the final one: x 110 to 130 is 20, y 100 to 150
  // is 50. The point in between leaves no trace, and the axes read 2.0 and 5.0.
  in.PushPointerMove({120, 130});
  in.PushPointerMove({130, 150});
  // Scroll steps within a frame are summed, 1 + 2 = 3, and the wheel axis again gives a tenth of
  // that.
  in.PushScroll({0, 1});
  in.PushScroll({0, 2});
  in.BeginFrame();
  EXPECT_EQ(Button0(in), kHeld);
  EXPECT_EQ(in.mouseDelta(), Vector2(20, 50));
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), 5.0f);
  EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 3));
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
  // The release comes at the position already known, so the delta drops to zero, and the scroll
  // amount must not carry over from the frame before.
  in.PushPointerUp({130, 150});
  in.BeginFrame();
  EXPECT_EQ(Button0(in), kReleased);
  EXPECT_EQ(in.mouseDelta(), Vector2(0, 0));
  EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 0));
  EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(in.GetMouseButton(7));
}

// Pointer events keep their order across the split. The release is put off to the second frame,
// and the move behind it has to wait too, or the press would be reported at (50, 60) instead of
// where it landed.
TEST(InputPointer, ClickWithinOneFrameIsNotLost) {
  InputSystem in;
  in.PushPointerDown({10, 10});
  in.PushPointerUp({10, 10});
  in.PushPointerMove({50, 60});  // after the release, so it waits with it
  in.BeginFrame();
  EXPECT_EQ(Button0(in), kPressed);
  EXPECT_EQ(in.mousePosition(), Vector3(10, 10, 0));
  in.BeginFrame();
  EXPECT_EQ(Button0(in), kReleased);
  EXPECT_EQ(in.mousePosition(), Vector3(50, 60, 0));
}

// googletest builds a new fixture for each test, so no touch or setting leaks from one to the
// next. T takes an index into the current touches, not a finger id.
class InputTouch : public ::testing::Test {
 protected:
  void Frame() { in.BeginFrame(); }
  Touch T(int i) const { return in.GetTouch(i); }
  InputSystem in;
};

TEST_F(InputTouch, PhasesThroughFrames) {
  in.PushTouch(TouchPhase::Began, 3, {100, 200});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).fingerId, 3);
  EXPECT_EQ(T(0).phase, TouchPhase::Began);
  EXPECT_EQ(T(0).position, Vector2(100, 200));
  // A landing has no earlier position to measure from, so its delta is zero.
  EXPECT_EQ(T(0).deltaPosition, Vector2(0, 0));

  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Stationary);

  // The delta is taken from the position of the last frame, (100, 200), to the final (110, 260),
  // which gives (10, 60).
  in.PushTouch(TouchPhase::Moved, 3, {100, 230});
  in.PushTouch(TouchPhase::Moved, 3, {110, 260});  // moves within a frame add up
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Moved);
  EXPECT_EQ(T(0).position, Vector2(110, 260));
  EXPECT_EQ(T(0).deltaPosition, Vector2(10, 60));

  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(T(0).deltaPosition, Vector2(0, 0));

  // The lift may carry a last movement of its own: y 260 to 270 shows up as a delta of 10 in the
  // Ended frame. The touch still counts in that frame and is gone in the next.
  in.PushTouch(TouchPhase::Ended, 3, {110, 270});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).phase, TouchPhase::Ended);
  EXPECT_EQ(T(0).deltaPosition, Vector2(0, 10));

  Frame();
  EXPECT_EQ(in.touchCount(), 0);
  in.PushTouch(TouchPhase::Moved, 3, {0, 0});  // a finger that is not down
  in.PushTouch(TouchPhase::Ended, 3, {0, 0});
  Frame();
  EXPECT_EQ(in.touchCount(), 0);
}

// Once finger 0 is removed, finger 1 slides from index 1 to index 0. An index is thus valid for
// one frame only; following a finger over time needs its fingerId.
TEST_F(InputTouch, CancelledIsItsOwnPhaseAndIsRemovedAfterOneFrame) {
  in.PushTouch(TouchPhase::Began, 0, {1, 1});
  in.PushTouch(TouchPhase::Began, 1, {2, 2});
  Frame();
  in.PushTouch(TouchPhase::Canceled, 0, {1, 1});
  Frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(T(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(T(1).phase, TouchPhase::Stationary);
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).fingerId, 1);
}

TEST_F(InputTouch, EachTransitionGetsItsOwnFrame) {
  // Began, moved and ended all arriving in one frame: the landing point, the move and the end are
  // each visible for a frame.
  in.PushTouch(TouchPhase::Began, 0, {10, 10});
  // Five events take four frames. The two moves merge into one delta of 20, the lift adds 5 in y,
  // and the second landing of the same finger waits until its Ended frame has been shown.
  in.PushTouch(TouchPhase::Moved, 0, {20, 10});
  in.PushTouch(TouchPhase::Moved, 0, {30, 10});
  in.PushTouch(TouchPhase::Ended, 0, {30, 15});
  in.PushTouch(TouchPhase::Began, 0, {70, 70});  // the same finger lands again
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Began);
  EXPECT_EQ(T(0).position, Vector2(10, 10));
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Moved);
  EXPECT_EQ(T(0).deltaPosition, Vector2(20, 0));
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Ended);
  EXPECT_EQ(T(0).deltaPosition, Vector2(0, 5));
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).phase, TouchPhase::Began);
  EXPECT_EQ(T(0).position, Vector2(70, 70));
}

// The list is ordered by landing time and not by finger id, so ids 5, 2, 0 stay in that order even
// when a later finger is the one that moves.
TEST_F(InputTouch, TouchesKeepTheOrderTheyBeganIn) {
  in.PushTouch(TouchPhase::Began, 5, {1, 1});
  in.PushTouch(TouchPhase::Began, 2, {2, 2});
  Frame();
  in.PushTouch(TouchPhase::Moved, 2, {3, 3});
  in.PushTouch(TouchPhase::Began, 0, {4, 4});
  Frame();
  ASSERT_EQ(in.touchCount(), 3);
  EXPECT_EQ(T(0).fingerId, 5);
  EXPECT_EQ(T(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(T(1).fingerId, 2);
  EXPECT_EQ(T(1).phase, TouchPhase::Moved);
  EXPECT_EQ(T(2).fingerId, 0);
  EXPECT_EQ(T(2).phase, TouchPhase::Began);
  // An index past either end yields a touch with fingerId -1, so callers can test for it.
  EXPECT_EQ(in.GetTouch(3).fingerId, -1);
  EXPECT_EQ(in.GetTouch(-1).fingerId, -1);
}

// The second landing is dropped for good. Its later move finds no touch to update and must not
// create one.
TEST_F(InputTouch, SecondFingerIsIgnoredWithoutMultiTouch) {
  in.SetMultiTouchEnabled(false);
  in.PushTouch(TouchPhase::Began, 0, {1, 1});
  in.PushTouch(TouchPhase::Began, 1, {2, 2});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  in.PushTouch(TouchPhase::Moved, 1, {5, 5});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).fingerId, 0);
  EXPECT_EQ(T(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTouch, PointerMirrorsThePrimaryTouch) {
  in.PushTouch(TouchPhase::Began, 4, {300, 400});
  Frame();
  EXPECT_EQ(Button0(in), kPressed);
  EXPECT_EQ(in.mousePosition(), Vector3(300, 400, 0));
  EXPECT_EQ(in.mouseDelta(), Vector2(0, 0)) << "landing is a jump, not a movement";

  // Finger 4 moves from y 400 to 450, so the axis reads 5.0. Finger 7 is tracked as a touch but
  // leaves the pointer alone.
  in.PushTouch(TouchPhase::Began, 7, {900, 100});  // a second finger does not take the pointer
  in.PushTouch(TouchPhase::Moved, 4, {320, 450});
  Frame();
  EXPECT_EQ(Button0(in), kHeld);
  EXPECT_EQ(in.mousePosition(), Vector3(320, 450, 0));
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), 5.0f);

  in.PushTouch(TouchPhase::Moved, 7, {950, 100});
  Frame();
  EXPECT_EQ(in.mousePosition(), Vector3(320, 450, 0));
  EXPECT_EQ(in.mouseDelta(), Vector2(0, 0));

  in.PushTouch(TouchPhase::Ended, 4, {330, 450});
  Frame();
  EXPECT_EQ(Button0(in), kReleased);
  EXPECT_EQ(in.mousePosition(), Vector3(330, 450, 0));

  Frame();  // finger 7 is still down but never became the primary
  EXPECT_EQ(Button0(in), kIdle);
  // The pointer has been free since finger 4 lifted, so a new landing can claim it, even in the
  // frame in which finger 7 goes up.
  in.PushTouch(TouchPhase::Ended, 7, {950, 100});
  in.PushTouch(TouchPhase::Began, 8, {10, 20});
  Frame();
  EXPECT_EQ(Button0(in), kPressed);
  EXPECT_EQ(in.mousePosition(), Vector3(10, 20, 0));
}

TEST_F(InputTouch, CancelledPrimaryReleasesThePointer) {
  in.PushTouch(TouchPhase::Began, 0, {5, 5});
  Frame();
  in.PushTouch(TouchPhase::Canceled, 0, {5, 5});
  Frame();
  EXPECT_EQ(Button0(in), kReleased);
}

TEST_F(InputTouch, TapWithinOneFramePressesAndReleasesThePointer) {
  in.PushTouch(TouchPhase::Began, 0, {5, 5});
  in.PushTouch(TouchPhase::Ended, 0, {5, 5});
  // Only events of the same finger hold each other back. Both fingers therefore land in the first
  // frame and lift in the second, so four events need two frames.
  in.PushTouch(TouchPhase::Began, 1, {8, 8});
  in.PushTouch(TouchPhase::Ended, 1, {8, 8});
  Frame();
  EXPECT_EQ(Button0(in), kPressed);
  Frame();
  EXPECT_EQ(Button0(in), kReleased);
  EXPECT_EQ(T(0).phase, TouchPhase::Ended);
  EXPECT_EQ(T(1).phase, TouchPhase::Ended);
  // Finger 1 landed while finger 0 was the primary, so it never held the pointer.
  Frame();
  EXPECT_EQ(Button0(in), kIdle);
}

// Whichever source pressed first owns the pointer until it lets go. The mouse owns it in the first
// half, a finger in the second.
TEST_F(InputTouch, MouseAndTouchDoNotFightOverThePointer) {
  in.PushPointerDown({50, 50});
  in.PushTouch(TouchPhase::Began, 0, {500, 500});
  Frame();
  EXPECT_EQ(Button0(in), kPressed);
  EXPECT_EQ(in.mousePosition(), Vector3(50, 50, 0));
  in.PushTouch(TouchPhase::Ended, 0, {500, 500});
  Frame();
  EXPECT_EQ(Button0(in), kHeld) << "the touch must not release the mouse's button";

  in.PushPointerUp({50, 50});
  Frame();
  in.PushTouch(TouchPhase::Began, 1, {600, 600});
  Frame();
  // With finger 1 holding the pointer, a mouse release and move must neither lift the button nor
  // shift the position from (600, 600).
  in.PushPointerUp({70, 70});
  in.PushPointerMove({80, 80});
  Frame();
  EXPECT_EQ(Button0(in), kHeld);
  EXPECT_EQ(in.mousePosition(), Vector3(600, 600, 0));
}

TEST_F(InputTouch, MousePressAndDragReadAsOneTouch) {
  const int id = InputSystem::kMouseTouchId;
  in.PushPointerMove({40, 40});  // hovering is no touch
  Frame();
  EXPECT_EQ(in.touchCount(), 0);
  in.PushPointerDown({50, 60});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).fingerId, id);
  EXPECT_EQ(T(0).phase, TouchPhase::Began);
  EXPECT_EQ(T(0).position, Vector2(50, 60));
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Stationary);
  // Measured from the press at (50, 60), the two moves add up to a delta of (10, 30), just as for
  // a real finger.
  in.PushPointerMove({55, 70});
  in.PushPointerMove({60, 90});
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Moved);
  EXPECT_EQ(T(0).position, Vector2(60, 90));
  EXPECT_EQ(T(0).deltaPosition, Vector2(10, 30));
  in.PushPointerUp({61, 91});
  Frame();
  EXPECT_EQ(T(0).phase, TouchPhase::Ended);
  EXPECT_EQ(T(0).position, Vector2(61, 91));
  Frame();
  EXPECT_EQ(in.touchCount(), 0);

  // Only the primary button stands for a finger, and a real finger holding the pointer is not doubled.
  in.PushPointerDown({5, 5}, 1);
  Frame();
  EXPECT_EQ(in.touchCount(), 0);
  in.PushPointerUp({5, 5}, 1);
  // Finger 2 now presses the pointer. If that were turned back into a mouse touch, the count would
  // be 2 instead of 1.
  in.PushTouch(TouchPhase::Began, 2, {300, 300});
  Frame();
  in.PushTouch(TouchPhase::Moved, 2, {310, 300});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(T(0).fingerId, 2);
}

TEST(InputScreenSpace, FlipsTopLeftRowsToBottomLeft) {
  // Rows are counted from 0, so the flip is height - 1 - y: row 0 of 720 becomes 719 and row 100
  // becomes 619. Applying it twice gives back the input, and x is left as it is.
  EXPECT_EQ(FlipScreenY(0, 720), 719.0f);
  EXPECT_EQ(FlipScreenY(719, 720), 0.0f);
  EXPECT_EQ(FlipScreenY(FlipScreenY(123.5f, 720), 720), 123.5f);
  EXPECT_EQ(FromTopLeftOrigin({640, 100}, 720), Vector2(640, 619));
}

}  // namespace
}  // namespace platform
