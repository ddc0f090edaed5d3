/*
 * Answers questions about the owning object by forwarding them, and hands out class numbers.
 */
#include "platform/core/Component.h"

#include <atomic>

#include "platform/core/GameObject.h"

namespace platform {

int Component::NextTypeNumber() {
  // Atomic, so classes first numbered on different threads get different numbers.
  static std::atomic<int> next{0};
  return next++;
}

Transform* Component::transform() const { return game_object_ ? game_object_->transform() : nullptr; }
const std::string& Component::tag() const { return game_object_->tag(); }
bool Component::CompareTag(const std::string& t) const { return game_object_ && game_object_->CompareTag(t); }

}  // namespace platform
