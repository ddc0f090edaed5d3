/*
 * Checks the mesh builders' winding, size and handling of short input, normal recalculation with a
 * bad index, and the release and remake of a mesh's arrays. One helper tests facing for all the
 * built shapes by comparing each triangle's cross product with its vertex normals. The release
 * test fills its mesh and remakes it with the same function, so the restored arrays can be
 * compared with copies taken beforehand.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every triangle must face the way its vertex normals point (clockwise from the front), or back-face
// culling removes the visible side.
void ExpectFrontFacing(const Mesh& m, const char* what) {
  // A failed ASSERT here leaves only this helper; the calling test goes on with its own checks.
  ASSERT_EQ(m.triangles.size() % 3, 0u) << what;
  ASSERT_EQ(m.normals.size(), m.vertices.size()) << what;
  // Without this an empty mesh would pass, since the loop below would never run.
  ASSERT_FALSE(m.triangles.empty()) << what;
  for (size_t i = 0; i < m.triangles.size(); i += 3) {
    uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
    // Stops before an index past the end is used to read a vertex.
    ASSERT_LT(std::max({a, b, c}), m.vertices.size()) << what;
    // For (0,0,0), (0,1,0), (1,0,0) the product is (0,0,-1): clockwise when seen from -z, and
    // facing that way.
    Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (face.SqrMagnitude() < 1e-12f) continue;  // degenerate (sphere poles)
    // Only the sign of the dot product counts, so the sum needs no averaging.
    Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
    EXPECT_GT(Vector3::Dot(face, n), 0) << what << " triangle " << i / 3;
  }
}

TEST(MeshTest, BuiltMeshesFaceOutwardAndHaveTheirSize) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    Vector3 size;
  };
  // Profile points run clockwise with x to the right and y up, as in the rail profile of the next
  // test.
  std::vector<Vector2> square = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  // Sizes are full extents, so radius 0.5 is 1 wide. Twelve sides divide by four, which lets
  // vertices fall on both the x and z axes; ten would miss the full width by more than the
  // tolerance.
  Case cases[] = {
      {"box", MeshBuilder::Box({2, 3, 4}), {2, 3, 4}},
      {"cylinder", MeshBuilder::Cylinder(0.5f, 2, 12), {1, 2, 1}},
      {"plane", MeshBuilder::Plane(10, 6, 3), {10, 0, 6}},
      {"quad", MeshBuilder::Quad(2, 1), {2, 1, 0}},
      {"sphere", MeshBuilder::Sphere(1, 16, 12), {2, 2, 2}},
      {"extrusion", MeshBuilder::Extrude(square, {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}), {2, 2, 10}},
  };
  for (auto& c : cases) {
    ExpectFrontFacing(*c.mesh, c.name);
    Vector3 s = c.mesh->bounds().size();
    EXPECT_NEAR(s.x, c.size.x, 1e-3f) << c.name;
    EXPECT_NEAR(s.y, c.size.y, 1e-3f) << c.name;
    EXPECT_NEAR(s.z, c.size.z, 1e-3f) << c.name;
  }
}

TEST(MeshTest, ExtrusionFollowsATurningPathAndRejectsShortInput) {
  // A rail profile swept round a right-angle bend stays on the path's points.
  std::vector<Vector2> rail = {{-0.1f, 0}, {-0.1f, 0.2f}, {0.1f, 0.2f}, {0.1f, 0}};
  auto m = MeshBuilder::Extrude(rail, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
  ExpectFrontFacing(*m, "bend");
  Bounds b = m->bounds();
  EXPECT_NEAR(b.max.x, 10, 0.2f);
  EXPECT_NEAR(b.max.y, 0.2f, 1e-4f);
  // Too short a path or profile gives an empty mesh, not null, so the result can be dereferenced
  // directly.
  EXPECT_TRUE(MeshBuilder::Extrude(rail, {{0, 0, 0}})->vertices.empty());
  EXPECT_TRUE(MeshBuilder::Extrude({{0, 0}}, {{0, 0, 0}, {1, 0, 0}})->vertices.empty());
}

// Index 7 lies beyond the three vertices, so the second triangle must be passed over while the
// first still yields its normal along -z.
TEST(MeshTest, RecalculateNormalsIgnoresBadIndices) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m.triangles = {0, 1, 2, 0, 1, 7};
  uint64_t v = m.version();
  m.RecalculateNormals();
  EXPECT_GT(m.version(), v);
  EXPECT_NEAR(m.normals[0].z, -1, 1e-5f);
}

// A mesh that can be made again lets its arrays and its stand-ins' go and gets them back as they were;
// one that cannot keeps them.
TEST(MeshTest, ReleasedMeshKeepsItsBoundsAndIsMadeAgainAsItWas) {
  auto fill = [](Mesh& m) {
    MeshPtr box = MeshBuilder::Box({2, 4, 6});
    m.vertices = box->vertices;
    m.normals = box->normals;
    m.triangles = box->triangles;
    MeshPtr stand_in = MeshBuilder::Box({2, 4, 6});
    m.lods.at(0).mesh->vertices = stand_in->vertices;
    m.lods.at(0).mesh->triangles = stand_in->triangles;
  };
  int made = 0;
  Mesh m;
  m.lods.push_back({std::make_shared<Mesh>(), 10});
  fill(m);
  // The callback holds references to the counter and the fill function, both declared before the
  // mesh and so outliving it.
  m.SetRemake([&](Mesh& again) {
    ++made;
    fill(again);
  });
  const std::vector<Vector3> vertices = m.vertices;
  const std::vector<uint32_t> triangles = m.triangles;
  const uint64_t version = m.version();

  m.Release();
  EXPECT_TRUE(m.released());
  EXPECT_TRUE(m.vertices.empty());
  EXPECT_TRUE(m.triangles.empty());
  EXPECT_TRUE(m.lods[0].mesh->vertices.empty());
  EXPECT_EQ(m.vertexCount(), static_cast<int>(vertices.size()));
  EXPECT_EQ(m.lods[0].mesh->vertexCount(), static_cast<int>(vertices.size()));
  EXPECT_FLOAT_EQ(m.bounds().size().z, 6);
  // Neither releasing nor restoring changes the version, so a reader that compares versions sees
  // the same mesh throughout.
  EXPECT_EQ(m.version(), version);

  m.Restore();
  m.Restore();  // made once, however often asked
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(m.released());
  EXPECT_EQ(m.vertices.size(), vertices.size());
  EXPECT_EQ(m.triangles, triangles);
  EXPECT_EQ(m.lods[0].mesh->vertexCount(), static_cast<int>(vertices.size()));
  EXPECT_EQ(m.version(), version);

  // No remake function is set here, so Release must leave the arrays alone: nothing could bring
  // them back.
  Mesh kept;
  kept.vertices = vertices;
  kept.Release();
  EXPECT_FALSE(kept.released());
  EXPECT_EQ(kept.vertices.size(), vertices.size());
}

}  // namespace
