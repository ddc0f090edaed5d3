#include "platform/render/Mesh.h"

#include <atomic>
#include <cmath>

namespace platform {

namespace {
std::atomic<uint64_t> g_next_mesh_id{1};

void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  // a b c d go clockwise seen from the front (the side `n` points to).
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uv.insert(m.uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Radius on screen, in pixels, up to which a circle drawn as an n-gon strays from the true circle by at
// most half a pixel.
float NgonPixels(int n) { return 0.5f / (1 - std::cos(Mathf::PI / static_cast<float>(n))); }

// The stand-ins for round shapes seen small: coarser polygons, used only while they stray from the
// finest by no more than half a pixel.
constexpr int kLodSegments[] = {8, 6};
}  // namespace

Mesh::Mesh() : id_(g_next_mesh_id++) {}

void Mesh::MarkChanged() { ++version_; }

void Mesh::Release() {
  if (!remake_ || released_) return;
  auto drop = [](Mesh& m) {
    m.bounds();  // kept for culling while the arrays are gone
    m.released_vertices_ = m.vertices.size();
    std::vector<Vector3>().swap(m.vertices);
    std::vector<Vector3>().swap(m.normals);
    std::vector<Vector2>().swap(m.uv);
    std::vector<Color>().swap(m.colors);
    std::vector<uint32_t>().swap(m.triangles);
  };
  drop(*this);
  for (const Lod& lod : lods)
    if (lod.mesh) drop(*lod.mesh);
  released_ = true;
}

void Mesh::Restore() {
  if (!released_) return;
  released_ = false;
  remake_(*this);
  released_vertices_ = 0;
  for (const Lod& lod : lods)
    if (lod.mesh) lod.mesh->released_vertices_ = 0;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Clockwise winding in a left-handed frame: (b-a) x (c-a) points to the front.
    Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = n.Normalized();
  MarkChanged();
}

Bounds Mesh::bounds() const {
  if (bounds_version_ == version_) return bounds_;
  bounds_version_ = version_;
  if (vertices.empty()) return bounds_ = {};
  Bounds b{vertices[0], vertices[0]};
  for (const auto& v : vertices) {
    b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
    b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
  }
  return bounds_ = b;
}

MeshPtr MeshBuilder::Box(const Vector3& size) {
  auto m = std::make_shared<Mesh>();
  float x = size.x / 2, y = size.y / 2, z = size.z / 2;
  // Each face listed clockwise as seen from outside (left-handed: looking along -n).
  AddQuad(*m, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}, {0, 0, -1});  // front (-z)
  AddQuad(*m, {x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}, {0, 0, 1});       // back (+z)
  AddQuad(*m, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z}, {-1, 0, 0});  // left
  AddQuad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, {1, 0, 0});       // right
  AddQuad(*m, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, {0, 1, 0});       // top
  AddQuad(*m, {-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {0, -1, 0});  // bottom
  return m;
}

MeshPtr MeshBuilder::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  float x = width / 2, y = height / 2;
  AddQuad(*m, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, {0, 0, -1});
  return m;
}

MeshPtr MeshBuilder::Plane(float width, float depth, int cells) {
  auto m = std::make_shared<Mesh>();
  cells = std::max(1, cells);
  for (int i = 0; i <= cells; ++i)
    for (int j = 0; j <= cells; ++j) {
      float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
      m->vertices.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
      m->normals.push_back(Vector3::Up());
      m->uv.push_back({u, v});
    }
  auto idx = [&](int i, int j) { return static_cast<uint32_t>(i * (cells + 1) + j); };
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      // Seen from above (+y looking down), (i,j) -> (i,j+1) -> (i+1,j+1) is clockwise.
      m->triangles.insert(m->triangles.end(), {idx(i, j), idx(i, j + 1), idx(i + 1, j + 1), idx(i, j),
                                               idx(i + 1, j + 1), idx(i + 1, j)});
    }
  return m;
}

