#pragma once
// The five locomotive models of the train page, in its order, each a single shared mesh in the
// locomotive's frame: front towards +z, rail top at y = -1.5.
#include "platform/render/Mesh.h"

namespace content::art {

constexpr int kLocomotiveModels = 5;
// Model 1..5 (clamped); built once, then shared.
platform::MeshPtr LocomotiveMesh(int model);

}  // namespace content::art
