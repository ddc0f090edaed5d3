#include "content/art/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/physics/Rail.h"
#include "platform/render/Renderer.h"

namespace content::art {
using namespace platform;
using A = MeshKit::Axis;

namespace {

// A small deterministic generator, so that the same seed gives the same country on every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 1) {}
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ & 0xffffff) / 16777216.0f;
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
  int Pick(int n) { return std::min(n - 1, static_cast<int>(Next() * n)); }

 private:
  uint32_t s_;
};

// Track points by grid cell, for "how near is the line" queries: one flat array of points sorted by
// cell over the lines' bounding rectangle, so that a query reads neighbouring cells without hashing.
class TrackIndex {
 public:
  // Each line is filled in to a point every few units, so long straight pieces count along their length.
  TrackIndex(const std::vector<std::vector<Vector3>>& lines, float cell) : cell_(cell) {
    constexpr float kStep = 5.0f;
    std::vector<Vector2> points;
    for (const auto& line : lines)
      for (size_t i = 0; i < line.size(); ++i) {
        points.push_back({line[i].x, line[i].z});
        if (i + 1 == line.size()) break;
        const float len = Vector3::Distance(line[i], line[i + 1]);
        for (float d = kStep; d < len; d += kStep) {
          const Vector3 p = Vector3::Lerp(line[i], line[i + 1], d / len);
          points.push_back({p.x, p.z});
        }
      }
    if (points.empty()) return;
    x0_ = z0_ = std::numeric_limits<int>::max();
    int x1 = std::numeric_limits<int>::min(), z1 = x1;
    for (const Vector2& p : points) {
      x0_ = std::min(x0_, Cell(p.x)), x1 = std::max(x1, Cell(p.x));
      z0_ = std::min(z0_, Cell(p.y)), z1 = std::max(z1, Cell(p.y));
    }
    nx_ = x1 - x0_ + 1, nz_ = z1 - z0_ + 1;
    // Counting sort by cell: first_[c] .. first_[c + 1] are cell c's points.
    first_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
    for (const Vector2& p : points) ++first_[Slot(p) + 1];
    for (size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
    points_.resize(points.size());
    std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
    for (const Vector2& p : points) points_[next[Slot(p)]++] = p;
  }
  // Distance to the nearest track point, up to `cap`. Cells are read in squares of growing radius round
  // the query's cell; points in cells further out are at least as far as the square's inner edge, so the
  // search stops once the nearest point found is nearer than that.
  float Distance(const Vector3& at, float cap) const {
    float best = cap * cap;
    const int span = static_cast<int>(std::ceil(cap / cell_));
    const int cx = Cell(at.x) - x0_, cz = Cell(at.z) - z0_;
    for (int r = 0; r <= span; ++r) {
      const int za = std::max(cz - r, 0), zb = std::min(cz + r, nz_ - 1);
      if (za <= zb)
        for (int x = std::max(cx - r, 0); x <= std::min(cx + r, nx_ - 1); ++x) {
          if (x == cx - r || x == cx + r) {
            Scan(x, za, zb, at, best);  // the square's first and last rows, whole
          } else {
            if (cz - r >= 0) Scan(x, cz - r, cz - r, at, best);
            if (cz + r < nz_) Scan(x, cz + r, cz + r, at, best);
          }
        }
      // A hair inside the square, for points whose cell rounding put them just across its edge.
      const float inner = std::max(0.0f, r * cell_ - 0.01f);
      if (best <= inner * inner) break;
    }
    return std::sqrt(best);
  }

 private:
  // Cells za..zb of row x are consecutive, so they are one run of points.
  void Scan(int x, int za, int zb, const Vector3& at, float& best) const {
    const size_t row = static_cast<size_t>(x) * nz_;
    const uint32_t end = first_[row + zb + 1];
    for (uint32_t i = first_[row + za]; i < end; ++i) {
      const float ddx = points_[i].x - at.x, ddz = points_[i].y - at.z;
      best = std::min(best, ddx * ddx + ddz * ddz);
    }
  }
  int Cell(float v) const { return static_cast<int>(std::floor(v / cell_)); }
  size_t Slot(const Vector2& p) const {
    return static_cast<size_t>(Cell(p.x) - x0_) * nz_ + static_cast<size_t>(Cell(p.y) - z0_);
  }
  float cell_;
  int x0_ = 0, z0_ = 0, nx_ = 0, nz_ = 0;
  std::vector<uint32_t> first_;
  std::vector<Vector2> points_;
};

const Color kFields[] = {{0.62f, 0.7f, 0.32f, 1}, {0.78f, 0.72f, 0.38f, 1}, {0.45f, 0.62f, 0.3f, 1},
                         {0.58f, 0.46f, 0.3f, 1}, {0.7f, 0.78f, 0.45f, 1}};
const Color kRoad{0.38f, 0.37f, 0.36f, 1};
const Color kWater{0.22f, 0.45f, 0.68f, 1};

constexpr float kCell = 400.0f;
// A patch of land is drawn with its trees and houses only while it spans more than this many pixels
// (from about 900 units away on a 720-line screen).
constexpr float kCoarseBelowPixels = 250.0f;
// Nearer, up to this size (from about 300 units away), its trees are plain shapes and its houses have
// no windows.
constexpr float kFarBelowPixels = 600.0f;

}  // namespace

