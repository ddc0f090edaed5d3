/*
 * Advances the running tweens and then the registered animators, once per frame. AddTween files a
 * request as a record; StepTweens takes the record through its delay, Begin, Apply and Complete,
 * and at the end of the pass moves finished records to the spare list. Ending a tween early only
 * sets its done mark, so callbacks may add or stop tweens while the list is being walked.
 */
#include "platform/anim/AnimSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/Dispatch.h"

namespace platform {

AnimSystem& AnimSystem::Get() { return Runtime::Current().Service<AnimSystem>(); }

// ------------------------------------------------------------------------------------------- tweens

// Room for a few tweens at once, so that starting one in play allocates nothing.
AnimSystem::AnimSystem() {
  constexpr size_t kFew = 8;
  tweens_.reserve(kFew);
  spare_.reserve(kFew);
  for (size_t i = 0; i < kFew; ++i) spare_.push_back(std::make_unique<ActiveTween>());
}

void AnimSystem::AddTween(TweenRequest req) {
  std::unique_ptr<ActiveTween> t;
  if (spare_.empty()) {
    t = std::make_unique<ActiveTween>();
  } else {
    t = std::move(spare_.back());
    spare_.pop_back();
  }
  // The refs follow the targets' lifetime. The raw target pointers left in the request are later
  // only tested for null, to tell "no target was given" from "the target is gone".
  t->object = req.object;
  t->update_target = req.update_target;
  t->complete_target = req.complete_target;
  t->created_frame = Runtime::Current().frameCount();
  t->req = std::move(req);
  tweens_.push_back(std::move(t));
}

// A stopped tween leaves the object where it stands and does not run its completion callbacks.
void AnimSystem::StopTweens(GameObject* go) {
  if (!go) return;
  for (auto& t : tweens_)
    if (t->object.get() == go) t->done = true;
}

int AnimSystem::TweenCount(GameObject* go) const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->done && go && t->object.get() == go) ++n;
  return n;
}

void AnimSystem::OnPostUpdate() {
  // Tweens go first, so where an animator drives the same property its pose is the one that
  // stands.
  StepTweens(Runtime::Current().deltaTime());
  StepAnimators();
}

void AnimSystem::StepTweens(float dt) {
  long long frame = Runtime::Current().frameCount();
  // Callbacks may add or stop tweens: new ones wait for the next frame, stopped ones are only marked.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    ActiveTween* t = tweens_[i].get();
    if (t->done) continue;
    GameObject* go = t->object.get();
    bool lost_target = t->req.kind == TweenKind::Value && t->req.update_target && !t->update_target;
    // Switching the object off ends its tweens for good, without completion; they do not resume.
    // This comes before the time check, so it also holds while time stands still.
    if (!go || go->destroyRequested() || !go->activeInHierarchy() || lost_target) {
      t->done = true;
      continue;
    }
    if (dt <= 0 || t->created_frame >= frame) continue;
    t->elapsed += dt;
    // With a delay of 2.5 and a time of 0.5, an elapsed 2.75 gives a run of 0.25 and a fraction of
    // 0.5. A time of 0 is final at once, which also avoids the division.
    if (t->elapsed < t->req.delay) continue;
    if (!t->started) Begin(*t);
    double run = t->elapsed - t->req.delay;
    bool final = t->req.time <= 0 || run >= t->req.time;
    Apply(*t, final ? 1.0f : static_cast<float>(run / t->req.time), final);
    // The update callback inside Apply may have stopped this tween; it then must not complete.
    if (final && !t->done) {
      t->done = true;
      Complete(*t);
    }
  }
  // Closes the gaps while keeping the order, including tweens added during the pass: [done, A, B]
  // becomes [A, B] and the emptied tail is cut off.
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->done) {
      *tweens_[i] = ActiveTween();  // lets go of its callbacks now
      spare_.push_back(std::move(tweens_[i]));
    } else if (kept++ != i) {
      tweens_[kept - 1] = std::move(tweens_[i]);
    }
  }
  tweens_.resize(kept);
}

