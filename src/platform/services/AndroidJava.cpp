/*
 * Answers the game's Java-style calls with C++ objects that match class, method and field names as
 * strings. The templates in the header pack arguments into JavaValue, Invoke or InvokeStatic hands
 * them to the host object behind the handle, and the result is unpacked to the type the caller
 * asked for. Names that no override knows end in the base class, which throws JavaException.
 * Toasts go on to HostScreen, and runOnUiThread steps wait in a queue for the next frame.
 */
#include "platform/services/AndroidJava.h"

#include <deque>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostScreen.h"
#include "platform/services/Settings.h"

namespace platform {

namespace detail {

// Base of all simulated Java objects. An override handles the names it knows and passes the rest
// up, so Activity also answers Context's methods and an unknown name ends in an exception here.
class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual JavaValue Invoke(const std::string& method, std::vector<JavaValue>& /*args*/) {
    throw JavaException("NoSuchMethodError: " + method);
  }
  virtual JavaValue Field(const std::string& field) { throw JavaException("NoSuchFieldError: " + field); }
};

}  // namespace detail

namespace {

using detail::HostObject;

// Fetches argument i as exactly type T, with no conversion: 1.0f where an int is expected throws
// just as a missing argument does. The result refers into args, so it is valid only as long as
// that vector.
template <class T>
T& Arg(std::vector<JavaValue>& args, size_t i, const std::string& method) {
  if (i >= args.size()) throw JavaException("NoSuchMethodError: " + method + " (too few arguments)");
  auto* p = std::get_if<T>(&args[i]);
  if (!p) throw JavaException("NoSuchMethodError: " + method + " (argument " + std::to_string(i) + ")");
  return *p;
}

void NoArgs(const std::vector<JavaValue>& args, const std::string& method) {
  if (!args.empty()) throw JavaException("NoSuchMethodError: " + method + " (too many arguments)");
}

// The host's UI thread: its steps run between frames, after the call that queued them has returned,
// in the order they were queued.
class UiThread : public System {
 public:
  void Queue(AndroidJavaRunnable step) { steps_.push_back(std::move(step)); }
  // The queue is swapped out before running, so a step that queues another adds it to the emptied
  // deque for the next frame. Iterating steps_ directly would break, since push_back invalidates a
  // deque's iterators. The try sits inside the loop so that a JavaException ends only its own
  // step.
  void OnFrameBegin() override {
    std::deque<AndroidJavaRunnable> now;
    now.swap(steps_);
    for (auto& step : now) {
      try {
        step.Run();
      } catch (const JavaException& e) {
        Log::Error(std::string("[android] exception on the UI thread: ") + e.what());
      }
    }
  }
  int SystemOrder() const override { return -90; }

 private:
  std::deque<AndroidJavaRunnable> steps_;
};

std::string PackageName() { return ApplicationIdentifier(); }

class Context : public HostObject {
 public:
  JavaValue Invoke(const std::string& method, std::vector<JavaValue>& args) override {
    if (method == "getPackageName") {
      NoArgs(args, method);
      return PackageName();
    }
    return HostObject::Invoke(method, args);
  }
};

class Activity : public Context {
 public:
  JavaValue Invoke(const std::string& method, std::vector<JavaValue>& args) override {
    if (method == "runOnUiThread") {
      // Queued even when called from a step already on the UI thread, so the work never runs
      // inside this call.
      Runtime::Current().Service<UiThread>().Queue(Arg<AndroidJavaRunnable>(args, 0, method));
      return {};
    }
    if (method == "getApplicationContext") {
      NoArgs(args, method);
      // Each request makes a new Context; it holds no state, so separate handles answer alike.
      return AndroidJavaObject(std::make_shared<Context>());
    }
    return Context::Invoke(method, args);
  }
};

class PlayerClass : public HostObject {
 public:
  JavaValue Field(const std::string& field) override {
    if (field == "currentActivity") return AndroidJavaObject(std::make_shared<Activity>());
    return HostObject::Field(field);
  }
};

class Toast : public HostObject {
 public:
  static constexpr int kShort = 0, kLong = 1;
  Toast(std::string text, int duration) : text_(std::move(text)), duration_(duration) {}
  JavaValue Invoke(const std::string& method, std::vector<JavaValue>& args) override {
    if (method == "show") {
      NoArgs(args, method);
      // Only kLong gives 3.5 seconds; any other duration, say 7, is shown for 2 seconds like
      // kShort.
      HostScreen::Current().ShowToast(text_, duration_ == kLong ? 3.5f : 2.0f);
      return {};
    }
    return HostObject::Invoke(method, args);
  }