void Tree(MeshKit& kit, const Vector3& at, float h, int kind) {
  const Color trunk{0.4f, 0.27f, 0.15f, 1};
  switch (kind % 3) {
    case 0: {  // a conifer: two stacked cones
      const Color c{0.12f, 0.38f, 0.2f, 1};
      kit.Box(at + Vector3(0, h * 0.12f, 0), {h * 0.08f, h * 0.24f, h * 0.08f}, trunk);
      kit.Cone(at + Vector3(0, h * 0.2f, 0), h * 0.28f, h * 0.5f, c, 6);
      kit.Cone(at + Vector3(0, h * 0.5f, 0), h * 0.2f, h * 0.5f, c, 6);
      break;
    }
    case 1: {  // a broad-leaved tree: a boxy crown on a trunk
      const Color c{0.25f, 0.5f, 0.18f, 1};
      kit.Box(at + Vector3(0, h * 0.22f, 0), {h * 0.1f, h * 0.44f, h * 0.1f}, trunk);
      kit.Box(at + Vector3(0, h * 0.65f, 0), {h * 0.55f, h * 0.5f, h * 0.55f}, c, {0, 45, 0});
      kit.Box(at + Vector3(0, h * 0.8f, 0), {h * 0.35f, h * 0.3f, h * 0.35f}, {0.3f, 0.56f, 0.2f, 1});
      break;
    }
    default: {  // a palm: a tall trunk and drooping leaves
      const Color c{0.3f, 0.6f, 0.22f, 1};
      kit.Box(at + Vector3(0, h * 0.45f, 0), {h * 0.07f, h * 0.9f, h * 0.07f}, trunk);
      for (int i = 0; i < 2; ++i)
        kit.Box(at + Vector3(0, h * 0.88f, 0), {h * 0.12f, h * 0.03f, h * 0.7f}, c, {10, 45.0f + 90.0f * i, 0});
      break;
    }
  }
}

namespace {

// A tree as it is seen a few hundred units away: its crown's outline and a trunk where one shows.
void FarTree(MeshKit& kit, const Vector3& at, float h, int kind) {
  const Color trunk{0.4f, 0.27f, 0.15f, 1};
  switch (kind % 3) {
    case 0:
      kit.Cone(at + Vector3(0, h * 0.05f, 0), h * 0.28f, h * 0.95f, {0.12f, 0.38f, 0.2f, 1}, 6);
      break;
    case 1:
      kit.Box(at + Vector3(0, h * 0.22f, 0), {h * 0.1f, h * 0.44f, h * 0.1f}, trunk);
      kit.Box(at + Vector3(0, h * 0.7f, 0), {h * 0.55f, h * 0.6f, h * 0.55f}, {0.25f, 0.5f, 0.18f, 1}, {0, 45, 0});
      break;
    default:
      kit.Box(at + Vector3(0, h * 0.45f, 0), {h * 0.07f, h * 0.9f, h * 0.07f}, trunk);
      kit.Box(at + Vector3(0, h * 0.88f, 0), {h * 0.5f, h * 0.03f, h * 0.5f}, {0.3f, 0.6f, 0.22f, 1}, {0, 45, 0});
      break;
  }
}

}  // namespace

