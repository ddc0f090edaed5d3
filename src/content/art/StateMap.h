#pragma once
// The level page's map of the ten states: the country drawn as a small texture, each state a coloured
// region around its station with borders between them, the sea around the coast.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"

namespace content::art {

// Draws the map on `ground` (a flat quad of `size`, x east and z north, centred on its origin): the
// regions are the parts of the country nearest each of `points` (local x, z), and each gets its name
// from `names` as a label lying on the map.
void ShowStateMap(platform::GameObject* ground, platform::Vector2 size, const std::vector<platform::Vector3>& points,
                  const std::vector<std::string>& names);

// A map pin: a post with a round head of `color`, standing on its origin. Shared per colour.
platform::MeshPtr MapPin(const platform::Color& color);

}  // namespace content::art
