#include "platform/anim/Animator.h"

#include <cmath>
#include <limits>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/Dispatch.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
// A step longer than this many passes of a looping clip fires the events of the last passes only.
constexpr long long kMaxPassesPerStep = 64;

double Repeat(double t, double length) {
  double r = std::fmod(t, length);
  return r < 0 ? r + length : r;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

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
  if (clip->length <= 0) return 1;
  return static_cast<float>(time_ / clip->length);
}

void Animator::Awake() {
  AnimSystem::Get().Register(this);
  if (state_ < 0) Reset();
}

void Animator::OnDestroy() {
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* sys = rt->FindService<AnimSystem>()) sys->Unregister(this);
}

void Animator::OnActiveChanged(bool active) {
  if (!active) Reset();
}

void Animator::Reset() {
  triggers_.clear();
  bools_.clear();
  if (controller_)
    for (auto& [name, value] : controller_->bools) bools_[name] = value;
  Enter(controller_ ? controller_->DefaultStateIndex() : -1);
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
  ++epoch_;
}

const AnimationClip* Animator::ClipOf(int state) const {
  if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states.size())) return nullptr;
  return controller_->FindClip(controller_->states[state].clip);
}

void Animator::Step(float dt) {
  if (!controller_ || state_ < 0) return;
  double prev = time_;
  time_ += static_cast<double>(dt) * controller_->states[state_].speed;
  double lo = fresh_ ? kBeforeStart : prev;
  fresh_ = false;
  if (!FireEvents(lo, time_)) return;
  if (const AnimatorTransition* t = PickTransition()) {
    for (auto& c : t->conditions)
      if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
    Enter(controller_->FindState(t->to));
    fresh_ = false;
    if (!FireEvents(kBeforeStart, 0)) return;
  }
  ApplyPose();
}

bool Animator::FireEvents(double lo, double hi) {
  const AnimationClip* clip = ClipOf(state_);
  if (!clip || clip->events.empty() || !(hi > lo)) return true;
  const unsigned long long epoch = epoch_;
  GameObject* go = gameObject();
  auto fire = [&](const AnimationEvent& e) {
    if (!anim_detail::CallOnBehaviours(go, e.method, e.arg))
      Log::Warning("Animation event '" + e.method + "' of clip '" + clip->name + "' on '" + go->name() +
                   "' has no receiver");
    // A receiver may rebind, switch off or re-drive this animator; the rest of the pass is then moot.
    return epoch_ == epoch && isActiveAndEnabled();
  };
  const double length = clip->length;
  if (!clip->loop || length <= 0) {
    double l = std::min(lo, std::max(length, 0.0)), h = std::min(hi, std::max(length, 0.0));
    for (auto& e : clip->events)
      if (e.time > l && e.time <= h && !fire(e)) return false;
    return true;
  }
  long long first = lo < 0 ? 0 : static_cast<long long>(std::floor(lo / length));
  long long last = static_cast<long long>(std::floor(hi / length));
  if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
  for (long long k = first; k <= last; ++k) {
    for (auto& e : clip->events) {
      double at = static_cast<double>(k) * length + e.time;
      if (at > lo && at <= hi && !fire(e)) return false;
    }
  }
  return true;
}

bool Animator::Ready(const AnimatorTransition& t) const {
  if (t.conditions.empty() && !t.exit_time) return false;
  if (t.exit_time && normalizedTime() < *t.exit_time) return false;
  for (auto& c : t.conditions) {
    switch (c.kind) {
      case AnimatorCondition::Kind::Trigger:
        if (!triggers_.count(c.parameter)) return false;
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

const AnimatorTransition* Animator::PickTransition() const {
  const std::string& current = controller_->states[state_].name;
  for (int any = 1; any >= 0; --any) {
    for (auto& t : controller_->transitions) {
      if (any ? !t.from.empty() : t.from != current) continue;
      int to = controller_->FindState(t.to);
      if (to < 0 || (any && to == state_ && !t.can_transition_to_self)) continue;
      if (Ready(t)) return &t;
    }
  }
  return nullptr;
}

void Animator::ApplyPose() {
  const AnimationClip* clip = ClipOf(state_);
  if (!clip) return;
  const double length = clip->length;
  double at = 0, normalized = 1;
  if (length > 0) {
    at = clip->loop ? Repeat(time_, length) : std::clamp(time_, 0.0, length);
    normalized = at / length;
  }
  for (auto& track : clip->tracks) {
    Transform* tr = track.path.empty() ? transform() : transform()->Find(track.path);
    if (!tr) continue;
    Vector3 v = track.Sample(static_cast<float>(at));
    switch (track.property) {
      case TrackProperty::LocalPosition:
        tr->SetLocalPosition(v);
        break;
      case TrackProperty::LocalEulerAngles:
        tr->SetLocalEulerAngles(v);
        break;
      case TrackProperty::LocalScale:
        tr->SetLocalScale(v);
        break;
    }
  }
  if (clip->script) clip->script(*this, static_cast<float>(normalized));
}

}  // namespace platform
