#pragma once
// Scripted input for the headless runner and for tests: one event a line, "SECONDS EVENT ARGS",
// for example
//   1.5 key down Space
//   2   pointer down 640 360
//   2.3 scroll 0 1
//   3   touch began 0 100 200      # finger id, x, y
//   4   click PlayButton           # down and up on the centre of a control found by name
//   5   press Lever                # held until the next "release"
//   6   release
//   7   drag Knob 0 120 0.5        # from the control's centre by DX, DY pixels over DURATION seconds
//   8   touch 1 drag Knob 0 120 0.5  # the same with finger ID (also touch ID click/press/release)
// SECONDS is unscaled run time since start and never decreases from line to line; positions are
// screen pixels, origin bottom-left; "#" starts a comment; blank lines are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace platform {

enum class InputScriptAction {
  KeyDown,
  KeyUp,
  PointerDown,
  PointerMove,
  PointerUp,
  Scroll,
  TouchBegan,
  TouchMoved,
  TouchEnded,
  TouchCancelled,
  // Aimed at a control by name, resolved on screen when the event is played.
  Click,
  Press,
  Release,
  Drag,
};

// One scripted event. Which fields are meaningful depends on the action's syntax.
struct InputScriptEvent {
  double time = 0;
  InputScriptAction action = InputScriptAction::PointerMove;
  int line = 0;  // in the script text, for messages
  KeyCode key = KeyCode::None;
  Vector2 position;    // X Y
  Vector2 delta;       // DX DY: scroll amount, or an offset from a target
  int finger_id = 0;   // ID
  bool by_touch = false;  // Click/Press/Release/Drag: finger `finger_id` instead of the pointer
  std::string target;  // NAME: a scene object the event aims at
  float duration = 0;  // DURATION, seconds
};

struct InputScriptResult;

class InputScript {
 public:
  // Stops at the first malformed line, naming it and what was expected there.
  static InputScriptResult Parse(std::string_view text);
  static InputScriptResult Load(const std::string& path);

  const std::vector<InputScriptEvent>& events() const { return events_; }
  bool empty() const { return events_.empty(); }

 private:
  std::vector<InputScriptEvent> events_;
};

struct InputScriptResult {
  bool ok = false;
  InputScript script;
  int error_line = 0;  // 0 when the text could not be read at all
  std::string error;   // e.g. "input line 4: expected 'pointer down X Y' (missing Y)"
};

}  // namespace platform
