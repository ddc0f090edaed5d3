#pragma once
// Pictures on the menu pages: a coin beside every coin figure, padlocks on closed levels and the star
// slots of open ones on the level grid.
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Text;
}

namespace content::art {

// Puts a gold coin inside the left end of `label`'s rect, `size` canvas units across (0: the rect's
// height).
void CoinBeside(platform::Text* label, float size = 0);
// A small heap of gold coins under `parent`, centred at `at`, each `size` canvas units across.
void CoinHeap(platform::GameObject* parent, platform::Vector2 at, float size);
// The level grid's tile backgrounds, of `width` x `height` canvas units: a closed level's grey tile with
// a padlock, an open level's green one with three empty star slots at `stars_y` below its middle,
// `star_gap` apart.
platform::SpritePtr LockedLevelTile(float width, float height);
platform::SpritePtr OpenLevelTile(float width, float height, float stars_y, float star_gap, float star_size);

}  // namespace content::art
