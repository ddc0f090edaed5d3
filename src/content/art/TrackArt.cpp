#include "content/art/TrackArt.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/art/GroundMesh.h"
#include "content/art/MeshKit.h"
#include "platform/render/Renderer.h"

namespace content::art {
using namespace platform;

namespace {

constexpr float kSleeperSpacing = 0.8f;
constexpr float kHalfGauge = 0.75f;

// Vertical offsets that keep a branch's bed under the line's where they overlap.
float BedDrop(TrackBed bed) { return bed == TrackBed::Branch ? 0.03f : 0.0f; }

std::vector<Vector3> Lowered(const std::vector<Vector3>& path, float by) {
  std::vector<Vector3> out = path;
  for (Vector3& p : out) p.y -= by;
  return out;
}

// Track meshes run the length of the line and are only ever drawn merged: each is made again from its
// path when the renderer merges it instead of being kept beside its merged copy.
MeshPtr MadeAgainWhenDrawn(std::function<MeshPtr()> make) {
  MeshPtr mesh = make();
  mesh->SetRemake([make](Mesh& m) {
    MeshPtr again = make();
    m.vertices = std::move(again->vertices);
    m.normals = std::move(again->normals);
    m.uv = std::move(again->uv);
    m.colors = std::move(again->colors);
    m.triangles = std::move(again->triangles);
  });
  mesh->Release();
  return mesh;
}

// The bed's top carries the sleepers; its sides would slope from kTop to kFoot across the path. The
// ground hides their lower part, so they stop where they meet it: the rasteriser pays for every pixel
// of a face, hidden or not.
constexpr Vector2 kTop{1.4f, 0.02f}, kFoot{2.3f, -0.3f};
// The share of a side, from kFoot, under the ground, for a bed whose path lies `drop` under the rails'
// foot.
float BuriedShare(float drop) {
  return std::clamp((drop - kGroundBelowRail - kFoot.y) / (kTop.y - kFoot.y), 0.0f, 1.0f);
}

// The bed along `path`, its sides textured as the whole slope would be where they stop.
MeshPtr BallastBed(const std::vector<Vector3>& path, float drop) {
  const float t = BuriedShare(drop);
  const Vector2 meet = kFoot + (kTop - kFoot) * t;
  MeshPtr bed = MeshBuilder::Extrude({{-meet.x, meet.y}, {-kTop.x, kTop.y}, kTop, meet}, path, false);
  // Each side's texture runs from its foot (0) to the top (1) on the left, the other way on the right:
  // two vertices per path point per face, faces left side, top, right side.
  const size_t n = path.size();
  if (bed->uv.size() == 6 * n)
    for (size_t i = 0; i < n; ++i) {
      bed->uv[2 * i].x = t;
      bed->uv[4 * n + 2 * i + 1].x = 1 - t;
    }
  return bed;
}

}  // namespace

const TexturePtr& SleeperTexture() {
  static const TexturePtr tex = [] {
    constexpr int kW = 16, kH = 16;
    auto t = std::make_shared<Texture>(kW, kH);
    t->name = "Sleepers";
    uint32_t seed = 12345;
    auto rnd = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float g = 0.5f + 0.14f * rnd();
        Color c{g, g * 0.96f, g * 0.9f, 1};
        // The sleeper: a concrete bar across the middle of the bed, six rows of the sixteen.
        if (y >= 5 && y < 11 && x >= 2 && x < kW - 2) {
          const float s = 0.3f + 0.04f * rnd();
          c = {s * 1.1f, s * 0.95f, s * 0.8f, 1};
        }
        t->SetPixel(x, y, c);
      }
    t->wrapMode = WrapMode::Repeat;
    t->filterMode = FilterMode::Point;
    t->Apply();
    return t;
  }();
  return tex;
}

void ShowTrack(GameObject* g, const std::vector<Vector3>& path, TrackBed bed) {
  const std::vector<Vector3> at = Lowered(path, BedDrop(bed));
  // The bed's top carries the sleeper texture across its width; its sides slope into the ground.
  // Profiles run clockwise seen along the path, so their faces point outwards; they are left open at
  // the bottom, which is in the ground.
  const float drop = BedDrop(bed);
  MeshPtr ballast = MadeAgainWhenDrawn([at, drop] { return BallastBed(at, drop); });
  auto* r = ShowMesh(g, ballast)->GetComponent<MeshRenderer>();
  r->material().color = Color::White();
  r->material().mainTexture = SleeperTexture();
  r->material().mainTextureScale = {1, 1 / kSleeperSpacing};

  GameObject* rails = GameObject::Create("Rails");
  rails->transform()->SetParent(g->transform(), false);
  ShowMesh(rails, MadeAgainWhenDrawn([at] {
             MeshKit kit;
             for (float side : {-kHalfGauge, kHalfGauge}) {
               MeshPtr rail = MeshBuilder::Extrude(
                   {{side - 0.06f, 0.02f}, {side - 0.04f, 0.16f}, {side + 0.04f, 0.16f}, {side + 0.06f, 0.02f}}, at,
                   false);
               kit.Add(*rail, {}, {0.5f, 0.48f, 0.46f, 1});
             }
             return kit.Build();
           }));
}

GameObject* SignalPost(const std::string& name, const Vector3& at, float yaw) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    const Color dark{0.15f, 0.15f, 0.16f, 1};
    kit.Box({0, 0.15f, 0}, {0.6f, 0.3f, 0.6f}, {0.5f, 0.5f, 0.5f, 1});
    kit.Cylinder({0, 2.4f, 0}, 0.1f, 4.5f, MeshKit::Axis::Y, {0.85f, 0.85f, 0.85f, 1}, 6, MeshKit::Ends::None);
    kit.Box({0, 4.5f, 0}, {0.55f, 1.5f, 0.5f}, dark);
    kit.Box({0, 5.3f, 0}, {0.7f, 0.08f, 0.9f}, dark);  // hood
    // A head for each direction: red, yellow and green lamps.
    for (float s : {-1.0f, 1.0f}) {
      kit.Box({0, 4.95f, s * 0.27f}, {0.3f, 0.3f, 0.04f}, {0.9f, 0.12f, 0.1f, 1});
      kit.Box({0, 4.5f, s * 0.27f}, {0.3f, 0.3f, 0.04f}, {0.95f, 0.75f, 0.1f, 1});
      kit.Box({0, 4.05f, s * 0.27f}, {0.3f, 0.3f, 0.04f}, {0.15f, 0.85f, 0.3f, 1});
    }
    return kit.Build();
  }();
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  g->transform()->SetEulerAngles({0, yaw, 0});
  return ShowMesh(g, mesh);
}

}  // namespace content::art
