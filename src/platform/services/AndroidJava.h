#pragma once
// The Android host's Java side as the game reaches it through the engine's bridge, simulated in-process.
// Known: the engine's player class (static field "currentActivity"), the activity (runOnUiThread,
// getApplicationContext, getPackageName), its application context (getPackageName),
// android.widget.Toast (makeText, show; LENGTH_SHORT, LENGTH_LONG) and the host app's bridge class
// (HostBridge.h). Any other class or member fails with JavaException, as a failed lookup or call does on
// a device.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// This build plays the Android device the game was made for: code meant for Android runs.
inline bool IsAndroidHost() { return true; }
// The engine's player class.
inline constexpr const char* kPlayerActivityClass = "platform.host.GamePlayer";

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidJavaObject;

// A step handed to the host, e.g. to run on its UI thread.
class AndroidJavaRunnable {
 public:
  AndroidJavaRunnable() = default;
  explicit AndroidJavaRunnable(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Run() const {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

using JavaValue =
    std::variant<std::monostate, bool, int, float, std::string, AndroidJavaObject, AndroidJavaRunnable>;

namespace detail {
class HostObject;
template <class R>
R FromJava(JavaValue v);
template <class T>
JavaValue ToJava(T&& v);
}  // namespace detail

// A handle on a host object; the handle is released when the last copy goes (or by Dispose).
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  explicit AndroidJavaObject(std::shared_ptr<detail::HostObject> obj) : obj_(std::move(obj)) {}
  explicit operator bool() const { return obj_ != nullptr; }
  void Dispose() { obj_.reset(); }

  // An instance method. Throws JavaException.
  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const {
    return detail::FromJava<R>(Invoke(method, {detail::ToJava(std::forward<A>(args))...}));
  }
  JavaValue Invoke(const std::string& method, std::vector<JavaValue> args) const;
  const std::shared_ptr<detail::HostObject>& host() const { return obj_; }

 private:
  std::shared_ptr<detail::HostObject> obj_;
};

// A host class by its full name. Throws JavaException when the host has no such class.
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(const std::string& name);
  ~AndroidJavaClass();
  AndroidJavaClass(const AndroidJavaClass&) = delete;
  AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;
  void Dispose() { cls_.reset(); }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    return detail::FromJava<R>(InvokeStatic(method, {detail::ToJava(std::forward<A>(args))...}));
  }
  template <class R>
  R GetStatic(const std::string& field) const {
    return detail::FromJava<R>(GetStaticValue(field));
  }
  JavaValue InvokeStatic(const std::string& method, std::vector<JavaValue> args) const;
  JavaValue GetStaticValue(const std::string& field) const;

 private:
  std::string name_;
  std::shared_ptr<detail::HostObject> cls_;
};

namespace detail {

template <class R>
R FromJava(JavaValue v) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (auto* p = std::get_if<R>(&v)) return std::move(*p);
    throw JavaException("unexpected return type");
  }
}

template <class T>
JavaValue ToJava(T&& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return JavaValue(std::string(v));
  } else {
    return JavaValue(std::forward<T>(v));
  }
}

}  // namespace detail

}  // namespace platform
