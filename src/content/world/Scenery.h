#pragma once
// The scenery of the data files, one placement at a time, beside a line: the ring of the levels' world
// or the tutorial level's route. Each kind of placement ("ground", "grove", ...) has its builder here.
#include <memory>
#include <vector>

#include "content/art/GroundMesh.h"
#include "content/world/WorldMap.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"

namespace content::world {

// Builds one placement beside `line` in the scene being created; the ground leaves out what lies under
// `covers` (world footprints of what stands on it).
void BuildScenery(const Placement& p, const Ring& line, const std::vector<art::Footprint>& covers = {});
// Registers the "ThemePieces/" template of every grove among `placements`, streamed in beside `line`.
void RegisterGroves(platform::Runtime& rt, const std::vector<Placement>& placements, const Ring& line);

}  // namespace content::world
