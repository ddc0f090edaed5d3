#include <gtest/gtest.h>

#include <cmath>

#include "content/art/MeshKit.h"
#include "content/art/StationArt.h"
#include "platform/core/Runtime.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

using namespace platform;
using content::art::MeshKit;

namespace {

// Triangles whose face normal points along +axis and along -axis.
std::pair<int, int> CapsAlong(const Mesh& m, const Vector3& axis) {
  int high = 0, low = 0;
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const Vector3 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]],
                  c = m.vertices[m.triangles[i + 2]];
    // Clockwise seen from the front: the front is along (b - a) x (c - a).
    const float along = Vector3::Dot(Vector3::Cross(b - a, c - a).Normalized(), axis);
    if (along > 0.99f) ++high;
    if (along < -0.99f) ++low;
  }
  return {high, low};
}

// The kit's axes and the directions they run in.
const struct {
  MeshKit::Axis axis;
  Vector3 dir;
} kAxes[] = {{MeshKit::Axis::X, Vector3::Right()},
             {MeshKit::Axis::Y, Vector3::Up()},
             {MeshKit::Axis::Z, Vector3::Forward()}};

TEST(MeshKitTest, ACylinderKeepsExactlyTheCapsAskedForAtTheirEndsOfItsAxis) {
  using E = MeshKit::Ends;
  const struct {
    E ends;
    bool high, low;
  } cases[] = {{E::Both, true, true}, {E::High, true, false}, {E::Low, false, true}, {E::None, false, false}};
  constexpr int kSegments = 8;
  for (const auto& ax : kAxes)
    for (const auto& c : cases) {
      MeshKit kit;
      kit.Cylinder({1, 2, 3}, 0.5f, 2.0f, ax.axis, Color::White(), kSegments, c.ends);
      MeshPtr m = kit.Build();
      const auto [high, low] = CapsAlong(*m, ax.dir);
      const int axis_index = static_cast<int>(ax.axis), ends_index = static_cast<int>(c.ends);
      EXPECT_EQ(high, c.high ? kSegments : 0) << "axis " << axis_index << " ends " << ends_index;
      EXPECT_EQ(low, c.low ? kSegments : 0) << "axis " << axis_index << " ends " << ends_index;
      // The side is whole either way, and no vertex is left over from a dropped cap.
      EXPECT_EQ(m->triangles.size() / 3, static_cast<size_t>(2 * kSegments + high + low));
      EXPECT_EQ(m->vertices.size(), static_cast<size_t>(2 * (kSegments + 1) + (high ? kSegments + 1 : 0) +
                                                        (low ? kSegments + 1 : 0)));
    }
}

TEST(MeshKitTest, ADiscFacesTheWayAskedAlongEachAxis) {
  for (const auto& ax : kAxes)
    for (bool positive : {true, false}) {
      MeshKit kit;
      kit.Disc({1, 2, 3}, 0.5f, ax.axis, positive, Color::White(), 8);
      MeshPtr m = kit.Build();
      const auto [high, low] = CapsAlong(*m, ax.dir);
      EXPECT_EQ(high, positive ? 8 : 0) << static_cast<int>(ax.axis);
      EXPECT_EQ(low, positive ? 0 : 8) << static_cast<int>(ax.axis);
      for (const Vector3& v : m->vertices) EXPECT_LE(Vector3::Distance(v, {1, 2, 3}), 0.5f + 1e-5f);
    }
}

// A prism keeps the end faces asked for, and its sides whole.
TEST(MeshKitTest, APrismKeepsTheEndsAskedFor) {
  using E = MeshKit::Ends;
  const std::vector<Vector2> section{{-1, 0}, {1, 0}, {1, 1}, {0, 2}, {-1, 1}};
  const struct {
    E ends;
    bool high, low;
  } cases[] = {{E::Both, true, true}, {E::High, true, false}, {E::Low, false, true}, {E::None, false, false}};
  for (const auto& c : cases) {
    MeshKit kit;
    kit.Prism({1, 2, 3}, section, 4.0f, Color::White(), c.ends);
    MeshPtr m = kit.Build();
    const auto [high, low] = CapsAlong(*m, Vector3::Forward());
    const int n = static_cast<int>(section.size());
    EXPECT_EQ(high, c.high ? n : 0) << static_cast<int>(c.ends);
    EXPECT_EQ(low, c.low ? n : 0) << static_cast<int>(c.ends);
    EXPECT_EQ(m->triangles.size() / 3, static_cast<size_t>(2 * n + high + low)) << static_cast<int>(c.ends);
  }
  // A side left open goes alone: the one from corner 2 to corner 3 faces up and out to +x.
  const Vector3 slope = Vector3(1, 1, 0).Normalized();
  for (int open : {-1, 2}) {
    MeshKit kit;
    kit.Prism({1, 2, 3}, section, 4.0f, Color::White(), E::None, open);
    MeshPtr m = kit.Build();
    EXPECT_EQ(CapsAlong(*m, slope).first, open < 0 ? 2 : 0) << open;
    EXPECT_EQ(m->triangles.size() / 3, static_cast<size_t>(2 * section.size() - (open < 0 ? 0 : 2))) << open;
  }
}