void House(MeshKit& kit, const Vector3& at, float yaw, int kind) { HouseOf(kit, at, yaw, kind, true); }

void HouseOf(MeshKit& kit, const Vector3& at, float yaw, int kind, bool panes) {
  // A house's shape and paint follow from its kind alone, so each kind is put together once.
  static MeshPtr built[2][12];
  MeshPtr* cached = kind >= 0 ? &built[panes][kind % 12] : nullptr;
  if (cached && *cached) {
    kit.Add(**cached, at, Color::White(), {0, yaw, 0});
    return;
  }
  static const Color walls[] = {{0.92f, 0.88f, 0.78f, 1}, {0.85f, 0.7f, 0.55f, 1}, {0.75f, 0.82f, 0.85f, 1},
                                {0.95f, 0.8f, 0.6f, 1}};
  static const Color roofs[] = {{0.65f, 0.25f, 0.18f, 1}, {0.35f, 0.35f, 0.38f, 1}, {0.55f, 0.35f, 0.2f, 1}};
  const Color wall = walls[kind % 4], roof = roofs[kind % 3];
  const float w = 6 + 2 * (kind % 3), d = 5 + (kind % 2) * 2, h = 3.5f + (kind % 2);
  MeshKit part;
  part.Box({0, h / 2, 0}, {w, h, d}, wall);
  if (kind % 4 == 3) {  // a flat-roofed house with a parapet
    part.Box({0, h + 0.25f, 0}, {w + 0.3f, 0.5f, d + 0.3f}, roof);
  } else {  // a pitched roof along its length
    const float r = d / 2 + 0.4f;
    MeshKit ridge;
    ridge.Prism({}, {{-r, 0}, {r, 0}, {0, d * 0.45f}}, w + 0.6f, roof);
    MeshPtr m = ridge.Build();
    part.Add(*m, {0, h, 0}, Color::White(), {0, 90, 0});
  }
  // Windows and the door are flat panes just off the walls: two triangles each; from afar, none.
  static const MeshPtr pane = MeshBuilder::Quad(1, 1);
  if (!panes) {
    MeshPtr m = part.Build();
    if (cached) *cached = m;
    kit.Add(*m, at, Color::White(), {0, yaw, 0});
    return;
  }
  const Color glass{0.2f, 0.25f, 0.32f, 1};
  for (float s : {-1.0f, 1.0f})
    for (float x : {w * 0.25f, -w * 0.25f})
      part.Add(*pane, {x, h * 0.6f, s * (d / 2 + 0.02f)}, glass, {0, s < 0 ? 0.0f : 180.0f, 0});
  part.Add(*pane, {0, 1.0f, -(d / 2 + 0.02f)}, {0.4f, 0.25f, 0.15f, 1}, {}, {1, 2, 1});  // door
  MeshPtr m = part.Build();
  if (cached) *cached = m;
  kit.Add(*m, at, Color::White(), {0, yaw, 0});
}

void Hill(MeshKit& kit, const Vector3& at, float radius, float height) {
  // A low dome of two rings, greener at the foot.
  const int n = 8;
  const Color foot{0.42f, 0.56f, 0.3f, 1}, top{0.5f, 0.6f, 0.34f, 1};
  kit.Cone(at, radius, height * 0.55f, foot, n);
  kit.Cone(at + Vector3(0, height * 0.35f, 0), radius * 0.55f, height * 0.65f, top, n);
}

void Pond(MeshKit& kit, const Vector3& at, float radius) {
  // Only the water's face ever shows, so it is a flat disc.
  kit.Disc(at + Vector3(0, 0.05f, 0), radius, A::Y, true, kWater, 12);
}

MeshPtr TreeMesh(int kind) {
  static MeshPtr built[3];
  MeshPtr& m = built[((kind % 3) + 3) % 3];
  if (!m) {
    MeshKit kit;
    Tree(kit, {}, 10, kind);
    m = kit.Build();
  }
  return m;
}

