#pragma once
#include "platform/core/Runtime.h"

namespace content {

// Registers the game's scenes and resources with the runtime.
void RegisterAll(platform::Runtime& rt);

}  // namespace content