// A box keeps exactly the faces asked for, each facing out on its own side of the box.
TEST(MeshKitTest, ABoxKeepsTheFacesAskedForFacingOut) {
  using M = MeshKit;
  const struct {
    unsigned face;
    Vector3 dir;
  } sides[] = {{M::kLowX, Vector3::Left()}, {M::kHighX, Vector3::Right()}, {M::kLowY, Vector3::Down()},
               {M::kHighY, Vector3::Up()},  {M::kLowZ, Vector3::Back()},   {M::kHighZ, Vector3::Forward()}};
  const Vector3 at{1, 2, 3}, size{2, 4, 6};
  for (unsigned faces : {unsigned{M::kAllFaces}, unsigned{M::kHighY}, unsigned{M::kAllFaces & ~M::kHighY},
                         unsigned{M::kLowX | M::kHighZ}, unsigned{M::kAllFaces & ~(M::kLowY | M::kHighY)}}) {
    MeshKit kit;
    kit.Box(at, size, Color::White(), {}, faces);
    MeshPtr m = kit.Build();
    int kept = 0;
    for (const auto& side : sides) {
      const bool want = faces & side.face;
      kept += want;
      EXPECT_EQ(CapsAlong(*m, side.dir).first, want ? 2 : 0) << "faces " << faces << " side " << side.face;
    }
    EXPECT_EQ(m->triangles.size(), static_cast<size_t>(6 * kept)) << faces;
    EXPECT_EQ(m->vertices.size(), static_cast<size_t>(4 * kept)) << faces;
    // Every corner is a corner of the whole box.
    for (const Vector3& v : m->vertices) {
      const Vector3 d = v - at;
      EXPECT_NEAR(std::fabs(d.x), size.x / 2, 1e-5f);
      EXPECT_NEAR(std::fabs(d.y), size.y / 2, 1e-5f);
      EXPECT_NEAR(std::fabs(d.z), size.z / 2, 1e-5f);
    }
  }
}

// A ring covers only what lies between its hole and its rim, and its corners fall on those of cylinders
// of the same axis and segments, so that it meets a boiler's side and a door's rim without a gap.
TEST(MeshKitTest, ARingMeetsCylindersOfItsRimAndItsHole) {
  constexpr int kSegments = 14;
  const Vector3 at{1, 2, 3};
  for (const auto& ax : kAxes)
    for (bool positive : {true, false}) {
      MeshKit kit;
      kit.Disc(at, 1.0f, ax.axis, positive, Color::White(), kSegments, 0.85f);
      MeshPtr ring = kit.Build();
      const auto [high, low] = CapsAlong(*ring, ax.dir);
      EXPECT_EQ(high, positive ? 2 * kSegments : 0) << static_cast<int>(ax.axis);
      EXPECT_EQ(low, positive ? 0 : 2 * kSegments) << static_cast<int>(ax.axis);
      for (float radius : {1.0f, 0.85f}) {
        kit.Cylinder(at, radius, 0.0f, ax.axis, Color::White(), kSegments, MeshKit::Ends::None);
        MeshPtr side = kit.Build();
        int met = 0;
        for (const Vector3& v : ring->vertices) {
          bool on = false;
          for (const Vector3& c : side->vertices) on = on || Vector3::Distance(v, c) < 1e-4f;
          met += on;
        }
        EXPECT_EQ(met, kSegments) << "axis " << static_cast<int>(ax.axis) << " radius " << radius;
      }
    }
}

// The name faces of the boards under `g`.
std::vector<MeshRenderer*> NameFaces(GameObject* g) {
  std::vector<MeshRenderer*> out;
  for (MeshRenderer* r : g->GetComponentsInChildren<MeshRenderer>())
    if (r->gameObject()->name() == "Name") out.push_back(r);
  return out;
}

