#pragma once
// Track as the player sees it: two steel rails on sleepers on a ballast bed, and signal posts.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace content::art {

// What a track piece is, for its bed: branches lie a hair lower than the line they leave, so that
// where two beds overlap at a junction the through line is drawn on top.
enum class TrackBed { Main, Branch };

// Gives `g` the look of track along `path` (world points, as its rail follows them): the ballast
// with its sleepers on `g` and the rails on a child "Rails".
void ShowTrack(platform::GameObject* g, const std::vector<platform::Vector3>& path, TrackBed bed = TrackBed::Main);
// The ballast texture: gravel with one sleeper across it per repeat. Shared.
const platform::TexturePtr& SleeperTexture();
// A signal post standing at `at` beside the track running along `yaw`, with a head for each direction.
platform::GameObject* SignalPost(const std::string& name, const platform::Vector3& at, float yaw);

}  // namespace content::art
