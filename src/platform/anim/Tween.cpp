/*
 * Translates the static tween calls into requests and hands them to the AnimSystem, which keeps
 * and steps them. Common fills the settings shared by all kinds, then StartTo, StartFrom or
 * ValueTo adds the values of its own kind. The only change made to an object here is the jump to
 * the start values in StartFrom.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/AnimSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Leaves unset axes of v alone, so the caller decides what they hold. A value of (1, 2, 3) with y
// = 5 gives (1, 5, 3), as the single fields are applied last.
void Axes(const TweenArgs& a, bool axes[3], Vector3& v) {
  if (a.value) {
    v = *a.value;
    axes[0] = axes[1] = axes[2] = true;
  }
  const std::optional<float>* single[3] = {&a.x, &a.y, &a.z};
  for (int i = 0; i < 3; ++i) {
    if (*single[i]) {
      v[i] = **single[i];
      axes[i] = true;
    }
  }
}

Vector3 Read(GameObject* go, AnimSystem::TweenKind kind, bool local) {
  Transform* t = go->transform();
  if (kind == AnimSystem::TweenKind::Scale) return t->localScale();
  return local ? t->localPosition() : t->position();
}

void Write(GameObject* go, AnimSystem::TweenKind kind, bool local, const Vector3& v) {
  Transform* t = go->transform();
  if (kind == AnimSystem::TweenKind::Scale) {
    t->SetLocalScale(v);
  } else if (local) {
    t->SetLocalPosition(v);
  } else {
    t->SetPosition(v);
  }
}

AnimSystem::TweenRequest Common(GameObject* go, AnimSystem::TweenKind kind, const TweenArgs& a) {
  AnimSystem::TweenRequest s;
  s.kind = kind;
  s.object = go;
  // Read and Write know only a local scale, so the caller's flag counts for moves alone.
  s.local = kind == AnimSystem::TweenKind::Scale ? true : a.local;
  s.time = a.time > 0 ? a.time : 0.0f;  // also turns NaN into 0
  s.delay = a.delay > 0 ? a.delay : 0.0f;
  s.easing = a.easing;
  s.on_complete = a.on_complete;
  s.complete_target = a.on_complete_target;
  s.complete_fn = a.on_complete_fn;
  return s;
}

void StartTo(GameObject* go, AnimSystem::TweenKind kind, const TweenArgs& a, const char* what) {
  if (!go) {
    Log::Error(std::string("Tween: ") + what + " on no object");
    return;
  }
  AnimSystem::TweenRequest s = Common(go, kind, a);
  // Only the end is filled in; the start value is not read here because the object may still move
  // during the delay.
  Axes(a, s.axes, s.end);
  AnimSystem::Get().AddTween(std::move(s));
}

void StartFrom(GameObject* go, AnimSystem::TweenKind kind, const TweenArgs& a, const char* what) {
  if (!go) {
    Log::Error(std::string("Tween: ") + what + " on no object");
    return;
  }
  AnimSystem::TweenRequest s = Common(go, kind, a);
  s.from = true;
  // Must be read before Write moves the object, or the way back would be lost. For an object at x
  // = 10 and a From x of -1500, end.x is 10 and start.x is -1500.
  Vector3 now = Read(go, kind, s.local);
  s.end = now;
  // Write sets all three components, so the axes not given must carry their present values.
  s.start = now;
  Axes(a, s.axes, s.start);
  Write(go, kind, s.local, s.start);
  AnimSystem::Get().AddTween(std::move(s));
}

}  // namespace

void Tween::MoveTo(GameObject* go, const TweenArgs& args) {
  StartTo(go, AnimSystem::TweenKind::Move, args, "MoveTo");
}
void Tween::ScaleTo(GameObject* go, const TweenArgs& args) {
  StartTo(go, AnimSystem::TweenKind::Scale, args, "ScaleTo");
}
void Tween::MoveFrom(GameObject* go, const TweenArgs& args) {
  StartFrom(go, AnimSystem::TweenKind::Move, args, "MoveFrom");
}
void Tween::ScaleFrom(GameObject* go, const TweenArgs& args) {
  StartFrom(go, AnimSystem::TweenKind::Scale, args, "ScaleFrom");
}

void Tween::ValueTo(GameObject* go, float from, float to, float time, const std::string& on_update,
                    Behaviour* target) {
  TweenArgs a;
  a.time = time;
  ValueTo(go, from, to, on_update, target, a);
}

void Tween::ValueTo(GameObject* go, float from, float to, const std::string& on_update, Behaviour* target,
                    const TweenArgs& args) {
  // An explicit object wins; the target's own object is used only when none is given.
  if (!go && target) go = target->gameObject();
  if (!go) {
    Log::Error("Tween: ValueTo on no object");
    return;
  }
  AnimSystem::TweenRequest s = Common(go, AnimSystem::TweenKind::Value, args);
  s.value_from = from;
  s.value_to = to;
  s.on_update = on_update;
  s.update_target = target;
  AnimSystem::Get().AddTween(std::move(s));
}

void Tween::Stop(GameObject* go) {
  // Without a runtime or an AnimSystem there can be no tweens to end, so this quietly does
  // nothing.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* sys = rt->FindService<AnimSystem>()) sys->StopTweens(go);
}

int Tween::Count(GameObject* go) {
  auto* rt = Runtime::CurrentOrNull();
  auto* sys = rt ? rt->FindService<AnimSystem>() : nullptr;
  return sys ? sys->TweenCount(go) : 0;
}

}  // namespace platform
