/*
 * Holds the enabled state of a behaviour and passes its delayed calls and coroutines to the
 * current Runtime, with itself as their owner. Calls by name go through the method table set when
 * the component was attached; without a table they return false.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && awoken_;
}

void Behaviour::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Done before the early return below, so a started behaviour that is enabled on an inactive
  // object is listed as well.
  if (e && started_)
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->ListInPhases(this);
  if (!awoken_ || !gameObject()->activeInHierarchy()) return;
  if (e && !live_) {
    // Set before the callback, so that an OnEnable which disables its own behaviour still gets the
    // matching OnDisable.
    live_ = true;
    OnEnable();
    Runtime::Current().QueueStart(this);
  } else if (!e && live_) {
    live_ = false;
    OnDisable();
  }
}

void Behaviour::Invoke(std::string_view method, float delay) {
  Runtime::Current().ScheduleInvoke(this, method, delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float period) {
  Runtime::Current().ScheduleInvoke(this, method, delay, period, true);
}

void Behaviour::CancelInvoke(std::string_view method) { Runtime::Current().CancelInvoke(this, &method); }
void Behaviour::CancelInvoke() { Runtime::Current().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return Runtime::Current().IsInvoking(this, method);
}

CoroutineId Behaviour::StartCoroutine(Coroutine c) {
  return Runtime::Current().StartCoroutine(this, std::move(c));
}

// A registered coroutine method is wrapped to start itself when called, so a plain call by name is
// enough.
bool Behaviour::StartCoroutine(const std::string& method) { return CallMethod(method); }

void Behaviour::StopCoroutine(CoroutineId id) { Runtime::Current().StopCoroutine(this, id); }
void Behaviour::StopAllCoroutines() { Runtime::Current().StopCoroutinesOf(this); }

bool Behaviour::HasMethod(const std::string& method) const { return methods_ && methods_->Has(method); }

bool Behaviour::CallMethod(const std::string& method, const MethodArg& arg) {
  return methods_ && methods_->Call(*this, method, arg);
}

}  // namespace platform