 private:
  std::string text_;
  int duration_;
};

class ToastClass : public HostObject {
 public:
  JavaValue Invoke(const std::string& method, std::vector<JavaValue>& args) override {
    if (method == "makeText") {
      auto& context = Arg<AndroidJavaObject>(args, 0, method);
      // Activity derives from Context, so either is accepted. An empty handle is refused here too,
      // before any use of its host object.
      if (!context || !dynamic_cast<Context*>(context.host().get()))
        throw JavaException("IllegalArgumentException: makeText needs a context");
      std::string text = Arg<std::string>(args, 1, method);
      int duration = Arg<int>(args, 2, method);
      // Checked after the three Arg calls, so a short list is reported as too few arguments and
      // only a fourth one gets here.
      if (args.size() != 3) throw JavaException("NoSuchMethodError: makeText (too many arguments)");
      return AndroidJavaObject(std::make_shared<Toast>(std::move(text), duration));
    }
    return HostObject::Invoke(method, args);
  }
  JavaValue Field(const std::string& field) override {
    if (field == "LENGTH_SHORT") return Toast::kShort;
    if (field == "LENGTH_LONG") return Toast::kLong;
    return HostObject::Field(field);
  }
};

// A class offered by another stand-in as a table of static methods.
class StaticMethodsClass : public HostObject {
 public:
  explicit StaticMethodsClass(std::map<std::string, HostBridge::StaticMethod> methods)
      : methods_(std::move(methods)) {}
  // Arguments are passed on unchecked, so checking their number and types is left to the method in
  // the table.
  JavaValue Invoke(const std::string& method, std::vector<JavaValue>& args) override {
    auto it = methods_.find(method);
    if (it == methods_.end()) return HostObject::Invoke(method, args);
    return it->second(args);
  }

 private:
  std::map<std::string, HostBridge::StaticMethod> methods_;
};

// Matches the full name exactly and builds a new object per lookup. The null result for an unknown
// name is turned into ClassNotFoundException by AndroidJavaClass's constructor.
std::shared_ptr<HostObject> FindClass(const std::string& name) {
  if (name == kPlayerActivityClass) return std::make_shared<PlayerClass>();
  if (name == "android.widget.Toast") return std::make_shared<ToastClass>();
  if (name == HostBridge::kClassName)
    return std::make_shared<StaticMethodsClass>(HostBridge::StaticMethods());
  return nullptr;
}

}  // namespace

// Taking args by value keeps them alive for the whole call, which the references handed out by Arg
// rely on.
JavaValue AndroidJavaObject::Invoke(const std::string& method, std::vector<JavaValue> args) const {
  if (!obj_) throw JavaException("NullPointerException: call of " + method + " on a released handle");
  return obj_->Invoke(method, args);
}

// Throwing here means no instance exists for an unknown class, so the null checks in InvokeStatic
// and GetStaticValue are met only after Dispose.
AndroidJavaClass::AndroidJavaClass(const std::string& name) : name_(name), cls_(FindClass(name)) {
  if (!cls_) throw JavaException("ClassNotFoundException: \"" + name + "\"");
}

AndroidJavaClass::~AndroidJavaClass() = default;

JavaValue AndroidJavaClass::InvokeStatic(const std::string& method, std::vector<JavaValue> args) const {
  if (!cls_) throw JavaException("NullPointerException: static call of " + method + " on a released class");
  return cls_->Invoke(method, args);
}

// The value keeps its stored type: LENGTH_LONG is an int, so GetStatic<float> on it throws instead
// of converting.
JavaValue AndroidJavaClass::GetStaticValue(const std::string& field) const {
  if (!cls_) throw JavaException("NullPointerException: field " + field + " of a released class");
  return cls_->Field(field);
}

}  // namespace platform
