#include <gtest/gtest.h>

#include <vector>

#include "content/art/Scenery.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

std::vector<MeshPtr> LandMeshes(GameObject* holder) {
  std::vector<MeshPtr> out;
  for (MeshFilter* f : holder->GetComponentsInChildren<MeshFilter>()) out.push_back(f->mesh());
  return out;
}

// A straight line along z at `x`.
std::vector<std::vector<Vector3>> LineAt(float x) { return {{{x, 0, -2000}, {x, 0, 2000}}}; }

// The country is built once and its meshes reused; it must still follow the track it is given.
TEST(CountrysideTest, ReusesTheCountryOnlyForTheSameTrack) {
  Runtime rt;
  const Vector3 centre{0, 0, 0};
  const Vector2 size{4000, 4000};
  auto a = LandMeshes(content::art::Countryside(centre, size, LineAt(0), 600, 7));
  ASSERT_FALSE(a.empty());
  auto again = LandMeshes(content::art::Countryside(centre, size, LineAt(0), 600, 7));
  EXPECT_EQ(again, a);  // the same shared meshes

  auto moved = LandMeshes(content::art::Countryside(centre, size, LineAt(1500), 600, 7));
  ASSERT_FALSE(moved.empty());
  EXPECT_NE(moved.front(), a.front());
  EXPECT_NE(moved.size(), a.size());  // the land near the other line, not the first line's

  // Built anew for the first line again: the same land. Its arrays are let go until something draws it,
  // and made again as they were built.
  auto back = LandMeshes(content::art::Countryside(centre, size, LineAt(0), 600, 7));
  ASSERT_EQ(back.size(), a.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(back[i]->released());
    EXPECT_EQ(back[i]->vertexCount(), a[i]->vertexCount());
    back[i]->Restore();
    a[i]->Restore();
    ASSERT_GT(back[i]->vertexCount(), 0);
    EXPECT_EQ(back[i]->vertices.size(), static_cast<size_t>(a[i]->vertexCount()));
    EXPECT_EQ(back[i]->triangles, a[i]->triangles);
    ASSERT_EQ(back[i]->lods.size(), a[i]->lods.size());
    for (size_t l = 0; l < a[i]->lods.size(); ++l) {
      EXPECT_FALSE(back[i]->lods[l].mesh->triangles.empty());
      EXPECT_EQ(back[i]->lods[l].mesh->triangles, a[i]->lods[l].mesh->triangles);
    }
  }
}

}  // namespace
