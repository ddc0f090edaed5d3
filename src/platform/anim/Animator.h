#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"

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
  bool IsTriggerSet(const std::string& name) const;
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
  // The current state's clip as the step's lookup found it (Resolve runs again after any event).
  const AnimationClip* CurrentClip() const;
  bool FireEvents(double lo, double hi);  // false when a receiver changed the state or froze us
  int PickTransition() const;             // the index of the transition that fires, or -1
  bool Ready(const AnimatorTransition& t) const;
  void ApplyPose();
  void Resolve() const;
  void BindTracks(const AnimationClip* clip);

  // What the controller's names refer to, looked up once: each state's clip and each transition's
  // states. Looked up again when the controller changes or grows.
  struct Resolved {
    const AnimatorController* controller = nullptr;
    size_t states = 0, clips = 0, transitions = 0;
    std::vector<const AnimationClip*> clip_of_state;
    std::vector<int> from, to;  // -1 for any state (from) or an unknown state (to)
    std::vector<int> named;     // each state's first state of the same name, as `from` finds it
    std::vector<char> timed;    // each state: a transition that may leave it waits for an exit time
  };
  // A track's target, looked up by path while names and parents stay as they are, and what this
  // animator last wrote to it: a track that would write the value it already holds is skipped. The
  // target cannot be freed unseen: a destroy request changes the naming epoch, which binds again.
  struct Binding {
    Transform* target = nullptr;
    bool wrote = false;
    Vector3 value;
    Quaternion rotation;  // what `value` made of the target's local rotation, for Euler tracks
    Vector3 sampled;      // the track at `sampled_at_`
  };

  std::shared_ptr<const AnimatorController> controller_;
  UpdateMode update_mode_ = UpdateMode::Normal;
  std::vector<std::string> triggers_;  // set ones, each once; a list keeps its room when they are consumed
  std::unordered_map<std::string, bool> bools_;
  uint64_t params_version_ = 0;  // bumped whenever a trigger or a bool changes
  // The state and parameter version at which no transition fired, where none waits for an exit time:
  // none can fire before one of them changes.
  mutable int quiet_state_ = -1;
  mutable uint64_t quiet_version_ = 0;
  int state_ = -1;
  double time_ = 0;
  bool fresh_ = true;  // events at the state's time 0 are still due
  unsigned long long epoch_ = 0;
  mutable Resolved resolved_;
  std::vector<Binding> bindings_;
  const AnimationClip* bound_clip_ = nullptr;
  uint64_t bound_naming_ = 0;
  // The clip time the bindings' samples were taken at; a held pose is not sampled again.
  bool sampled_ = false;
  float sampled_at_ = 0;
};

}  // namespace platform
