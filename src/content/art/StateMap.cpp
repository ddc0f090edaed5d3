/*
 * Paints the country on the processor into a 96 by 112 texture, shows it on a flat mesh and lays
 * the names on top; it also builds the pins that can stand on such a map. The painting makes two
 * passes over one grid of owners: the first gives each land pixel the index of its nearest point,
 * the second compares neighbours to find the borders. They can't be merged, as a pixel's right and
 * upper neighbours would have no owner yet.
 */
#include "content/art/StateMap.h"

#include <cmath>

#include "content/Builders.h"
#include "content/art/MeshKit.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace content::art {
using namespace platform;

namespace {

// The coast, in map units (x east, z north) for a 24 x 28 map: a broad north narrowing to a southern tip.
const Vector2 kCoast[] = {{-3, 13.5f}, {2, 12.5f}, {4, 9}, {9, 7}, {11.5f, 3}, {9, 1}, {6.5f, -1}, {4, -4},
                          {1.5f, -9}, {-1, -13.5f}, {-3.5f, -9.5f}, {-6, -5}, {-9, -1.5f}, {-11, 1.5f},
                          {-9.5f, 4}, {-7, 7}, {-5.5f, 10.5f}};

// Counts the coast edges to the right of the point; an odd count is land. At (0, 0) on a 24 x 28
// map only the edge from (9, 1) to (6.5, -1) counts, crossing at x = 7.75, so it is land.
bool OnLand(float x, float z, float sx, float sz) {
  // Scaled from the 24 x 28 outline to the map's size; even-odd rule.
  x *= 24.0f / sx;
  z *= 28.0f / sz;
  bool in = false;
  const int n = static_cast<int>(std::size(kCoast));
  for (int i = 0, j = n - 1; i < n; j = i++) {
    // A Vector2's y holds the map's z. An edge level in z fails the first test, so the division
    // never meets a zero.
    const Vector2 a = kCoast[i], b = kCoast[j];
    if ((a.y > z) != (b.y > z) && x < (b.x - a.x) * (z - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

const Color kStateColours[] = {{0.93f, 0.76f, 0.45f, 1}, {0.72f, 0.85f, 0.5f, 1}, {0.55f, 0.8f, 0.62f, 1},
                               {0.95f, 0.65f, 0.55f, 1}, {0.7f, 0.72f, 0.9f, 1},  {0.88f, 0.88f, 0.6f, 1},
                               {0.95f, 0.6f, 0.75f, 1},  {0.6f, 0.82f, 0.85f, 1}, {0.98f, 0.82f, 0.5f, 1},
                               {0.8f, 0.65f, 0.9f, 1}};
const Color kSea{0.32f, 0.55f, 0.78f, 1};

}  // namespace

void ShowStateMap(GameObject* ground, Vector2 size, const std::vector<Vector3>& points,
                  const std::vector<std::string>& names) {
  constexpr int kW = 96, kH = 112;
  auto tex = std::make_shared<Texture>(kW, kH, kSea);
  tex->name = "StateMap";
  // -1 means sea, and the second pass leaves such pixels in the texture's fill colour.
  std::vector<int> owner(kW * kH, -1);
  for (int py = 0; py < kH; ++py)
    for (int px = 0; px < kW; ++px) {
      const float x = -size.x / 2 + size.x * (px + 0.5f) / kW, z = -size.y / 2 + size.y * (py + 0.5f) / kH;
      if (!OnLand(x, z, size.x, size.y)) continue;
      int best = -1;
      float d2 = 1e30f;
      for (size_t i = 0; i < points.size(); ++i) {
        const float dx = points[i].x - x, dz = points[i].z - z;
        // Squared distances order the same as real ones; on a tie the earlier point keeps the
        // pixel.
        if (dx * dx + dz * dz < d2) d2 = dx * dx + dz * dz, best = static_cast<int>(i);
      }
      owner[py * kW + px] = best;
    }
  for (int py = 0; py < kH; ++py)
    for (int px = 0; px < kW; ++px) {
      const int o = owner[py * kW + px];
      if (o < 0) continue;
      // Borders where a neighbour belongs to another state, and the coast, in dark lines.
      bool edge = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = px + dx, ny = py + dy;
        // Outside the texture counts as sea, so land at its rim gets a dark line too.
        const int n = nx < 0 || ny < 0 || nx >= kW || ny >= kH ? -1 : owner[ny * kW + nx];
        edge = edge || n != o;
      }
      const Color c = kStateColours[o % std::size(kStateColours)];
      tex->SetPixel(px, py, edge ? Color{0.35f, 0.3f, 0.25f, 1} : c);
    }
  tex->Apply();
  MeshPtr quad = MeshBuilder::Plane(size.x, size.y, 1);
  auto* r = ShowMesh(ground, quad)->GetComponent<MeshRenderer>();
  r->material().color = Color::White();
  r->material().mainTexture = tex;
  r->material().lit = false;
  // Stops at the shorter list: a point without a name keeps its region but gets no label.
  for (size_t i = 0; i < points.size() && i < names.size(); ++i) {
    GameObject* label = Child(ground, "StateName", {points[i].x, 0.05f, points[i].z - 1.1f});
    label->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* t = label->AddComponent<TextMesh>();
    t->SetText(names[i]);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetCharacterSize(0.8f);
    t->SetColor({0.15f, 0.12f, 0.1f, 1});
  }
}

// One mesh per exact colour, kept for the whole run; changing a returned mesh changes every pin of
// that colour.
MeshPtr MapPin(const Color& color) {
  static std::vector<std::pair<Color, MeshPtr>> made;
  for (auto& [c, m] : made)
    if (c == color) return m;
  MeshKit kit;
  kit.Cylinder({0, 0.6f, 0}, 0.08f, 1.2f, MeshKit::Axis::Y, {0.2f, 0.2f, 0.2f, 1}, 6);
  MeshPtr head = MeshBuilder::Sphere(0.45f, 10, 6);
  head->lods.clear();
  kit.Add(*head, {0, 1.4f, 0}, color);
  kit.Cylinder({0, 0.02f, 0}, 0.3f, 0.04f, MeshKit::Axis::Y, {0.1f, 0.1f, 0.1f, 1}, 8);
  made.emplace_back(color, kit.Build());
  return made.back().second;
}

}  // namespace content::art
