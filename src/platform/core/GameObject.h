#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Behaviour;
class Runtime;

// dynamic_cast<T*>(c), each answer kept by the class the component was made as: whether a class of
// component is a T never changes, and lookups by type ask it for every component they pass.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_same_v<T, Behaviour>) {
    return c->asBehaviour();
  } else if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);
  } else {
    constexpr int kKept = 512;
    enum : unsigned char { kUnknown, kNo, kYes };
    static thread_local unsigned char known[kKept] = {};
    const int n = c->typeNumber();
    if (n < 0 || n >= kKept) return dynamic_cast<T*>(c);
    if (known[n] != kUnknown) return known[n] == kYes ? static_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    known[n] = t ? kYes : kNo;
    return t;
  }
}

class GameObject : public Object {
 public:
  // Creates an empty active object in the current scene (at the origin, no parent).
  static GameObject* Create(const std::string& name = "GameObject");
  // The first active object of that name / tag in the loaded scenes, or null.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  Transform* transform() { return transform_; }
  const Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Marks the root of this object to survive scene loads (with its whole subtree).
  bool keptAcrossLoads() const;
  int sceneHandle() const { return scene_handle_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth-first; inactive descendants only when asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Bumped whenever any object gains or loses a parent, a child or a component, or is destroyed. Caches
  // of component lookups and of the hierarchy hold raw pointers only while it stays the same: nothing
  // they point to is freed before it moves on.
  static uint64_t structureVersion() { return structure_version_; }
  // Bumped whenever any object goes active or inactive in the hierarchy.
  static uint64_t activationVersion() { return activation_version_; }

  // Calls the named method on every behaviour of this object that has one. Returns whether any did.
  bool SendMessage(const std::string& method);
  bool SendMessage(const std::string& method, const std::string& arg);

 private:
  explicit GameObject(std::string name);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, include_inactive);
  }
  void AttachComponent(Component* c, int exec_order, const void* methods);
  void RefreshActive();
  static void StructureChanged() { ++structure_version_; }
  static inline uint64_t structure_version_ = 1;
  static inline uint64_t activation_version_ = 1;

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  int scene_handle_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Runtime* runtime_ = nullptr;
  friend class Runtime;
  friend class Transform;
};

}  // namespace platform

#include "platform/core/Behaviour.h"

namespace platform {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  static_cast<Component*>(raw)->type_number_ = Component::TypeNumber<T>();
  components_.push_back(std::move(owned));
  int order = 0;
  if constexpr (requires { T::ExecutionOrder; }) order = T::ExecutionOrder;
  const void* methods = nullptr;
  if constexpr (std::is_base_of_v<Behaviour, T>) methods = &MethodsOf<T>();
  AttachComponent(raw, order, methods);
  return raw;
}

}  // namespace platform
