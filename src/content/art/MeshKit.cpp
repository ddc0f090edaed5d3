#include "content/art/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/Renderer.h"

namespace content::art {
using namespace platform;

namespace {

const Mesh& UnitBox() {
  static const MeshPtr m = MeshBuilder::Box({1, 1, 1});
  return *m;
}

// Quaternion times vector, worked as the quaternion does it, here where the compiler can keep it in
// registers over a whole part.
inline Vector3 Turn(const Quaternion& q, const Vector3& v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace

void MeshKit::Add(const Mesh& part, const Vector3& at, const Color& color, const Vector3& euler,
                  const Vector3& scale) {
  const Quaternion q = Quaternion::Euler(euler);
  const size_t base = mesh_.vertices.size(), count = part.vertices.size();
  const bool has_normals = part.normals.size() == count;
  const bool has_colors = part.colors.size() == count;
  Grow(count, part.triangles.size());
  mesh_.vertices.resize(base + count);
  mesh_.normals.resize(base + count);
  mesh_.colors.resize(base + count, color);
  Vector3* vertices = mesh_.vertices.data() + base;
  Vector3* normals = mesh_.normals.data() + base;
  Color* colors = mesh_.colors.data() + base;
  for (size_t i = 0; i < count; ++i) {
    const Vector3& v = part.vertices[i];
    vertices[i] = at + Turn(q, Vector3(v.x * scale.x, v.y * scale.y, v.z * scale.z));
    // Normals take the inverse scale, so that flattened parts keep their faces' true facing.
    const Vector3 n = has_normals ? part.normals[i] : Vector3::Up();
    normals[i] = Turn(q, Vector3(scale.x != 0 ? n.x / scale.x : 0, scale.y != 0 ? n.y / scale.y : 0,
                                 scale.z != 0 ? n.z / scale.z : 0))
                     .Normalized();
    if (has_colors) colors[i] = {color.r * part.colors[i].r, color.g * part.colors[i].g, color.b * part.colors[i].b, color.a};
  }
  // A mirroring scale turns the winding inside out.
  const bool flip = scale.x * scale.y * scale.z < 0;
  const uint32_t first = static_cast<uint32_t>(base);
  const size_t whole = part.triangles.size() / 3 * 3;
  for (size_t i = 0; i < whole; i += 3) {
    uint32_t a = part.triangles[i], b = part.triangles[i + 1], c = part.triangles[i + 2];
    if (flip) std::swap(b, c);
    mesh_.triangles.insert(mesh_.triangles.end(), {first + a, first + b, first + c});
  }
}

void MeshKit::Grow(size_t vertices, size_t indices) {
  // Doubling, so that a kit filled by many small parts reallocates a few times, not once a part.
  auto grow = [](auto& v, size_t more) {
    if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, v.capacity() * 2));
  };
  grow(mesh_.vertices, vertices);
  grow(mesh_.normals, vertices);
  grow(mesh_.colors, vertices);
  grow(mesh_.triangles, indices);
}

void MeshKit::Box(const Vector3& at, const Vector3& size, const Color& color, const Vector3& euler,
                  unsigned faces) {
  if ((faces & kAllFaces) == kAllFaces) {
    Add(UnitBox(), at, color, euler, size);
    return;
  }
  // The unit box's faces are four vertices and two triangles each, in the order -z, +z, -x, +x, +y, -y.
  static constexpr unsigned kOrder[6] = {kLowZ, kHighZ, kLowX, kHighX, kHighY, kLowY};
  const Mesh& unit = UnitBox();
  Mesh part;
  for (int f = 0; f < 6; ++f) {
    if (!(faces & kOrder[f])) continue;
    const uint32_t from = 4 * f, to = static_cast<uint32_t>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), unit.vertices.begin() + from, unit.vertices.begin() + from + 4);
    part.normals.insert(part.normals.end(), unit.normals.begin() + from, unit.normals.begin() + from + 4);
    for (int i = 0; i < 6; ++i) part.triangles.push_back(unit.triangles[6 * f + i] - from + to);
  }
  if (!part.triangles.empty()) Add(part, at, color, euler, size);
}