void AnimSystem::Begin(ActiveTween& t) {
  t.started = true;
  GameObject* go = t.object.get();
  const TweenRequest& s = t.req;
  if (s.kind == TweenKind::Value) return;
  // The start is read only now, after the delay, so the tween sets out from wherever the object
  // has got to.
  if (!s.from) {
    Transform* tr = go->transform();
    Vector3 now =
        s.kind == TweenKind::Scale ? tr->localScale() : (s.local ? tr->localPosition() : tr->position());
    for (int a = 0; a < 3; ++a)
      if (s.axes[a]) t.req.start[a] = now[a];
  }
  // The tween that begins later wins: a running one of the same kind that shares an axis ends
  // entirely, even on axes not shared, and does not complete.
  for (auto& other : tweens_) {
    ActiveTween* o = other.get();
    if (o == &t || o->done || !o->started || o->req.kind != s.kind || o->object.get() != go) continue;
    for (int a = 0; a < 3; ++a)
      if (s.axes[a] && o->req.axes[a]) o->done = true;
  }
}

void AnimSystem::Apply(ActiveTween& t, float fraction, bool final) {
  const TweenRequest& s = t.req;
  GameObject* go = t.object.get();
  if (s.kind == TweenKind::Value) {
    float v = final ? s.value_to : EaseValue(s.easing, s.value_from, s.value_to, fraction);
    if (s.update_target) {
      if (Behaviour* b = t.update_target.get()) b->CallMethod(s.on_update, v);
    } else {
      anim_detail::CallOnBehaviours(go, s.on_update, v);
    }
    return;
  }
  Transform* tr = go->transform();
  Vector3 v =
      s.kind == TweenKind::Scale ? tr->localScale() : (s.local ? tr->localPosition() : tr->position());
  // Axes not chosen keep their present value, so an x tween and a y tween can run side by side.
  // The last step writes the exact end, free of easing error.
  for (int a = 0; a < 3; ++a)
    if (s.axes[a]) v[a] = final ? s.end[a] : EaseValue(s.easing, s.start[a], s.end[a], fraction);
  if (s.kind == TweenKind::Scale) {
    tr->SetLocalScale(v);
  } else if (s.local) {
    tr->SetLocalPosition(v);
  } else {
    tr->SetPosition(v);
  }
}

void AnimSystem::Complete(ActiveTween& t) {
  // Copies: the callbacks may start tweens, which can move the list's storage.
  std::string name = t.req.on_complete;
  std::function<void()> fn = t.req.complete_fn;
  Ref<Behaviour> target = t.complete_target;
  // A target that was given but has died gets no call; the object's behaviours are called only
  // when none was given.
  bool has_target = t.req.complete_target != nullptr;
  Ref<GameObject> go = t.object;
  if (!name.empty()) {
    if (has_target) {
      if (Behaviour* b = target.get()) b->CallMethod(name);
    } else if (GameObject* g = go.get()) {
      anim_detail::CallOnBehaviours(g, name, {});
    }
  }
  if (fn) fn();
}

// ---------------------------------------------------------------------------------------- animators

void AnimSystem::Register(Animator* a) {
  for (auto& r : animators_)
    if (r.get() == a) return;
  animators_.emplace_back(a);
}

void AnimSystem::Unregister(Animator* a) {
  std::erase_if(animators_, [a](const Ref<Animator>& r) { return !r || r.get() == a; });
}

void AnimSystem::StepAnimators() {
  Runtime& rt = Runtime::Current();
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  // The copy is kept between frames; an animator stepping a frame itself makes its own.
  std::vector<Ref<Animator>> batch;
  batch.swap(batch_);
  batch.assign(animators_.begin(), animators_.end());
  for (auto& r : batch) {
    Animator* a = r.get();
    // Checked just before each step, because an earlier animator's events may have destroyed or
    // switched off this one.
    if (!a || a->destroyRequested() || !a->isActiveAndEnabled()) continue;
    float dt =
        a->updateMode() == Animator::UpdateMode::UnscaledTime ? rt.unscaledDeltaTime() : rt.deltaTime();
    if (dt <= 0) continue;
    a->Step(dt);
  }
  batch.clear();
  batch.swap(batch_);
}

}  // namespace platform
