#include "content/art/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace content::art {
using namespace platform;

namespace {

// Cells about this wide: few enough for the whole ground to be a few hundred faces, small enough that
// the cuts round a hole do not run far from it.
constexpr double kCell = 2000.0;
// How far a point may lie off a line and still be taken as on it: far below a pixel at any distance.
constexpr double kOnLine = 1e-6;

// Worked in doubles: the ground is kilometres across and its cuts must meet exactly.
struct Pt {
  double x, z;
  bool operator<(const Pt& o) const { return x < o.x || (x == o.x && z < o.z); }
};
using Poly = std::vector<Pt>;  // convex, counter-clockwise in (x, z)

// Positive when `c` lies left of a -> b.
double Side(const Pt& a, const Pt& b, const Pt& c) { return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x); }

double Area(const Poly& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) s += Side({0, 0}, p[i], p[(i + 1) % p.size()]);
  return s / 2;
}

// The part of `p` left of a -> b (`left`) or right of it. A corner on the line is kept by both sides,
// and a new corner on an edge of `p` along the cell's border lies exactly on it.
Poly Clip(const Poly& p, const Pt& a, const Pt& b, bool left) {
  Poly out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt &cur = p[i], &nxt = p[(i + 1) % n];
    const double sc = left ? Side(a, b, cur) : -Side(a, b, cur);
    const double sn = left ? Side(a, b, nxt) : -Side(a, b, nxt);
    if (sc >= 0) out.push_back(cur);
    if ((sc > 0 && sn < 0) || (sc < 0 && sn > 0)) {
      // Worked from the same end whichever way the edge runs, so that the neighbour sharing it finds
      // the same point.
      const bool flip = nxt < cur;
      const Pt &p0 = flip ? nxt : cur, &p1 = flip ? cur : nxt;
      const double s0 = flip ? sn : sc, s1 = flip ? sc : sn;
      const double t = s0 / (s0 - s1);
      out.push_back({p0.x + (p1.x - p0.x) * t, p0.z + (p1.z - p0.z) * t});
    }
  }
  // Corners that came out twice.
  Poly clean;
  for (const Pt& q : out)
    if (clean.empty() || q.x != clean.back().x || q.z != clean.back().z) clean.push_back(q);
  while (clean.size() > 1 && clean.front().x == clean.back().x && clean.front().z == clean.back().z)
    clean.pop_back();
  return clean;
}

// Whether some edge of either shape has the other wholly on its outer side (or on it).
bool Apart(const Poly& a, const Poly& b) {
  auto separates = [](const Poly& edges, const Poly& other) {
    for (size_t i = 0; i < edges.size(); ++i) {
      const Pt &p = edges[i], &q = edges[(i + 1) % edges.size()];
      if (std::all_of(other.begin(), other.end(), [&](const Pt& c) { return Side(p, q, c) <= 0; })) return true;
    }
    return false;
  };
  return separates(a, b) || separates(b, a);
}

// Each piece less `hole`: its parts outside each of the hole's edges in turn.
void Subtract(std::vector<Poly>& pieces, const Poly& hole) {
  std::vector<Poly> out;
  for (Poly& p : pieces) {
    if (Apart(p, hole)) {
      out.push_back(std::move(p));
      continue;
    }
    Poly rest = std::move(p);
    for (size_t i = 0; i < hole.size() && rest.size() >= 3; ++i) {
      const Pt &a = hole[i], &b = hole[(i + 1) % hole.size()];
      Poly outside = Clip(rest, a, b, false);
      if (outside.size() >= 3 && Area(outside) > 0) out.push_back(std::move(outside));
      rest = Clip(rest, a, b, true);
    }
  }
  pieces = std::move(out);
}

// Every corner of every piece by square bucket, to find those lying on a given edge.
class Corners {
 public:
  explicit Corners(const std::vector<Poly>& pieces) {
    for (const Poly& p : pieces)
      for (const Pt& c : p) buckets_[Key(Bucket(c.x), Bucket(c.z))].push_back(c);
  }
  // The corners strictly inside the edge u -> v, in order from u.
  std::vector<Pt> On(const Pt& u, const Pt& v) const {
    std::vector<std::pair<double, Pt>> found;
    const double dx = v.x - u.x, dz = v.z - u.z, len2 = dx * dx + dz * dz;
    if (len2 <= 0) return {};
    for (long bx = Bucket(std::min(u.x, v.x) - kOnLine); bx <= Bucket(std::max(u.x, v.x) + kOnLine); ++bx)
      for (long bz = Bucket(std::min(u.z, v.z) - kOnLine); bz <= Bucket(std::max(u.z, v.z) + kOnLine); ++bz) {
        auto it = buckets_.find(Key(bx, bz));
        if (it == buckets_.end()) continue;
        for (const Pt& c : it->second) {
          const double t = ((c.x - u.x) * dx + (c.z - u.z) * dz) / len2;
          const double off = Side(u, v, c);
          if (t <= 0 || t >= 1 || off * off > kOnLine * kOnLine * len2) continue;
          found.push_back({t, c});
        }
      }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Pt> out;
    for (const auto& [t, c] : found)
      if (out.empty() || out.back().x != c.x || out.back().z != c.z)
        if (!(c.x == v.x && c.z == v.z) && !(c.x == u.x && c.z == u.z)) out.push_back(c);
    return out;
  }