void MeshKit::Cylinder(const Vector3& at, float radius, float length, Axis axis, const Color& color,
                       int segments, Ends ends) {
  // Small round parts need few sides; the caps are kept so wheels read as discs.
  MeshPtr c = MeshBuilder::Cylinder(radius, length, segments);
  c->lods.clear();
  Vector3 euler;
  if (axis == Axis::X) euler = {0, 0, 90};
  if (axis == Axis::Z) euler = {90, 0, 0};
  if (ends == Ends::Both) {
    Add(*c, at, color, euler);
    return;
  }
  // The unit cylinder is the side, then the cap at +y, then the one at -y, each cap a centre and a ring;
  // which of them ends up at the axis' high end follows from the turn.
  const int n = std::max(3, segments);
  const size_t side_vertices = 2 * static_cast<size_t>(n + 1), cap_vertices = static_cast<size_t>(n + 1);
  const Vector3 along = axis == Axis::X ? Vector3::Right() : axis == Axis::Y ? Vector3::Up() : Vector3::Forward();
  const bool top_high = Vector3::Dot(Turn(Quaternion::Euler(euler), Vector3::Up()), along) > 0;
  const bool keep_top = ends == (top_high ? Ends::High : Ends::Low);
  const bool keep_bottom = ends == (top_high ? Ends::Low : Ends::High);
  Mesh part;
  auto take = [&](size_t from, size_t count) {
    part.vertices.insert(part.vertices.end(), c->vertices.begin() + from, c->vertices.begin() + from + count);
    part.normals.insert(part.normals.end(), c->normals.begin() + from, c->normals.begin() + from + count);
    part.uv.insert(part.uv.end(), c->uv.begin() + from, c->uv.begin() + from + count);
  };
  // Triangles of the side, then of each cap, renumbered onto the vertices kept.
  auto take_triangles = [&](size_t first, size_t count, uint32_t from_vertex, uint32_t to_vertex) {
    for (size_t i = first; i < first + count; ++i) part.triangles.push_back(c->triangles[i] - from_vertex + to_vertex);
  };
  take(0, side_vertices);
  take_triangles(0, 6 * static_cast<size_t>(n), 0, 0);
  const size_t caps_from = 6 * static_cast<size_t>(n);
  for (int cap = 0; cap < 2; ++cap) {
    if (!(cap == 0 ? keep_top : keep_bottom)) continue;
    const uint32_t was = static_cast<uint32_t>(side_vertices + cap * cap_vertices);
    const uint32_t now = static_cast<uint32_t>(part.vertices.size());
    take(was, cap_vertices);
    take_triangles(caps_from + 3 * static_cast<size_t>(n) * cap, 3 * static_cast<size_t>(n), was, now);
  }
  Add(part, at, color, euler);
}

void MeshKit::Disc(const Vector3& at, float radius, Axis axis, bool positive, const Color& color,
                   int segments, float hole) {
  const int n = std::max(3, segments);
  // Two directions across the face. The corners sit at the angles of a cylinder's (cos a, sin a) in the
  // plane across the axis, a set the same either way round, so a ring meets a cylinder's rim exactly.
  const Vector3 normal = (axis == Axis::X ? Vector3::Right() : axis == Axis::Y ? Vector3::Up() : Vector3::Forward()) *
                         (positive ? 1.0f : -1.0f);
  const Vector3 u = axis == Axis::X ? Vector3::Up() : Vector3::Right();
  const Vector3 v = Vector3::Cross(normal, u);
  const bool ring = hole > 0;
  const size_t first_tri = mesh_.triangles.size();
  Grow(static_cast<size_t>(n) * (ring ? 2 : 1) + 1, 3 * static_cast<size_t>(n) * (ring ? 2 : 1));
  const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
  // A fan around the centre, or a band of quads between the hole's corners and the rim's.
  if (!ring) mesh_.vertices.push_back(at);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * Mathf::PI * i / n;
    const Vector3 dir = u * std::cos(a) + v * std::sin(a);
    mesh_.vertices.push_back(at + dir * radius);
    if (ring) mesh_.vertices.push_back(at + dir * hole);
  }
  mesh_.normals.resize(mesh_.vertices.size(), normal);
  mesh_.colors.resize(mesh_.vertices.size(), color);
  for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
    const uint32_t j = (i + 1) % n;
    if (ring) {
      const uint32_t o0 = first + 2 * i, h0 = o0 + 1, o1 = first + 2 * j, h1 = o1 + 1;
      mesh_.triangles.insert(mesh_.triangles.end(), {o0, o1, h1, o0, h1, h0});
    } else {
      mesh_.triangles.insert(mesh_.triangles.end(), {first, first + 1 + i, first + 1 + j});
    }
  }
  FaceOut(first_tri);
}

void MeshKit::Cone(const Vector3& base, float radius, float height, const Color& color, int segments) {
  const Vector3 tip = base + Vector3(0, height, 0);
  const float slope = radius / height;
  const size_t sides = static_cast<size_t>(std::max(segments, 0));
  Grow(sides * 3, sides * 3);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
    const float am = (a0 + a1) / 2;
    const Vector3 p0 = base + Vector3(std::cos(a0), 0, std::sin(a0)) * radius;
    const Vector3 p1 = base + Vector3(std::cos(a1), 0, std::sin(a1)) * radius;
    const Vector3 n = Vector3(std::cos(am), slope, std::sin(am)).Normalized();
    const uint32_t k = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), {p0, tip, p1});
    mesh_.normals.insert(mesh_.normals.end(), {n, n, n});
    mesh_.triangles.insert(mesh_.triangles.end(), {k, k + 1, k + 2});
  }
  FaceOut(mesh_.triangles.size() - segments * 3);
  mesh_.colors.resize(mesh_.vertices.size(), color);
}

void MeshKit::FaceOut(size_t first_index) {
  // Faces must be clockwise seen from the side their normal points to (left-handed frame).
  for (size_t i = first_index; i < mesh_.triangles.size(); i += 3) {
    const Vector3& a = mesh_.vertices[mesh_.triangles[i]];
    const Vector3& b = mesh_.vertices[mesh_.triangles[i + 1]];
    const Vector3& c = mesh_.vertices[mesh_.triangles[i + 2]];
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), mesh_.normals[mesh_.triangles[i]]) < 0)
      std::swap(mesh_.triangles[i + 1], mesh_.triangles[i + 2]);
  }
}

