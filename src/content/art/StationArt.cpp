#include "content/art/StationArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "content/Builders.h"
#include "content/art/GroundMesh.h"
#include "content/art/MeshKit.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace content::art {
using namespace platform;
using A = MeshKit::Axis;
using P = PlatformLayout;

namespace {

const Color kConcrete{0.72f, 0.7f, 0.66f, 1};
const Color kEdgeLine{0.95f, 0.82f, 0.15f, 1};
const Color kSteel{0.3f, 0.34f, 0.4f, 1};
const Color kCanopy{0.55f, 0.2f, 0.16f, 1};
// The name plates are unlit, so that the letters stay white in any light: a blue as a lit board's would be
// with the sun half-way round.
const Color kPlateBlue{0.08f, 0.24f, 0.5f, 1};

// Every station's name painted once, white on the boards' blue, a row each in shared pages: a board
// shows its name as one opaque face that the renderer merges with the other boards of the same name,
// instead of a transparent text drawn on its own at any distance.
class NamePlates {
 public:
  static constexpr int kWidth = 256, kRow = 32, kRows = 16;

  struct Plate {
    TexturePtr page;
    float v0, v1;  // the row's bottom and top in texture coordinates
  };

  static const Plate& Of(const std::string& name) {
    static NamePlates plates;
    std::lock_guard<std::mutex> lock(plates.mutex_);
    auto it = plates.made_.find(name);
    if (it != plates.made_.end()) return it->second;
    return plates.made_.emplace(name, plates.Paint(name)).first->second;
  }

 private:
  Plate Paint(const std::string& name) {
    if (used_ % kRows == 0) {
      page_ = std::make_shared<Texture>(kWidth, kRow * kRows, kPlateBlue);
      page_->name = "Station names";
    }
    const int row = used_++ % kRows;
    const int bottom = (kRows - 1 - row) * kRow;  // pixel rows count from the bottom
    if (auto font = Font::Default()) PaintText(*font, name, bottom);
    page_->Apply();
    const float h = static_cast<float>(page_->height());
    return {page_, (bottom + 0.5f) / h, (bottom + kRow - 0.5f) / h};
  }

