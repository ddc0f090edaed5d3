#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Methods.h"

namespace platform {

class Collider;
struct Collision;

using CoroutineId = unsigned long long;

// A component with a lifecycle, called by the runtime. Classes that want methods callable by name
// (delayed calls, messages, bindings) declare `static void RegisterMethods(platform::MethodTable&)`.
// A class may declare `static constexpr int ExecutionOrder` (lower starts first; default 0).
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  // Lifecycle. The defaults do nothing; a behaviour that leaves one alone costs nothing per frame.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { phase_mask_ &= ~kUpdate; }
  virtual void LateUpdate() { phase_mask_ &= ~kLateUpdate; }
  virtual void FixedUpdate() { phase_mask_ &= ~kFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics events; `other` is the other collider / the collision record.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}

  // Delayed calls by name, in scaled time. They fire while the object is inactive and die with it.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float period);
  // Removes every pending call of that name on this component.
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Timed sequences run on this component; they stop when its object is deactivated or destroyed.
  CoroutineId StartCoroutine(Coroutine c);
  // Starts a sequence registered by name.
  bool StartCoroutine(const std::string& method);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Calls a registered method by name at once. Returns false when the class has none of that name.
  bool CallMethod(const std::string& method, const MethodArg& arg = {});
  bool HasMethod(const std::string& method) const;
  const MethodTable* methods() const { return methods_; }

  bool started() const { return started_; }
  int executionOrder() const { return execution_order_; }

  enum Phase : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  unsigned phaseMask() const { return phase_mask_; }

 protected:
  Behaviour() = default;

 private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool start_queued_ = false;
  int execution_order_ = 0;
  unsigned phase_mask_ = kUpdate | kLateUpdate | kFixedUpdate;
  unsigned phases_listed_ = 0;  // the runtime's phase lists this behaviour is in
  const MethodTable* methods_ = nullptr;
  friend class Runtime;
  friend class GameObject;
};

template <class C>
void MethodTable::Add(const std::string& name, Coroutine (C::*fn)()) {
  entries_[name] = [fn](Behaviour& b, const MethodArg&) { b.StartCoroutine((static_cast<C&>(b).*fn)()); };
}

}  // namespace platform
