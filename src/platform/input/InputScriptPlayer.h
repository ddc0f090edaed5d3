#pragma once
// Plays an input script into an InputSystem as run time passes.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScreenTargets.h"

namespace platform {

class InputScriptPlayer : public System {
 public:
  // Without a target the events go to the current runtime's InputSystem. Events aimed at a control by
  // name need a resolver; without one every name is off screen.
  explicit InputScriptPlayer(InputScript script, InputSystem* target = nullptr,
                             ScreenTargetResolver* resolver = nullptr);
  void SetResolver(ScreenTargetResolver* resolver) { resolver_ = resolver; }

  // One frame: moves the drags in progress one step, then feeds, in order, every event not fed yet
  // whose time is at most `seconds` (time since start). Returns how many events were fed. After a
  // failure nothing more is fed.
  int Advance(double seconds);
  // Every event fed and no drag still moving (a press not released yet stays held); false after a
  // failure.
  bool finished() const;
  // Index of the next event to feed.
  std::size_t next() const { return next_; }

  // A named control that was not on screen (or a release with nothing held) stops the script.
  bool failed() const { return !error_.empty(); }
  // e.g. "input line 3: not on screen: PlayButton"
  const std::string& error() const { return error_; }
  int errorLine() const { return error_line_; }

  // Registered with the runtime, the player runs just before the input system takes its snapshot and
  // follows unscaled time, so a paused game still receives its scripted input.
  void OnFrameBegin() override { Advance(Runtime::Current().unscaledTime()); }
  int SystemOrder() const override { return InputSystem::kSystemOrder - 1; }

 private:
  // A pointer or finger held by a press or a drag.
  struct Gesture {
    bool touch = false;
    int finger = 0;
    Vector2 from, to, at;
    double start = 0;
    float duration = 0;
    bool dragging = false;
    bool releasing = false;  // the drag reached its end: lift next frame
  };

  static void Feed(const InputScriptEvent& e, InputSystem& into);
  // False when the script has to stop.
  bool FeedAimed(const InputScriptEvent& e, double seconds, InputSystem& into);
  void StepGestures(double seconds, InputSystem& into);
  void Down(const Gesture& g, Vector2 p, InputSystem& into);
  void Move(const Gesture& g, Vector2 p, InputSystem& into);
  void Up(const Gesture& g, Vector2 p, InputSystem& into);
  Gesture* Held(bool touch, int finger);
  void Fail(const InputScriptEvent& e, const std::string& what);

  InputScript script_;
  InputSystem* target_;
  ScreenTargetResolver* resolver_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;
  std::string error_;
  int error_line_ = 0;
};

}  // namespace platform