namespace {
MeshPtr CylinderMesh(float radius, float height, int segments) {
  // Smooth sides share a column of vertices per segment edge and each cap is a fan around its centre,
  // which keeps the vertex count low (the software rasteriser pays per vertex).
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  float h = height / 2;
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * Mathf::PI * i / segments;
    Vector3 n{std::cos(a), 0, std::sin(a)};
    float u = static_cast<float>(i) / segments;
    m->vertices.insert(m->vertices.end(), {n * radius + Vector3(0, -h, 0), n * radius + Vector3(0, h, 0)});
    m->normals.insert(m->normals.end(), {n, n});
    m->uv.insert(m->uv.end(), {Vector2(u, 0), Vector2(u, 1)});
  }
  for (int i = 0; i < segments; ++i) {
    // Seen from outside, edge i is on the left and edge i + 1 on the right.
    uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    m->triangles.insert(m->triangles.end(), {b0, t0, t1, b0, t1, b1});
  }
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap == 0 ? h : -h;
    Vector3 n = cap == 0 ? Vector3::Up() : Vector3::Down();
    uint32_t centre = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({0, y, 0});
    m->normals.push_back(n);
    m->uv.push_back({0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      float a = 2 * Mathf::PI * i / segments;
      m->vertices.push_back({radius * std::cos(a), y, radius * std::sin(a)});
      m->normals.push_back(n);
      m->uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
      uint32_t p0 = centre + 1 + i, p1 = centre + 1 + (i + 1) % segments;
      // The angle runs counter-clockwise seen from above, so the top fan goes centre, p1, p0.
      if (cap == 0) {
        m->triangles.insert(m->triangles.end(), {centre, p1, p0});
      } else {
        m->triangles.insert(m->triangles.end(), {centre, p0, p1});
      }
    }
  }
  return m;
}
}  // namespace

MeshPtr MeshBuilder::Cylinder(float radius, float height, int segments) {
  MeshPtr m = CylinderMesh(radius, height, segments);
  for (int n : kLodSegments)
    if (n < segments) m->lods.push_back({CylinderMesh(radius, height, n), NgonPixels(n)});
  return m;
}

namespace {
MeshPtr SphereMesh(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / rings;
    float phi = Mathf::PI * v;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float th = 2 * Mathf::PI * u;
      Vector3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
      m->vertices.push_back(n * radius);
      m->normals.push_back(n);
      m->uv.push_back({u, 1 - v});
    }
  }
  auto idx = [&](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // The rows at the poles collapse to a point: one triangle per cell there, not two.
      if (r != 0) m->triangles.insert(m->triangles.end(), {idx(r, s), idx(r, s + 1), idx(r + 1, s + 1)});
      if (r != rings - 1)
        m->triangles.insert(m->triangles.end(), {idx(r, s), idx(r + 1, s + 1), idx(r + 1, s)});
    }
  return m;
}
}  // namespace

MeshPtr MeshBuilder::Sphere(float radius, int segments, int rings) {
  MeshPtr m = SphereMesh(radius, segments, rings);
  // Rings span half a turn, so n / 2 of them stray as far as n segments do.
  for (int n : kLodSegments)
    if (n < segments && n / 2 <= rings) m->lods.push_back({SphereMesh(radius, n, n / 2), NgonPixels(n)});
  return m;
}

MeshPtr MeshBuilder::Extrude(const std::vector<Vector2>& profile, const std::vector<Vector3>& path,
                             bool closed_profile) {
  auto m = std::make_shared<Mesh>();
  if (profile.size() < 2 || path.size() < 2) return m;
  size_t np = profile.size();
  size_t edges = closed_profile ? np : np - 1;
  // A frame at each path point: forward along the path, right horizontal, up from both.
  std::vector<Vector3> rights(path.size()), ups(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    Vector3 fwd = (i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1]);
    if (i > 0 && i + 1 < path.size()) fwd = (path[i + 1] - path[i - 1]);
    fwd = fwd.Normalized();
    Vector3 right = Vector3::Cross(Vector3::Up(), fwd).Normalized();
    if (right.SqrMagnitude() < 1e-6f) right = Vector3::Right();
    rights[i] = right;
    ups[i] = Vector3::Cross(fwd, right).Normalized();
  }
  // Per edge of the profile, a strip of quads along the path with flat normals across the edge.
  float length_so_far = 0;
  std::vector<float> along(path.size(), 0);
  for (size_t i = 1; i < path.size(); ++i)
    along[i] = (length_so_far += Vector3::Distance(path[i], path[i - 1]));
  for (size_t e = 0; e < edges; ++e) {
    Vector2 a = profile[e], b = profile[(e + 1) % np];
    Vector2 d = b - a;
    // Outward normal of a profile running clockwise (seen along the path): rotate the edge left.
    Vector2 n2{-d.y, d.x};
    float len = n2.Magnitude();
    if (len > 0) n2 = n2 / len;
    uint32_t base = static_cast<uint32_t>(m->vertices.size());
    for (size_t i = 0; i < path.size(); ++i) {
      Vector3 n = (rights[i] * n2.x + ups[i] * n2.y).Normalized();
      m->vertices.push_back(path[i] + rights[i] * a.x + ups[i] * a.y);
      m->vertices.push_back(path[i] + rights[i] * b.x + ups[i] * b.y);
      m->normals.push_back(n);
      m->normals.push_back(n);
      m->uv.push_back({0, along[i]});
      m->uv.push_back({1, along[i]});
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      uint32_t a0 = base + static_cast<uint32_t>(2 * i), b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
      m->triangles.insert(m->triangles.end(), {a0, a1, b1, a0, b1, b0});
    }
  }
  return m;
}

}  // namespace platform