  // The name centred in its row, as large as fits, each pixel the cover of four samples of the atlas.
  void PaintText(const Font& font, const std::string& name, int bottom) {
    TextLayoutParams p;
    p.size = font.bakedSize();
    const TextLayoutResult lay = LayoutText(font, name, p);
    if (lay.quads.empty() || lay.width <= 0 || lay.height <= 0) return;
    const float k = std::min((kRow - 6) / lay.height, (kWidth - 16) / lay.width);
    const float left = (kWidth - lay.width * k) / 2, base = bottom + (kRow - lay.height * k) / 2;
    const Texture& atlas = *font.atlas();
    const Color white{0.97f, 0.97f, 0.97f, 1};
    for (const GlyphQuad& q : lay.quads) {
      const float x0 = left + q.x0 * k, x1 = left + q.x1 * k;
      const float y0 = base + (q.y0 + lay.height) * k, y1 = base + (q.y1 + lay.height) * k;
      if (x1 <= x0 || y1 <= y0) continue;
      for (int y = std::max(bottom, static_cast<int>(y0)); y < std::min(bottom + kRow, static_cast<int>(y1) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(kWidth, static_cast<int>(x1) + 1); ++x) {
          float cover = 0;
          for (float sy : {0.25f, 0.75f})
            for (float sx : {0.25f, 0.75f}) {
              const float tx = (x + sx - x0) / (x1 - x0), ty = (y + sy - y0) / (y1 - y0);
              if (tx < 0 || tx > 1 || ty < 0 || ty > 1) continue;
              const float u = q.u0 + (q.u1 - q.u0) * tx, v = q.v0 + (q.v1 - q.v0) * ty;
              cover += atlas.GetPixel(static_cast<int>(u * atlas.width()), static_cast<int>(v * atlas.height())).a / 4;
            }
          if (cover <= 0) continue;
          const Color was = page_->GetPixel(x, y);
          const float t = std::min(cover, 1.0f);
          page_->SetPixel(x, y, {was.r + (white.r - was.r) * t, was.g + (white.g - was.g) * t,
                                 was.b + (white.b - was.b) * t, 1});
        }
    }
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Plate> made_;
  TexturePtr page_;
  int used_ = 0;
};

// Both faces of a board's name plate, `w` by `h` and `depth` thick (its edges are the frame's), each
// reading left to right from its own side.
MeshPtr PlateMesh(const NamePlates::Plate& plate, float w, float h, float depth) {
  auto m = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f}) {
    // Seen from its side, x runs to the viewer's right on the -z face and to the left on the +z face.
    const float z = side * depth / 2, r = -side;
    const uint32_t b = static_cast<uint32_t>(m->vertices.size());
    m->vertices.insert(m->vertices.end(), {{-r * w / 2, -h / 2, z}, {-r * w / 2, h / 2, z}, {r * w / 2, h / 2, z},
                                           {r * w / 2, -h / 2, z}});
    m->uv.insert(m->uv.end(), {{0, plate.v0}, {0, plate.v1}, {1, plate.v1}, {1, plate.v0}});
    m->normals.insert(m->normals.end(), 4, Vector3(0, 0, side));
    m->triangles.insert(m->triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  return m;
}

void NameBoard(GameObject* parent, const std::string& station, const Vector3& local, float yaw) {
  GameObject* board = Child(parent, "NameBoard", local);
  board->transform()->SetLocalEulerAngles({0, yaw, 0});
  static const MeshPtr mesh = [] {
    MeshKit kit;
    // Posts up into the frame's bottom bar, clear of the plate.
    for (float x : {-2.6f, 2.6f}) kit.Cylinder({x, 1.04f, 0}, 0.08f, 2.08f, A::Y, kSteel, 6, MeshKit::Ends::None);
    // A white frame round the name plate, beside it rather than behind, so the two never fight for depth.
    const Color white{0.95f, 0.95f, 0.95f, 1};
    for (float y : {2.7f - 0.62f, 2.7f + 0.62f}) kit.Box({0, y, 0}, {6.3f, 0.14f, 0.14f}, white);
    for (float x : {-3.08f, 3.08f}) kit.Box({x, 2.7f, 0}, {0.14f, 1.1f, 0.14f}, white);
    return kit.Build();
  }();
  ShowMesh(board, mesh);
  // The name on both faces, readable from the cab as it comes in; one mesh per name, shared by its boards.
  static std::unordered_map<std::string, MeshPtr> plates;
  static std::mutex plates_mutex;
  MeshPtr plate;
  {
    std::lock_guard<std::mutex> lock(plates_mutex);
    MeshPtr& m = plates[station];
    if (!m) m = PlateMesh(NamePlates::Of(station), 6.0f, 1.1f, 0.12f);
    plate = m;
  }
  GameObject* name = ShowMesh(Child(board, "Name", {0, 2.7f, 0}), plate);
  Material& look = name->GetComponent<MeshRenderer>()->material();
  look.mainTexture = NamePlates::Of(station).page;
  look.lit = false;
}

}  // namespace

void ShowPlatform(GameObject* g, float width, float length, float track_side, const std::string& station) {
  MeshKit kit;
  const float t = track_side < 0 ? -1.0f : 1.0f;
  // The canopy over the back of the platform, clear of where the passengers wait by the train, over the
  // middle of the platform's length; posts with benches between them. Drawn first, roof down, as it hides
  // much of the platform from the cameras above it.
  const float canopy = std::min(length * 0.5f, 120.0f);
  const int posts = std::max(2, static_cast<int>(canopy / 10.0f));
  const float back = -t * (width / 2 - 1.3f), roof_w = std::min(width - 2.4f, 3.6f);
  kit.Box({back + t * roof_w * 0.25f, P::kHeight + 3.45f, 0}, {roof_w, 0.1f, canopy + 2}, kCanopy,
          {0, 0, t * -6.0f});
  kit.Box({back, P::kHeight + 3.3f, 0}, {0.2f, 0.2f, canopy + 2}, kSteel);
  for (int i = 0; i < posts; ++i) {
    const float z = -canopy / 2 + canopy * i / (posts - 1);
    kit.Cylinder({back, P::kHeight + 1.7f, z}, 0.1f, 3.4f, A::Y, kSteel, 6, MeshKit::Ends::None);
    if (i + 1 < posts)
      kit.Box({back + t * 0.4f, P::kHeight + 0.45f, z + 5}, {0.5f, 0.1f, 1.8f}, {0.45f, 0.3f, 0.18f, 1});
  }
  // Down to the ground, which is left out under it.
  kit.Box({0, (P::kHeight - kGroundBelowRail) / 2, 0}, {width, P::kHeight + kGroundBelowRail, length}, kConcrete);
  // The edge towards the track: a coping stone and a painted line to stand behind.
  kit.Box({t * (width / 2 - 0.2f), P::kHeight + 0.01f, 0}, {0.4f, 0.04f, length}, {0.85f, 0.84f, 0.8f, 1});
  kit.Box({t * (width / 2 - 0.55f), P::kHeight + 0.015f, 0}, {0.15f, 0.04f, length}, kEdgeLine);
  ShowMesh(g, kit.Build());
  if (station.empty()) return;
  // Boards at both ends of the canopy, facing the trains coming in either way.
  NameBoard(g, station, {back, P::kHeight, canopy / 2 + 12}, 0);
  NameBoard(g, station, {back, P::kHeight, -canopy / 2 - 12}, 180);
}

void ShowStationBuilding(GameObject* g, const Vector3& size, bool main_station) {
  const Color wall = main_station ? Color{0.86f, 0.6f, 0.42f, 1} : Color{0.88f, 0.84f, 0.7f, 1};
  const Color roof{0.5f, 0.18f, 0.14f, 1};
  MeshKit kit;
  const float w = size.x, h = size.y, l = size.z;
  kit.Box({0, 0, 0}, {w, h, l}, wall);
  kit.Box({0, -h / 2 + 0.3f, 0}, {w + 0.2f, 0.6f, l + 0.2f}, {0.55f, 0.5f, 0.45f, 1});  // plinth
  kit.Box({0, h / 2 + 0.2f, 0}, {w + 0.8f, 0.4f, l + 0.8f}, roof);
  // A clock tower in the middle of a main station.
  if (main_station) {
    kit.Box({0, h / 2 + 2.5f, 0}, {w * 0.5f, 4.6f, w * 0.5f}, wall);
    kit.Cone({0, h / 2 + 4.8f, 0}, w * 0.42f, 2.5f, roof, 4);
    kit.Cylinder({-w * 0.25f - 0.02f, h / 2 + 3.3f, 0}, 0.8f, 0.05f, A::X, {0.95f, 0.95f, 0.9f, 1}, 12);
  }
  // Arched windows and doors along the platform side (-x) and the town side.
  const int bays = std::max(2, static_cast<int>(l / 4));
  for (int i = 0; i < bays; ++i) {
    const float z = -l / 2 + l * (i + 0.5f) / bays;
    const bool door = i % 3 == 1;
    for (float s : {-1.0f, 1.0f}) {
      const Vector3 at{s * (w / 2 + 0.03f), door ? -h / 2 + 1.3f : 0.3f, z};
      kit.Box(at, {0.06f, door ? 2.6f : 1.4f, 1.3f}, {0.2f, 0.22f, 0.27f, 1});
    }
  }
  ShowMesh(g, kit.Build());
}

}  // namespace content::art
