#pragma once
#include <cstdint>

#include "platform/core/Object.h"

namespace platform {

class Behaviour;
class GameObject;
class Transform;

// Anything attached to a GameObject. Behaviours add the lifecycle; plain components (colliders,
// renderers, the transform) are data the systems read.
class Component : public Object {
 public:
  GameObject* gameObject() const { return game_object_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;
  // Creation order across the whole run; ties in every phase are broken by it.
  uint64_t creationSeq() const { return creation_seq_; }
  // This component as a behaviour, or null: what dispatching to every behaviour of an object asks.
  Behaviour* asBehaviour() const { return behaviour_; }
  // A small number for the class the component was made as (-1 when unknown), what casts remember
  // their answers by.
  int typeNumber() const { return type_number_; }

  // The number of class T, handed out on first use.
  template <class T>
  static int TypeNumber() {
    static const int number = NextTypeNumber();
    return number;
  }

  // Called once when the component is first created on an active object, or when its object is first
  // activated. Plain components use it to register with their system.
  virtual void OnAttach() {}
  virtual void OnDetach() {}
  // The owning object went active or inactive in the hierarchy (also called on attach while active).
  virtual void OnActiveChanged(bool /*active*/) {}

 protected:
  Component() = default;

 private:
  GameObject* game_object_ = nullptr;
  Behaviour* behaviour_ = nullptr;
  int type_number_ = -1;
  static int NextTypeNumber();
  uint64_t creation_seq_ = 0;
  bool attached_ = false;
  friend class GameObject;
  friend class Runtime;
};

}  // namespace platform