 private:
  static constexpr double kBucket = 50.0;
  static long Bucket(double v) { return static_cast<long>(std::floor(v / kBucket)); }
  static uint64_t Key(long x, long z) { return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint32_t>(z); }
  std::unordered_map<uint64_t, std::vector<Pt>> buckets_;
};

}  // namespace

Footprint BoxFootprint(const Transform& t, Vector2 size, float inset) {
  const float hx = size.x / 2 - inset, hz = size.y / 2 - inset;
  Footprint f;
  for (const Vector2& c : {Vector2{-hx, -hz}, Vector2{hx, -hz}, Vector2{hx, hz}, Vector2{-hx, hz}}) {
    const Vector3 w = t.TransformPoint({c.x, 0, c.y});
    f.corners.push_back({w.x, w.z});
  }
  return f;
}

MeshPtr GroundMesh(Vector2 size, const std::vector<Footprint>& holes) {
  // The holes counter-clockwise, each with its bounding box.
  struct Hole {
    Poly corners;
    Pt lo, hi;
  };
  std::vector<Hole> cut;
  for (const Footprint& f : holes) {
    if (f.corners.size() < 3) continue;
    Hole h;
    for (const Vector2& c : f.corners) h.corners.push_back({c.x, c.y});
    if (Area(h.corners) < 0) std::reverse(h.corners.begin(), h.corners.end());
    if (Area(h.corners) <= 0) continue;
    h.lo = h.hi = h.corners[0];
    for (const Pt& c : h.corners) {
      h.lo = {std::min(h.lo.x, c.x), std::min(h.lo.z, c.z)};
      h.hi = {std::max(h.hi.x, c.x), std::max(h.hi.z, c.z)};
    }
    cut.push_back(std::move(h));
  }
  const int nx = std::max(1, static_cast<int>(std::lround(size.x / kCell)));
  const int nz = std::max(1, static_cast<int>(std::lround(size.y / kCell)));
  auto edge = [](double extent, int n, int i) { return -extent / 2 + extent * i / n; };
  std::vector<Poly> pieces;
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz) {
      const double x0 = edge(size.x, nx, ix), x1 = edge(size.x, nx, ix + 1);
      const double z0 = edge(size.y, nz, iz), z1 = edge(size.y, nz, iz + 1);
      std::vector<Poly> cell = {{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}};
      for (const Hole& h : cut)
        if (h.hi.x > x0 && h.lo.x < x1 && h.hi.z > z0 && h.lo.z < z1) Subtract(cell, h.corners);
      for (Poly& p : cell) pieces.push_back(std::move(p));
    }

  // Each piece with the corners of the others that lie on its edges, so that neighbours share every
  // corner along the edges they share; then fanned, round its middle where it has corners in line.
  const Corners corners(pieces);
  auto m = std::make_shared<Mesh>();
  // Corners that meet in floats are one vertex: neighbours may have worked out a shared corner a hair
  // apart.
  std::map<std::pair<float, float>, uint32_t> index;
  auto vertex = [&](const Pt& p) {
    const std::pair<float, float> at{static_cast<float>(p.x), static_cast<float>(p.z)};
    auto [it, added] = index.emplace(at, static_cast<uint32_t>(m->vertices.size()));
    if (added) {
      m->vertices.push_back({at.first, 0, at.second});
      m->normals.push_back(Vector3::Up());
    }
    return it->second;
  };
  // Front faces are clockwise seen from above, the other way round from the pieces.
  auto triangle = [&](const Pt& a, const Pt& b, const Pt& c) {
    if (Side(a, b, c) <= 0) return;
    const uint32_t ia = vertex(a), ib = vertex(b), ic = vertex(c);
    if (ia != ib && ib != ic && ia != ic) m->triangles.insert(m->triangles.end(), {ia, ic, ib});
  };
  for (const Poly& p : pieces) {
    Poly ring;
    for (size_t i = 0; i < p.size(); ++i) {
      ring.push_back(p[i]);
      for (const Pt& c : corners.On(p[i], p[(i + 1) % p.size()])) ring.push_back(c);
    }
    const size_t n = ring.size();
    bool in_line = false;
    for (size_t i = 0; i < n && !in_line; ++i) {
      const Pt &a = ring[(i + n - 1) % n], &b = ring[i], &c = ring[(i + 1) % n];
      const double len2 = (c.x - a.x) * (c.x - a.x) + (c.z - a.z) * (c.z - a.z);
      in_line = Side(a, b, c) * Side(a, b, c) <= kOnLine * kOnLine * len2;
    }
    if (!in_line) {
      for (size_t i = 1; i + 1 < n; ++i) triangle(ring[0], ring[i], ring[i + 1]);
      continue;
    }
    Pt mid{0, 0};
    for (const Pt& c : ring) mid = {mid.x + c.x / n, mid.z + c.z / n};
    for (size_t i = 0; i < n; ++i) triangle(mid, ring[i], ring[(i + 1) % n]);
  }
  return m;
}

}  // namespace content::art
