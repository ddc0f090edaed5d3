#pragma once
// Small helpers the scene and resource builders share.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"

namespace content {

// A new object under `parent` (or at the root) at a local position.
platform::GameObject* Child(platform::GameObject* parent, const std::string& name,
                            const platform::Vector3& local = {});
// Adds a box mesh of that size and colour.
void BoxLook(platform::GameObject* go, const platform::Vector3& size, const platform::Color& color);

}  // namespace content
