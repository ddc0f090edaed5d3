#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"

namespace platform {

// Plays an AnimatorController on its object: one current state at a time, switched by triggers, bools
// and exit times. Disabling the component freezes the pose where it is (the state resumes when
// enabled again); deactivating the object resets the state machine to the default state with its
// parameters at their initial values, as a rebind does.
class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };  // Normal follows the time scale and holds at 0

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Restarts from the first frame of the default state, with triggers cleared and bools at their
  // initial values.
  void Rebind();

  UpdateMode updateMode() const { return update_mode_; }
  void SetUpdateMode(UpdateMode m) { update_mode_ = m; }

  // The current state's name ("" without a controller), seconds in it, and normalised time (passes
  // counted: 1.5 = half way through the second pass).
  const std::string& currentState() const;
  bool IsInState(const std::string& name) const { return currentState() == name; }
  float stateTime() const { return static_cast<float>(time_); }
  float normalizedTime() const;

  // One evaluation of `dt` seconds; AnimSystem calls it each frame while the animator is active and
  // enabled.
  void Step(float dt);

  void Awake() override;
  void OnDestroy() override;
  void OnActiveChanged(bool active) override;

 private:
  void Reset();
  void Enter(int state);
  const AnimationClip* ClipOf(int state) const;
  bool FireEvents(double lo, double hi);  // false when a receiver changed the state or froze us
  const AnimatorTransition* PickTransition() const;
  bool Ready(const AnimatorTransition& t) const;
  void ApplyPose();

  std::shared_ptr<const AnimatorController> controller_;
  UpdateMode update_mode_ = UpdateMode::Normal;
  std::set<std::string> triggers_;
  std::unordered_map<std::string, bool> bools_;
  int state_ = -1;
  double time_ = 0;
  bool fresh_ = true;  // events at the state's time 0 are still due
  unsigned long long epoch_ = 0;
};

}  // namespace platform
