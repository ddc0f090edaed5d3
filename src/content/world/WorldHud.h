#pragma once
// The levels' scene's HUD: the shared level HUD, with the map camera standing off the map.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {
class UIcontrols;
}

namespace content::world {

game::UIcontrols* BuildWorldHud(platform::GameObject* main_cam, platform::Camera* main_camera,
                                platform::Camera* map_camera, const std::vector<int>& level_targets);

}  // namespace content::world
