#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace platform::anim_detail {

// Calls `method` on every behaviour of `go` that has it (disabled ones included, like a message).
// Behaviours added or removed by the calls themselves are not visited. Returns whether any had it.
inline bool CallOnBehaviours(GameObject* go, const std::string& method, const MethodArg& arg) {
  if (!go) return false;
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : go->GetComponents<Behaviour>())
    if (b->HasMethod(method)) receivers.emplace_back(b);
  bool any = false;
  for (auto& r : receivers)
    if (Behaviour* b = r.get()) any |= b->CallMethod(method, arg);
  return any;
}

}  // namespace platform::anim_detail