MeshPtr HouseMesh(int kind) {
  static MeshPtr built[4];
  MeshPtr& m = built[((kind % 4) + 4) % 4];
  if (!m) {
    MeshKit kit;
    House(kit, {}, 0, kind);
    m = kit.Build();
  }
  return m;
}

std::vector<std::vector<Vector3>> TrackLines() {
  std::vector<std::vector<Vector3>> lines;
  for (RailTrack* r : Runtime::Current().FindObjectsOfType<RailTrack>()) lines.push_back(r->points());
  return lines;
}

namespace {

// One patch of land centred at `c0`, thrown by `dice`: its full mesh into `kit`, its plainer stand-ins
// into `far` and `coarse` (all emptied first).
void BuildPatch(const TrackIndex& near, const Vector3& c0, Dice dice, MeshKit& kit, MeshKit& far, MeshKit& coarse) {
  kit.Clear();
  far.Clear();
  coarse.Clear();
  // Clear of the track: nothing tall within 14 units of it, nothing flat within 6.
  auto clear = [&](const Vector3& p, float margin) { return near.Distance(p, margin + 1) > margin; };
  auto spot = [&] { return c0 + Vector3(dice.Range(-kCell / 2, kCell / 2), 0, dice.Range(-kCell / 2, kCell / 2)); };
  // Fields, a road across the cell, sometimes a pond; flat, a few centimetres above the ground.
  for (int f = 0; f < 3; ++f) {
    const Vector3 p = spot() + Vector3(0, 0.02f + 0.005f * f, 0);
    const Vector2 s{dice.Range(60, 140), dice.Range(60, 140)};
    if (!clear(p, 6 + std::max(s.x, s.y) * 0.71f)) continue;
    const float yaw = dice.Range(0, 90);
    const Color col = kFields[dice.Pick(5)];
    for (MeshKit* k : {&kit, &far, &coarse}) k->Ground(p, s, col, yaw);
  }
  if (dice.Next() < 0.5f) {
    const Vector3 p = c0 + Vector3(0, 0.05f, 0);
    const float yaw = dice.Range(0, 180);
    if (clear(p, kCell * 0.72f)) {
      for (MeshKit* k : {&kit, &far, &coarse}) k->Ground(p, {7, kCell}, kRoad, yaw);
    }
  }
  if (dice.Next() < 0.3f) {
    const Vector3 p = spot() + Vector3(0, 0.06f, 0);
    const float r = dice.Range(20, 45);
    if (clear(p, r + 8))
      for (MeshKit* k : {&kit, &far, &coarse}) Pond(*k, p, r);
  }
  // Trees in small clumps.
  const int clumps = 2 + dice.Pick(3);
  for (int k = 0; k < clumps; ++k) {
    const Vector3 p = spot();
    const int kind = dice.Pick(3), trees = 3 + dice.Pick(4);
    for (int t = 0; t < trees; ++t) {
      const Vector3 q = p + Vector3(dice.Range(-18, 18), 0, dice.Range(-18, 18));
      if (!clear(q, 14)) continue;
      const float h = dice.Range(7, 13);
      Tree(kit, q, h, kind);
      FarTree(far, q, h, kind);
    }
  }
  // A hamlet of houses along the cell's road side.
  if (dice.Next() < 0.55f) {
    const Vector3 p = spot();
    const int houses = 2 + dice.Pick(4);
    const float yaw = dice.Range(0, 360);
    for (int h = 0; h < houses; ++h) {
      const Vector3 q = p + Vector3(dice.Range(-30, 30), 0, dice.Range(-30, 30));
      if (!clear(q, 16)) continue;
      const float turn = yaw + 90.0f * dice.Pick(2);
      const int kind = dice.Pick(12);
      HouseOf(kit, q, turn, kind, true);
      HouseOf(far, q, turn, kind, false);
    }
  }
  // Far from the line, a hill.
  const Vector3 p = spot();
  const float r = dice.Range(80, 160);
  const float h = dice.Range(25, 60);
  if (clear(p, r + 40)) {
    for (MeshKit* k : {&kit, &far, &coarse}) Hill(*k, p, r, h);
  }
  for (MeshKit* k : {&kit, &far, &coarse}) k->DropFacesUnder(c0.y);
}

// The meshes of each patch of land, in order. Each can make itself again from its seed, so that its
// arrays need not be kept once the renderer has merged them.
std::vector<MeshPtr> BuildCountry(const Vector3& centre, Vector2 size, const std::vector<std::vector<Vector3>>& track,
                                  float reach, unsigned seed) {
  std::vector<MeshPtr> land;
  auto near = std::make_shared<const TrackIndex>(track, 50.0f);
  const int nx = static_cast<int>(std::ceil(size.x / kCell)), nz = static_cast<int>(std::ceil(size.y / kCell));
  const float y = centre.y;
  MeshKit kit, far, coarse;  // kept between patches, so that their room is made once
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz) {
      const Vector3 c0{centre.x - size.x / 2 + (ix + 0.5f) * kCell, y, centre.z - size.y / 2 + (iz + 0.5f) * kCell};
      if (near->Distance(c0, reach + kCell) > reach + kCell * 0.7f) continue;
      const Dice dice(seed * 7919u + static_cast<uint32_t>(ix * 1031 + iz));
      BuildPatch(*near, c0, dice, kit, far, coarse);
      if (kit.empty()) continue;
      MeshPtr mesh = kit.Build();
      // Seen from afar (a cell is a few hundred units across) the trees and houses get plainer, then
      // drop out.
      if (!far.empty()) mesh->lods.push_back({far.Build(), kFarBelowPixels});
      if (!coarse.empty()) mesh->lods.push_back({coarse.Build(), kCoarseBelowPixels});
      mesh->SetRemake([near, c0, dice](Mesh& m) {
        MeshKit k, f, c;
        BuildPatch(*near, c0, dice, k, f, c);
        k.BuildInto(m);
        // The stand-ins come in the order they were first made, each only if it was not empty.
        size_t next = 0;
        for (MeshKit* kit_of : {&f, &c})
          if (!kit_of->empty() && next < m.lods.size()) kit_of->BuildInto(*m.lods[next++].mesh);
      });
      // Made again when it is drawn; a scene without a renderer never needs it.
      mesh->Release();
      land.push_back(mesh);
    }
  return land;
}

