#pragma once
// The plain ground under a scene: one flat face, left out under what stands on it. The rasteriser pays
// for every pixel of a face whether or not something nearer hides it, and the ground reaches under
// every platform and building of a level.
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"

namespace content::art {

// The plain ground's top under the rails' foot. What stands on the ground reaches down to it, so that
// no gap under its walls shows the ground it hides.
constexpr float kGroundBelowRail = 0.1f;

// A convex outline on the ground (x, z), in either winding, that hides all ground inside it from above.
struct Footprint {
  std::vector<platform::Vector2> corners;
};

// The footprint of a box of `size` (x, z) centred on `t`'s origin in its own frame, moved in by `inset`
// on every side.
Footprint BoxFootprint(const platform::Transform& t, platform::Vector2 size, float inset);

// The ground's top: a `size` (x, z) rectangle centred on the origin, facing up, without the parts under
// `holes` (given relative to the rectangle's centre). It is cut into cells, each split round the holes
// inside it; where pieces meet, each has a corner wherever another has one, so that no pixel falls
// between them.
platform::MeshPtr GroundMesh(platform::Vector2 size, const std::vector<Footprint>& holes);

}  // namespace content::art
