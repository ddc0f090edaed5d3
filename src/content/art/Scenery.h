#pragma once
// The country beside the line: trees, houses, hills, fields, roads and ponds, generated from a seed
// and kept clear of the track. Each patch of land is one shared-nothing static mesh with a coarse
// stand-in for when it is far away.
#include <vector>


#include "content/art/MeshKit.h"
#include "platform/core/GameObject.h"

namespace content::art {

// Single pieces, into a kit, standing on `at` (y = the ground), for the scene builders' own placements.
void Tree(MeshKit& kit, const platform::Vector3& at, float height, int kind);
void House(MeshKit& kit, const platform::Vector3& at, float yaw, int kind);
// The same house, with its windows and door (`panes`) or without, as it is drawn from afar.
void HouseOf(MeshKit& kit, const platform::Vector3& at, float yaw, int kind, bool panes);
void Hill(MeshKit& kit, const platform::Vector3& at, float radius, float height);
// A round pond of `radius`, its water a hair above `at`.
void Pond(MeshKit& kit, const platform::Vector3& at, float radius);

// Shared meshes of one tree and one house of each kind, standing on their origin.
platform::MeshPtr TreeMesh(int kind);
platform::MeshPtr HouseMesh(int kind);

// Fields, roads, ponds, trees, villages and hills on the ground rectangle centred at `centre` of
// `size` (x, z), kept clear of the track pieces `track` (each a polyline). Land further than `reach`
// from the track is left as plain ground. Returns the holder object.
platform::GameObject* Countryside(const platform::Vector3& centre, platform::Vector2 size,
                                  const std::vector<std::vector<platform::Vector3>>& track, float reach,
                                  unsigned seed);
// The polylines of every track piece in the scene.
std::vector<std::vector<platform::Vector3>> TrackLines();

}  // namespace content::art
