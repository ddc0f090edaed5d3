#pragma once
// The tutorial level's additions to the level HUD: the slider tutorial and the cab tutorial with their
// hints, on a panel in the middle of the screen where no control stands.
#include "content/LevelHud.h"

namespace content {

void BuildTutorialHud(const LevelHud& hud);

}  // namespace content
