#pragma once
// The level's HUD: both slider sets, the named 3D buttons, texts, indicators and the end pages in front
// of an orthographic camera standing off the map.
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
