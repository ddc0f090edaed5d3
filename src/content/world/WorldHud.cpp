/*
 * Passes its arguments unchanged to the shared level HUD builder and returns the ui pointer from
 * the result.
 */
#include "content/world/WorldHud.h"

#include "content/LevelHud.h"

namespace content::world {

game::UIcontrols* BuildWorldHud(platform::GameObject* main_cam, platform::Camera* main_camera,
                                platform::Camera* map_camera, const std::vector<int>& level_targets) {
  return BuildLevelHud(main_cam, main_camera, map_camera, level_targets).ui;
}

}  // namespace content::world
