#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform::anim_detail {

// Calls `method` on every behaviour of `go` that has it (disabled ones included, like a message).
// Behaviours added or removed by the calls themselves are not visited. Returns whether any had it.
inline bool CallOnBehaviours(GameObject* go, const std::string& method, const MethodArg& arg) {
  if (!go) return false;
  // The receivers are gathered before the first call; the first few are kept on the stack, so that an
  // event allocates nothing.
  constexpr size_t kFew = 8;
  Ref<Behaviour> few[kFew];
  std::vector<Ref<Behaviour>> more;
  size_t n = 0;
  for (auto& c : go->components()) {
    Behaviour* b = c->asBehaviour();
    if (!b || c->destroyRequested() || !b->HasMethod(method)) continue;
    if (n < kFew) {
      few[n] = b;
    } else {
      more.emplace_back(b);
    }
    ++n;
  }
  bool any = false;
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = (i < kFew ? few[i] : more[i - kFew]).get()) any |= b->CallMethod(method, arg);
  return any;
}

}  // namespace platform::anim_detail
