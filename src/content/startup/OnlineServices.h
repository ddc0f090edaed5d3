#pragma once
#include "platform/core/GameObject.h"

namespace content {

// Adds the push reminders (with their texts) and the remote configuration reader to the start-up
// scene's kept-alive manager object. Call it after the manager, the reward sink, the host bridge and
// the promotion popup and strip exist: the reader's start reaches them.
void AddOnlineServices(platform::GameObject* managerRoot);

}  // namespace content
