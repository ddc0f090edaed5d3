#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/art/GroundMesh.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

using namespace platform;
using content::art::Footprint;

namespace {

Footprint Outline(Vector2 centre, Vector2 size, float yaw_deg) {
  const float c = std::cos(yaw_deg * Mathf::Deg2Rad), s = std::sin(yaw_deg * Mathf::Deg2Rad);
  Footprint f;
  for (const Vector2& k : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
    const Vector2 p{k.x * size.x / 2, k.y * size.y / 2};
    f.corners.push_back({centre.x + c * p.x - s * p.y, centre.y + s * p.x + c * p.y});
  }
  return f;
}

double Cross(Vector2 a, Vector2 b, Vector2 c) {
  return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
}

bool Inside(const Footprint& f, Vector2 p) {
  int pos = 0, neg = 0;
  for (size_t i = 0; i < f.corners.size(); ++i) {
    const double s = Cross(f.corners[i], f.corners[(i + 1) % f.corners.size()], p);
    pos += s > 1e-6, neg += s < -1e-6;
  }
  return pos == 0 || neg == 0;
}

// Whether a -> b runs along one edge of `f`.
bool AlongEdge(const Footprint& f, Vector2 a, Vector2 b) {
  for (size_t i = 0; i < f.corners.size(); ++i) {
    const Vector2 p = f.corners[i], q = f.corners[(i + 1) % f.corners.size()];
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (std::fabs(Cross(p, q, a)) / len < 1e-3 && std::fabs(Cross(p, q, b)) / len < 1e-3) return true;
  }
  return false;
}

// Platforms turned every which way, astride the lines that cells of any round size share.
std::vector<Footprint> CrossingBorders() {
  std::vector<Footprint> out;
  for (int k = 0; k < 9; ++k) out.push_back(Outline({-2000.0f + 2000.0f * (k % 3), -1000.0f + 1000.0f * (k / 3)}, {200, 6.4f}, 17.0f + 29 * k));
  return out;
}

struct Case {
  std::string name;
  Vector2 size;
  std::vector<Footprint> holes;
  double hole_area;  // of the holes' union within the ground
};

}  // namespace

// The ground's top faces up, covers its rectangle but for the holes, and is closed: every edge inside it
// is shared by two faces, so that no pixel can fall between pieces (a corner of one piece in the middle
// of another's edge would leave such gaps).
TEST(GroundMeshTest, CoversAllButTheHolesWithoutGaps) {
  const std::vector<Case> cases = {
      {"plain", {3000, 2000}, {}, 0},
      {"inside a cell", {3000, 2000}, {Outline({-1100, 300}, {200, 6}, 0)}, 1200},
      {"turned across cell borders", {8000, 6000}, CrossingBorders(), 9 * 1280},
      {"side by side", {3000, 2000}, {Outline({10, 10}, {200, 6}, 80), Outline({21, 12}, {200, 6}, 80)}, 2400},
      {"overlapping", {3000, 2000}, {Outline({0, 0}, {20, 20}, 0), Outline({10, 10}, {20, 20}, 0)}, 700},
      {"at a corner of four cells", {8000, 8000}, {Outline({0, 0}, {40, 40}, 45)}, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshPtr m = content::art::GroundMesh(c.size, c.holes);
    ASSERT_FALSE(m->triangles.empty());
    double area = 0;
    std::map<std::pair<uint32_t, uint32_t>, int> edges;  // directed, counted
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
      const uint32_t t[3] = {m->triangles[i], m->triangles[i + 1], m->triangles[i + 2]};
      const Vector3 a = m->vertices[t[0]], b = m->vertices[t[1]], cc = m->vertices[t[2]];
      const Vector3 n = Vector3::Cross(b - a, cc - a);  // the front, clockwise seen from it
      ASSERT_GE(n.y, 0) << "a face turned down";  // slivers may have no area left in floats
      area += n.y / 2;
      const Vector2 mid{(a.x + b.x + cc.x) / 3, (a.z + b.z + cc.z) / 3};
      for (const Footprint& h : c.holes) EXPECT_FALSE(Inside(h, mid)) << "ground under a hole";
      for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
    }
    EXPECT_NEAR(area, double(c.size.x) * c.size.y - c.hole_area, 1.0);
    for (const auto& [e, count] : edges) {
      EXPECT_EQ(count, 1) << "an edge drawn twice";
      if (edges.count({e.second, e.first})) continue;
      const Vector3 a = m->vertices[e.first], b = m->vertices[e.second];
      const Vector2 a2{a.x, a.z}, b2{b.x, b.z};
      const bool border = (std::fabs(a.x) == c.size.x / 2 && a.x == b.x) || (std::fabs(a.z) == c.size.y / 2 && a.z == b.z);
      bool rim = false;
      for (const Footprint& h : c.holes) rim = rim || AlongEdge(h, a2, b2);
      EXPECT_TRUE(border || rim) << "an open edge inside the ground at (" << a.x << ", " << a.z << ") - (" << b.x
                                 << ", " << b.z << ")";
    }
  }
}

// A footprint follows its object's place and turn, moved in from every side.
TEST(GroundMeshTest, BoxFootprintIsTheObjectsOutlineMovedIn) {
  Runtime rt;
  GameObject* g = GameObject::Create("Slab");
  g->transform()->SetPosition({100, 0, -50});
  g->transform()->SetEulerAngles({0, 90, 0});
  const Footprint f = content::art::BoxFootprint(*g->transform(), {6, 200}, 0.5f);
  ASSERT_EQ(f.corners.size(), 4u);
  for (const Vector2& c : f.corners) {
    // Turned a quarter, its length runs along x.
    EXPECT_NEAR(std::fabs(c.x - 100), 99.5f, 1e-3f);
    EXPECT_NEAR(std::fabs(c.y + 50), 2.5f, 1e-3f);
  }
}