void MeshKit::Prism(const Vector3& at, const std::vector<Vector2>& section, float length, const Color& color,
                    Ends ends, int open_side) {
  if (section.size() < 3) return;
  const size_t first_tri = mesh_.triangles.size();
  const float h = length / 2;
  Vector2 centre;
  for (const Vector2& p : section) centre = centre + p;
  centre = centre * (1.0f / section.size());
  auto push = [&](const Vector3& p, const Vector3& n) {
    mesh_.vertices.push_back(at + p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color);
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
  };
  const size_t n = section.size();
  Grow(n * 4 + 2 * (2 * n + 1), n * 12);
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) == open_side) continue;
    const Vector2 a = section[i], b = section[(i + 1) % n];
    Vector3 out(b.y - a.y, a.x - b.x, 0);
    const Vector2 mid = (a + b) * 0.5f;
    if (out.x * (mid.x - centre.x) + out.y * (mid.y - centre.y) < 0) out = out * -1.0f;
    out = out.Normalized();
    uint32_t k0 = push({a.x, a.y, -h}, out), k1 = push({b.x, b.y, -h}, out), k2 = push({b.x, b.y, h}, out),
             k3 = push({a.x, a.y, h}, out);
    mesh_.triangles.insert(mesh_.triangles.end(), {k0, k1, k2, k0, k2, k3});
  }
  for (float side : {-1.0f, 1.0f}) {
    if (ends == Ends::None || ends == (side < 0 ? Ends::High : Ends::Low)) continue;
    const Vector3 nz(0, 0, side);
    const uint32_t c = push({centre.x, centre.y, side * h}, nz);
    for (size_t i = 0; i < n; ++i) {
      const Vector2 a = section[i], b = section[(i + 1) % n];
      uint32_t ka = push({a.x, a.y, side * h}, nz), kb = push({b.x, b.y, side * h}, nz);
      mesh_.triangles.insert(mesh_.triangles.end(), {c, ka, kb});
    }
  }
  FaceOut(first_tri);
}

void MeshKit::Ground(const Vector3& at, Vector2 size, const Color& color, float yaw) {
  static const MeshPtr quad = MeshBuilder::Plane(1, 1, 1);
  Add(*quad, at, color, {0, yaw, 0}, {size.x, 1, size.y});
}

MeshPtr MeshKit::Build() {
  auto m = std::make_shared<Mesh>();
  BuildInto(*m);
  return m;
}

void MeshKit::BuildInto(Mesh& m) {
  // Copied at their size: the mesh carries no spare room, and a kit used again keeps its own.
  m.vertices = mesh_.vertices;
  m.normals = mesh_.normals;
  m.colors = mesh_.colors;
  m.triangles = mesh_.triangles;
  Clear();
}

void MeshKit::DropFacesUnder(float y) {
  constexpr float kFlat = 1e-4f;
  Mesh& m = mesh_;
  std::vector<uint32_t> kept;
  kept.reserve(m.triangles.size());
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const Vector3 &a = m.vertices[m.triangles[i]], &b = m.vertices[m.triangles[i + 1]],
                  &c = m.vertices[m.triangles[i + 2]];
    const bool flat = std::fabs(a.y - b.y) <= kFlat && std::fabs(a.y - c.y) <= kFlat;
    // Clockwise seen from the front: (b - a) x (c - a) points to the front.
    if (flat && a.y <= y + kFlat && Vector3::Cross(b - a, c - a).y < 0) continue;
    kept.insert(kept.end(), {m.triangles[i], m.triangles[i + 1], m.triangles[i + 2]});
  }
  if (kept.size() == m.triangles.size()) return;
  // The vertices left in their order, renumbered.
  std::vector<bool> used(m.vertices.size(), false);
  for (uint32_t v : kept) used[v] = true;
  std::vector<uint32_t> to(m.vertices.size(), 0);
  uint32_t n = 0;
  for (size_t v = 0; v < to.size(); ++v)
    if (used[v]) {
      to[v] = n;
      m.vertices[n] = m.vertices[v];
      m.normals[n] = m.normals[v];
      m.colors[n] = m.colors[v];
      ++n;
    }
  m.vertices.resize(n);
  m.normals.resize(n);
  m.colors.resize(n);
  for (uint32_t& v : kept) v = to[v];
  m.triangles.swap(kept);
}

void MeshKit::Clear() {
  mesh_.vertices.clear();
  mesh_.normals.clear();
  mesh_.colors.clear();
  mesh_.triangles.clear();
}

GameObject* ShowMesh(GameObject* go, const MeshPtr& mesh) {
  auto* filter = go->GetComponent<MeshFilter>();
  if (!filter) filter = go->AddComponent<MeshFilter>();
  filter->SetMesh(mesh);
  if (!go->GetComponent<MeshRenderer>()) go->AddComponent<MeshRenderer>();
  return go;
}

}  // namespace content::art