// How many pixels of the plate's row are nearly white (the letters).
int LetterPixels(const Texture& t, const Mesh& plate) {
  float v0 = 1, v1 = 0;
  for (const Vector2& uv : plate.uv) v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
  int n = 0;
  for (int y = static_cast<int>(v0 * t.height()); y < static_cast<int>(v1 * t.height()); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).b > 0.9f && t.GetPixel(x, y).r > 0.9f) ++n;
  return n;
}

// Only the flat faces at or under the ground that face down go, with their own vertices; what is left
// still points at the right corners.
TEST(MeshKitTest, DroppingFacesUnderTheGroundKeepsAllElse) {
  struct Case {
    const char* what;
    float bottom;  // of a unit box
    bool ground_up;  // a ground quad facing up at y = 0 as well
    int triangles, vertices;
  };
  const Case cases[] = {
      {"standing on the ground: its foot goes", 0.0f, false, 10, 20},
      {"sunk into it: its foot goes", -0.5f, false, 10, 20},
      {"floating above it: all stay", 0.5f, false, 12, 24},
      {"beside a ground quad, which faces up and stays", 0.0f, true, 12, 24},
  };
  for (const Case& c : cases) {
    MeshKit kit;
    kit.Box({0, c.bottom + 0.5f, 0}, {1, 1, 1}, Color::White());
    if (c.ground_up) kit.Ground({5, 0, 0}, {2, 2}, Color::White());
    kit.DropFacesUnder(0);
    MeshPtr m = kit.Build();
    EXPECT_EQ(static_cast<int>(m->triangles.size() / 3), c.triangles) << c.what;
    EXPECT_EQ(static_cast<int>(m->vertices.size()), c.vertices) << c.what;
    ASSERT_EQ(m->normals.size(), m->vertices.size()) << c.what;
    ASSERT_EQ(m->colors.size(), m->vertices.size()) << c.what;
    for (size_t i = 0; i < m->triangles.size(); i += 3) {
      const Vector3 &a = m->vertices.at(m->triangles[i]), &b = m->vertices.at(m->triangles[i + 1]),
                    &d = m->vertices.at(m->triangles[i + 2]);
      // Each face still faces the way its vertices' normal says.
      EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, d - a), m->normals[m->triangles[i]]), 0) << c.what;
    }
  }
}

TEST(StationArtTest, NameBoardsShowTheirStationsNameOnBothFacesEachReadingLeftToRight) {
  if (!Font::Default()) GTEST_SKIP() << "no font here";
  Runtime rt;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* a2 = GameObject::Create("A2");
  content::art::ShowPlatform(a, 6, 200, 1, "ALPHA");
  content::art::ShowPlatform(b, 6, 200, 1, "BETA");
  content::art::ShowPlatform(a2, 6, 200, -1, "ALPHA");
  const auto fa = NameFaces(a), fb = NameFaces(b), fa2 = NameFaces(a2);
  ASSERT_EQ(fa.size(), 2u);  // a board at each end of the canopy
  ASSERT_EQ(fb.size(), 2u);
  ASSERT_EQ(fa2.size(), 2u);
  const MeshPtr& ma = *fa[0]->mesh();
  const MeshPtr& mb = *fb[0]->mesh();
  // One plate per name, opaque so that it is drawn with the still scenery.
  EXPECT_EQ(ma.get(), fa[1]->mesh()->get());
  EXPECT_EQ(ma.get(), fa2[0]->mesh()->get());
  EXPECT_NE(ma.get(), mb.get());
  EXPECT_EQ(fa[0]->material().color.a, 1.0f);
  ASSERT_TRUE(fa[0]->material().mainTexture);
  ASSERT_TRUE(fb[0]->material().mainTexture);
  EXPECT_GT(LetterPixels(*fa[0]->material().mainTexture, *ma), 100);
  EXPECT_GT(LetterPixels(*fb[0]->material().mainTexture, *mb), 100);
  // Different names, different rows.
  EXPECT_NE(ma->uv[0].y, mb->uv[0].y);
  // Each face: its text starts (u = 0) at the viewer's left, which is -x seen from -z and +x seen from +z.
  for (size_t i = 0; i < ma->vertices.size(); ++i) {
    const Vector3& p = ma->vertices[i];
    const bool left = ma->normals[i].z < 0 ? p.x < 0 : p.x > 0;
    EXPECT_EQ(ma->uv[i].x, left ? 0.0f : 1.0f) << i;
  }
}

}  // namespace
