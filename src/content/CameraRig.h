#pragma once
// The camera rig of a level scene: the main camera with its audio listener, the chase and cab views,
// the orbit view, and the level map's orthographic camera.
#include "platform/core/GameObject.h"

namespace content {

// Builds the rig at a pose; the map camera looks straight down on `map_centre` from high above.
platform::GameObject* BuildCameraRig(const platform::Vector3& at, const platform::Vector3& euler,
                                     const platform::Vector3& map_centre, float map_size);

}  // namespace content
