#pragma once
// Base of everything that lives in a scene, and the weak handle that reads as null once its target is gone.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  const std::string& name() const { return name_; }
  void SetName(std::string n) {
    name_ = std::move(n);
    BumpNamingEpoch();
  }

  // Changes whenever a name, a parent or a destroy request changes anywhere: what looking objects up by
  // name path depends on, so lookups kept from before are still right while it stands.
  static uint64_t namingEpoch() { return naming_epoch_.load(std::memory_order_relaxed); }
  static void BumpNamingEpoch() { naming_epoch_.fetch_add(1, std::memory_order_relaxed); }

  // Shared flag that turns false when the object is destroyed; what Ref<T> watches.
  const std::shared_ptr<bool>& aliveToken() const { return alive_; }
  bool destroyRequested() const { return destroy_requested_; }

 protected:
  void MarkDead() { *alive_ = false; }
  std::string name_;
  std::shared_ptr<bool> alive_;
  bool destroy_requested_ = false;
  inline static std::atomic<uint64_t> naming_epoch_{0};
  friend class Runtime;
  friend class GameObject;
};

// A reference that cannot dangle: it tests false and yields nullptr once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    Reset(o.get());
  }
  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }

  T* get() const { return (token_ && *token_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  void Reset(T* p) {
    ptr_ = p;
    if (p) {
      token_ = static_cast<const Object*>(p)->aliveToken();
    } else {
      token_.reset();
    }
  }
  T* ptr_ = nullptr;
  std::shared_ptr<bool> token_;
};

}  // namespace platform
