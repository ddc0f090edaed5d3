/*
 * Builds the data of an animation controller and looks it up by name, without playing anything
 * itself. The builder calls append or insert an element and return a reference, so content code
 * can chain further settings. Keys and events are sorted by time as they go in, and Sample relies
 * on that order. States and transitions hold plain names, which are not checked when they are
 * added.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace platform {

TransformTrack& TransformTrack::Key(float time, const Vector3& value) {
  // A key goes in after those of equal time, which makes a step possible: with keys at 0, 1, 1 and
  // 2, Sample(1) gives the value of the later-added key at 1.
  auto at = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const VectorKey& k) { return t < k.time; });
  keys.insert(at, VectorKey{time, value});
  return *this;
}

Vector3 TransformTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const VectorKey& k) { return t < k.time; });
  // The end checks above leave a time between the first and last key, so hi is neither begin nor
  // end and hi - 1 exists.
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float f = span > 0 ? (time - lo->time) / span : 1.0f;
  return Vector3::LerpUnclamped(lo->value, hi->value, f);
}

TransformTrack& AnimationClip::Track(const std::string& path, TrackProperty property) {
  // A deque keeps references to its elements valid on push_back, so tracks returned earlier can
  // still be filled.
  tracks.push_back(TransformTrack{path, property, {}});
  return tracks.back();
}

AnimationClip& AnimationClip::Event(float time, const std::string& method, MethodArg arg) {
  AnimationEvent e{time, method, std::move(arg)};
  // Events of equal time stay in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimationEvent& ev) { return t < ev.time; });
  events.insert(at, std::move(e));
  return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(const std::string& name) {
  conditions.push_back({AnimatorCondition::Kind::Trigger, name});
  return *this;
}

AnimatorTransition& AnimatorTransition::When(const std::string& bool_name, bool value) {
  conditions.push_back(
      {value ? AnimatorCondition::Kind::BoolTrue : AnimatorCondition::Kind::BoolFalse, bool_name});
  return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd(float normalized_exit_time) {
  exit_time = normalized_exit_time;
  return *this;
}

AnimationClip& AnimatorController::AddClip(const std::string& name, float length, bool loop) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  clips.push_back(std::move(c));
  return clips.back();
}

AnimatorState& AnimatorController::AddState(const std::string& name, const std::string& clip, float speed) {
  states.push_back(AnimatorState{name, clip, speed});
  return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  transitions.push_back(std::move(t));
  return transitions.back();
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  if (default_state.empty()) return 0;
  // With states idle and run, a default of "run" gives 1, and the unknown name "walk" falls back
  // to 0.
  int i = FindState(default_state);
  return i < 0 ? 0 : i;
}

}  // namespace platform
