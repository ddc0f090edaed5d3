#pragma once
// Per-class tables of methods callable by name: delayed calls, messages, button and animation bindings.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace platform {

class Behaviour;
class GameObject;
class Coroutine;

using MethodArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

class MethodTable {
 public:
  using Fn = std::function<void(Behaviour&, const MethodArg&)>;

  template <class C>
  void Add(const std::string& name, void (C::*fn)()) {
    entries_[name] = [fn](Behaviour& b, const MethodArg&) { (static_cast<C&>(b).*fn)(); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(int)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsInt(a)); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(float)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsFloat(a)); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(bool)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsInt(a) != 0); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(const std::string&)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsString(a)); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(std::string)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsString(a)); };
  }
  template <class C>
  void Add(const std::string& name, void (C::*fn)(GameObject*)) {
    entries_[name] = [fn](Behaviour& b, const MethodArg& a) { (static_cast<C&>(b).*fn)(AsObject(a)); };
  }
  // A method returning a timed sequence is started as one on the receiving component.
  template <class C>
  void Add(const std::string& name, Coroutine (C::*fn)());

  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // The table's own copy of a method's name (it lives as long as the table), or null.
  const std::string* Name(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->first;
  }
  // Returns false when the class has no method of that name.
  bool Call(Behaviour& b, const std::string& name, const MethodArg& arg = {}) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    it->second(b, arg);
    return true;
  }

  static int AsInt(const MethodArg& a);
  static float AsFloat(const MethodArg& a);
  static std::string AsString(const MethodArg& a);
  static GameObject* AsObject(const MethodArg& a);

 private:
  // Looked up by views too, so a call by a literal name builds no string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Fn, Hash, std::equal_to<>> entries_;
};

// The table of a class: built once from T::RegisterMethods(MethodTable&) when the class declares one.
template <class T>
const MethodTable& MethodsOf() {
  static const MethodTable table = [] {
    MethodTable t;
    if constexpr (requires(MethodTable& m) { T::RegisterMethods(m); }) T::RegisterMethods(t);
    return t;
  }();
  return table;
}

}  // namespace platform
