#pragma once
// Interim stand-in for the platform's animators and tweens. Removed when the animation module is on main.
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

class Animator : public Behaviour {
 public:
  void SetTrigger(const std::string& name) { triggers_.push_back(name); }
  void SetBool(const std::string& name, bool) { triggers_.push_back(name); }
  // Triggers fired so far, oldest first.
  const std::vector<std::string>& firedTriggers() const { return triggers_; }

 private:
  std::vector<std::string> triggers_;
};

// Linear world-x move of a transform in scaled time.
class Tweens : public System {
 public:
  void MoveX(Transform* t, float x, float seconds);
  void Cancel(Transform* t);
  void OnPostUpdate() override;

 private:
  struct Move {
    Ref<Transform> target;
    float from, to, seconds, elapsed;
  };
  std::vector<Move> moves_;
};

struct Tween {
  static void MoveX(Transform* t, float x, float seconds) { Runtime::Current().Service<Tweens>().MoveX(t, x, seconds); }
};

}  // namespace platform