bool SameLines(const std::vector<std::vector<Vector3>>& a, const std::vector<std::vector<Vector3>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size() != b[i].size() ||
        !std::equal(a[i].begin(), a[i].end(), b[i].begin(),
                    [](const Vector3& p, const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }))
      return false;
  return true;
}

// The last country built, by what it was built from. Every level of the world has the same country, so
// loading another level reuses its meshes (meshes are shared and never edited once built); only the
// last is kept, to hold one country's memory at most.
struct CountryCache {
  Vector3 centre;
  Vector2 size;
  std::vector<std::vector<Vector3>> track;
  float reach = 0;
  unsigned seed = 0;
  std::vector<MeshPtr> land;
  bool Holds(const Vector3& c, Vector2 s, const std::vector<std::vector<Vector3>>& t, float r, unsigned sd) const {
    return !land.empty() && c.x == centre.x && c.y == centre.y && c.z == centre.z && s.x == size.x &&
           s.y == size.y && r == reach && sd == seed && SameLines(t, track);
  }
};

}  // namespace

GameObject* Countryside(const Vector3& centre, Vector2 size, const std::vector<std::vector<Vector3>>& track,
                        float reach, unsigned seed) {
  static std::mutex mutex;
  static CountryCache cache;
  std::vector<MeshPtr> land;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!cache.Holds(centre, size, track, reach, seed)) {
      cache.land.clear();
      cache.land = BuildCountry(centre, size, track, reach, seed);
      cache.centre = centre;
      cache.size = size;
      cache.track = track;
      cache.reach = reach;
      cache.seed = seed;
    }
    land = cache.land;
  }
  GameObject* holder = GameObject::Create("Countryside");
  for (const MeshPtr& mesh : land) {
    GameObject* g = GameObject::Create("Land");
    g->transform()->SetParent(holder->transform(), false);
    ShowMesh(g, mesh);
  }
  return holder;
}

}  // namespace content::art
