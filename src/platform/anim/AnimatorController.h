#pragma once
// Animation data built by content code and shared between animators: clips of keyframed transform
// tracks or scripted steps, states that play them, and the transitions between states.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Methods.h"
#include "platform/math/Vector.h"

namespace platform {

class Animator;

enum class TrackProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct VectorKey {
  float time = 0;  // seconds from the clip's start
  Vector3 value;
};

// One transform property of the animator's object (empty path) or of a descendant ("Door" or "Body/Door").
// Values are interpolated linearly between keys and hold before the first and after the last key.
struct TransformTrack {
  std::string path;
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<VectorKey> keys;  // in time order (Key() keeps them so)

  TransformTrack& Key(float time, const Vector3& value);
  Vector3 Sample(float time) const;
};

// A method called by name, with an optional argument, on the behaviours of the animator's object when
// the clip passes `time`. Fires once per pass of the clip.
struct AnimationEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::deque<TransformTrack> tracks;
  // A scripted step, called at each evaluation with the clip's normalised time (0..1, within the current
  // pass for a looping clip).
  std::function<void(Animator&, float)> script;
  std::vector<AnimationEvent> events;

  TransformTrack& Track(const std::string& path, TrackProperty property);
  AnimationClip& Event(float time, const std::string& method, MethodArg arg = {});
};

struct AnimatorState {
  std::string name;
  std::string clip;  // name of a clip of the controller; empty or unknown = a state that writes nothing
  float speed = 1.0f;
};

struct AnimatorCondition {
  enum class Kind { Trigger, BoolTrue, BoolFalse };
  Kind kind = Kind::Trigger;
  std::string parameter;
};

// Fires when every condition holds and, with an exit time, once the state's normalised time (passes
// counted, so 1 = the end of the first pass) has reached it. A transition with neither never fires.
// Transitions are instant; the triggers they test are consumed.
struct AnimatorTransition {
  std::string from;  // empty = from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exit_time;
  bool can_transition_to_self = false;  // only for any-state transitions

  AnimatorTransition& OnTrigger(const std::string& name);
  AnimatorTransition& When(const std::string& bool_name, bool value);
  AnimatorTransition& AtEnd(float normalized_exit_time = 1.0f);
};

struct AnimatorController {
  std::deque<AnimationClip> clips;
  std::deque<AnimatorState> states;
  // Checked in this order, any-state transitions before those of the current state.
  std::deque<AnimatorTransition> transitions;
  std::string default_state;          // empty or unknown = the first state
  std::map<std::string, bool> bools;  // initial values of bool parameters (others start false)

  AnimationClip& AddClip(const std::string& name, float length, bool loop = false);
  AnimatorState& AddState(const std::string& name, const std::string& clip, float speed = 1.0f);
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);

  const AnimationClip* FindClip(const std::string& name) const;
  int FindState(const std::string& name) const;  // -1 when absent
  int DefaultStateIndex() const;                 // -1 when there are no states
};

}  // namespace platform
