#pragma once
// Plays an input script into an InputSystem as run time passes.
#include <cstddef>

#include "platform/core/Runtime.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

namespace platform {

class InputScriptPlayer : public System {
 public:
  // Without a target the events go to the current runtime's InputSystem.
  explicit InputScriptPlayer(InputScript script, InputSystem* target = nullptr);

  // Feeds, in order, every event not fed yet whose time is at most `seconds` (time since start).
  // Returns how many were fed.
  int Advance(double seconds);
  bool finished() const { return next_ >= script_.events().size(); }
  // Index of the next event to feed.
  std::size_t next() const { return next_; }

  // Registered with the runtime, the player runs just before the input system takes its snapshot and
  // follows unscaled time, so a paused game still receives its scripted input.
  void OnFrameBegin() override { Advance(Runtime::Current().unscaledTime()); }
  int SystemOrder() const override { return InputSystem::kSystemOrder - 1; }

 private:
  static void Feed(const InputScriptEvent& e, InputSystem& into);

  InputScript script_;
  InputSystem* target_;
  std::size_t next_ = 0;
};

}  // namespace platform
