/*
 * Runs a controller's state machine and poses the object from the current state's clip. Step
 * drives it: it advances the time, fires the events passed, takes at most one transition and
 * writes the pose. Resolve turns the controller's names into indexes and clip pointers that the
 * other methods rely on. Entering a state raises epoch_, by which FireEvents notices that a
 * receiver changed the state; parameter changes raise params_version_, by which PickTransition
 * skips a search that cannot succeed.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/Dispatch.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Event windows leave out their lower end, so a state's first window starts here to take in events
// at time 0.
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
// A step longer than this many passes of a looping clip fires the events of the last passes only.
constexpr long long kMaxPassesPerStep = 64;

double Repeat(double t, double length) {
  // fmod keeps the sign of its first argument, so negative times are shifted up: -0.25 with length
  // 1 gives 0.75. The length must not be 0.
  double r = std::fmod(t, length);
  return r < 0 ? r + length : r;
}

// Bit for bit: a write of the very value there changes nothing.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  if (controller_) {
    // Room for what playing it needs, made now rather than mid-game.
    Resolve();
    size_t tracks = 0;
    for (auto& clip : controller_->clips) tracks = std::max(tracks, clip.tracks.size());
    bindings_.reserve(tracks);
    triggers_.reserve(controller_->transitions.size());
  }
  Reset();
}

void Animator::SetTrigger(const std::string& name) {
  if (IsTriggerSet(name)) return;
  triggers_.push_back(name);
  ++params_version_;
}
void Animator::ResetTrigger(const std::string& name) {
  if (std::erase(triggers_, name)) ++params_version_;
}
bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}
void Animator::SetBool(const std::string& name, bool value) {
  // A name seen for the first time counts as a change even when set to false; that costs one more
  // search and nothing else.
  auto [it, added] = bools_.try_emplace(name, value);
  if (!added && it->second == value) return;
  it->second = value;
  ++params_version_;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::Rebind() { Reset(); }

const std::string& Animator::currentState() const {
  static const std::string none;
  return controller_ && state_ >= 0 ? controller_->states[state_].name : none;
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = ClipOf(state_);
  if (!clip) return 0;
  // A clip without length counts as played through, so an exit time of up to 1 is met at once.
  if (clip->length <= 0) return 1;
  return static_cast<float>(time_ / clip->length);
}

void Animator::Awake() {
  AnimSystem::Get().Register(this);
  // A controller set before Awake has already entered its state; resetting again would lose
  // triggers and bools set since.
  if (state_ < 0) Reset();
}

void Animator::OnDestroy() {
  // Looks the system up without creating it, since this may run while the runtime is being torn
  // down.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* sys = rt->FindService<AnimSystem>()) sys->Unregister(this);
}

void Animator::OnActiveChanged(bool active) {
  if (!active) Reset();
}

void Animator::Reset() {
  ++params_version_;
  triggers_.clear();
  bools_.clear();
  if (controller_)
    for (auto& [name, value] : controller_->bools) bools_[name] = value;
  // Entering also raises the epoch, so a reset made from an event receiver ends the event pass
  // under way.
  Enter(controller_ ? controller_->DefaultStateIndex() : -1);
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
  ++epoch_;
}

void Animator::Resolve() const {
  const AnimatorController* c = controller_.get();
  Resolved& r = resolved_;
  // The lookup is keyed by the controller's address and its three counts: adding a state, clip or
  // transition renews it, an edit in place does not. The controller must not be null here.
  if (r.controller == c && r.states == c->states.size() && r.clips == c->clips.size() &&
      r.transitions == c->transitions.size())
    return;
  r.controller = c;
  r.states = c->states.size();
  r.clips = c->clips.size();
  r.transitions = c->transitions.size();
  r.clip_of_state.clear();
  r.named.clear();
  for (auto& st : c->states) {
    r.clip_of_state.push_back(c->FindClip(st.clip));
    // Lets states that share a name share transitions: for Idle, Run, Idle this holds 0, 1, 0, so
    // a transition from "Idle" also leaves the third state.
    r.named.push_back(c->FindState(st.name));
  }
  r.from.clear();
  r.to.clear();
  for (auto& t : c->transitions) {
    r.from.push_back(t.from.empty() ? -1 : c->FindState(t.from));
    r.to.push_back(c->FindState(t.to));
  }
  r.timed.assign(r.states, 0);
  for (size_t s = 0; s < r.states; ++s) {
    size_t k = 0;
    for (auto& t : c->transitions) {
      if (t.exit_time && (t.from.empty() || r.from[k] == r.named[s])) r.timed[s] = 1;
      ++k;
    }
  }
  // New transitions may be able to fire where none could before, so the remembered fruitless
  // search is dropped.
  quiet_state_ = -1;
}

const AnimationClip* Animator::ClipOf(int state) const {
  if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states.size())) return nullptr;
  Resolve();
  return resolved_.clip_of_state[state];
}

const AnimationClip* Animator::CurrentClip() const {
  const size_t s = static_cast<size_t>(state_);
  return state_ >= 0 && s < resolved_.clip_of_state.size() ? resolved_.clip_of_state[s] : nullptr;
}

void Animator::Step(float dt) {
  if (!controller_ || state_ < 0) return;
  Resolve();
  double prev = time_;
  time_ += static_cast<double>(dt) * controller_->states[state_].speed;
  double lo = fresh_ ? kBeforeStart : prev;
  fresh_ = false;
  if (!FireEvents(lo, time_)) return;
  if (int k = PickTransition(); k >= 0) {
    const AnimatorTransition& t = controller_->transitions[k];
    // Only the triggers of the transition taken are used up; others stay set for later steps.
    for (auto& c : t.conditions)
      if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
    Enter(resolved_.to[k]);
    // The new state's events at time 0 fire right here, so the next step must not fire them again.
    // Time left over from the old state is not carried across.
    fresh_ = false;
    if (!FireEvents(kBeforeStart, 0)) return;
  }
  ApplyPose();
}

// Fires the events in the window after `lo` up to and including `hi`, so adjoining steps neither
// miss nor repeat one. An empty window, as with speed 0, fires nothing.
bool Animator::FireEvents(double lo, double hi) {
  const AnimationClip* clip = CurrentClip();
  if (!clip || clip->events.empty() || !(hi > lo)) return true;
  const unsigned long long epoch = epoch_;
  GameObject* go = gameObject();
  bool fired = false;
  auto fire = [&](const AnimationEvent& e) {
    fired = true;
    if (!anim_detail::CallOnBehaviours(go, e.method, e.arg))
      Log::Warning("Animation event '" + e.method + "' of clip '" + clip->name + "' on '" + go->name() +
                   "' has no receiver");
    // A receiver may rebind, switch off or re-drive this animator; the rest of the pass is then moot.
    return epoch_ == epoch && isActiveAndEnabled();
  };
  const double length = clip->length;
  if (!clip->loop || length <= 0) {
    // Both ends are held at the clip's length. With length 1, a step from 0.9 to 1.2 fires an
    // event at 1.0; the next window is empty, so it does not fire again.
    double l = std::min(lo, std::max(length, 0.0)), h = std::min(hi, std::max(length, 0.0));
    for (auto& e : clip->events)
      if (e.time > l && e.time <= h && !fire(e)) return false;
    if (fired) Resolve();  // a receiver may have added to the controller
    return true;
  }
  // Times count on across passes. With length 1 and a window from 0.9 to 2.1, passes 0 to 2 are
  // tried: an event at 0 fires at 1.0 and 2.0, one at 0.5 fires at 1.5.
  long long first = lo < 0 ? 0 : static_cast<long long>(std::floor(lo / length));
  long long last = static_cast<long long>(std::floor(hi / length));
  if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
  for (long long k = first; k <= last; ++k) {
    for (auto& e : clip->events) {
      double at = static_cast<double>(k) * length + e.time;
      if (at > lo && at <= hi && !fire(e)) return false;
    }
  }
  if (fired) Resolve();
  return true;
}

bool Animator::Ready(const AnimatorTransition& t) const {
  // A transition with neither conditions nor an exit time does not fire; otherwise all its
  // conditions must hold. Exit times count passes, so 1.5 waits for the middle of the second pass
  // and stays met afterwards.
  if (t.conditions.empty() && !t.exit_time) return false;
  if (t.exit_time && normalizedTime() < *t.exit_time) return false;
  for (auto& c : t.conditions) {
    switch (c.kind) {
      case AnimatorCondition::Kind::Trigger:
        if (!IsTriggerSet(c.parameter)) return false;
        break;
      case AnimatorCondition::Kind::BoolTrue:
        if (!GetBool(c.parameter)) return false;
        break;
      case AnimatorCondition::Kind::BoolFalse:
        if (GetBool(c.parameter)) return false;
        break;
    }
  }
  return true;
}

int Animator::PickTransition() const {
  if (quiet_state_ == state_ && quiet_version_ == params_version_) return -1;
  const auto& transitions = controller_->transitions;
  const int count = static_cast<int>(transitions.size());
  // Transitions from any state are tried before the current state's own, each group in the
  // controller's order.
  for (int any = 1; any >= 0; --any) {
    for (int k = 0; k < count; ++k) {
      const int from = resolved_.from[k], to = resolved_.to[k];
      const AnimatorTransition& t = transitions[k];
      if (any ? !t.from.empty() : from != resolved_.named[state_]) continue;
      // Without the self check, a transition from any state on a bool that stays true would
      // restart its own target state on every step.
      if (to < 0 || (any && to == state_ && !t.can_transition_to_self)) continue;
      if (Ready(t)) return k;
    }
  }
  // Where an exit time is involved, time alone can make a transition ready, so the search must be
  // repeated.
  if (!resolved_.timed[state_]) {
    quiet_state_ = state_;
    quiet_version_ = params_version_;
  }
  return -1;
}

// A clip's tracks find their targets again when the clip or any name or parent changed.
void Animator::BindTracks(const AnimationClip* clip) {
  bound_clip_ = clip;
  bound_naming_ = Object::namingEpoch();
  sampled_ = false;
  bindings_.clear();
  for (auto& track : clip->tracks) {
    Binding b;
    // A path that finds nothing still gets an entry, because bindings are matched to tracks by
    // position.
    b.target = track.path.empty() ? transform() : transform()->Find(track.path);
    bindings_.push_back(std::move(b));
  }
}

void Animator::ApplyPose() {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  const double length = clip->length;
  double at = 0, normalized = 1;
  if (length > 0) {
    // A looping clip wraps, so 2.25 s with length 1 is sampled at 0.25; any other clip holds its
    // first or last pose.
    at = clip->loop ? Repeat(time_, length) : std::clamp(time_, 0.0, length);
    normalized = at / length;
  }
  if (clip != bound_clip_ || bound_naming_ != Object::namingEpoch() ||
      bindings_.size() != clip->tracks.size())
    BindTracks(clip);
  const float at_f = static_cast<float>(at);
  const bool resample = !sampled_ || !Same(sampled_at_, at_f);
  sampled_ = true;
  sampled_at_ = at_f;
  size_t i = 0;
  for (auto& track : clip->tracks) {
    Binding& b = bindings_[i++];
    Transform* tr = b.target;
    if (!tr) continue;
    // Only the sampling is skipped for a held pose. The target is still compared below, so a
    // change made by other code is overwritten.
    if (resample) b.sampled = track.Sample(at_f);
    const Vector3 v = b.sampled;
    switch (track.property) {
      case TrackProperty::LocalPosition:
        if (!Same(tr->localPosition(), v)) tr->SetLocalPosition(v);
        break;
      case TrackProperty::LocalEulerAngles:
        // The same rotation can be given by different Euler angles, so reading them back proves
        // little. The write is skipped only if the angles are those last written and the rotation
        // is still what they produced.
        if (b.wrote && Same(b.value, v) && Same(b.rotation, tr->localRotation())) break;
        tr->SetLocalEulerAngles(v);
        b.wrote = true;
        b.value = v;
        b.rotation = tr->localRotation();
        break;
      case TrackProperty::LocalScale:
        if (!Same(tr->localScale(), v)) tr->SetLocalScale(v);
        break;
    }
  }
  // Runs after the tracks, so the script can build on the pose they wrote. It gets the place
  // within the present pass, not the count of passes.
  if (clip->script) clip->script(*this, static_cast<float>(normalized));
}

}  // namespace platform
