#pragma once
// Listener lists of UI controls: listeners added in code, plus calls bound in the scene to a component's
// method by name (with no argument, an int, a float, a string or an object).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

template <class... Args>
class UiEvent {
 public:
  int AddListener(std::function<void(Args...)> fn) { return runtime_.Add(std::move(fn)); }
  // A listener that belongs to `owner`, for a component that listens to another object's control: once
  // the owner is destroyed the listener is never called again (nor is anything it captured touched).
  int AddListener(const Behaviour* owner, std::function<void(Args...)> fn) {
    return runtime_.Add([owner = Ref<const Behaviour>(owner), fn = std::move(fn)](Args... args) {
      if (owner) fn(args...);
    });
  }
  void RemoveListener(int id) { runtime_.Remove(id); }
  // Removes the listeners added in code; scene bindings stay, as they do in the usual engine.
  void RemoveAllListeners() { runtime_.Clear(); }
  int listenerCount() const { return static_cast<int>(runtime_.size()); }

  // Binds `method` of `target`; the bound argument is passed unless the call carries its own value.
  void AddPersistentCall(Behaviour* target, std::string method, MethodArg arg = {}) {
    persistent_.push_back({Ref<Behaviour>(target), std::move(method), std::move(arg)});
  }
  int persistentCallCount() const { return static_cast<int>(persistent_.size()); }

  // Scene bindings first, then the listeners added in code.
  void Invoke(Args... args) {
    auto calls = persistent_;
    for (auto& c : calls) {
      Behaviour* b = c.target.get();
      if (!b) continue;
      MethodArg arg = c.arg;
      if constexpr (sizeof...(Args) == 1) {
        if (std::holds_alternative<std::monostate>(arg)) arg = ToArg(args...);
      }
      if (!b->CallMethod(c.method, arg))
        Log::Warning("UI binding: " + b->gameObject()->name() + " has no method " + c.method);
    }
    runtime_.Raise(args...);
  }

 private:
  template <class T>
  static MethodArg ToArg(T v) {
    if constexpr (std::is_same_v<T, bool>)
      return MethodArg(static_cast<int>(v));
    else if constexpr (std::is_integral_v<T>)
      return MethodArg(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<T>)
      return MethodArg(static_cast<float>(v));
    else
      return MethodArg{};
  }
  struct Persistent {
    Ref<Behaviour> target;
    std::string method;
    MethodArg arg;
  };
  std::vector<Persistent> persistent_;
  Event<Args...> runtime_;
};

}  // namespace platform
