#include "platform/render/gl/StaticBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The camera centre in homogeneous world coordinates, scaled so that for any triangle's plane vector k
// (see PlaneOf) the sign of k . centre is the sign of the triangle's projected area, counter-clockwise
// positive. It is the vector of signed 3x3 minors of the projection's x, y and w rows.
void CentreOf(const Matrix4x4& vp, double e[4]) {
  double r[3][4];
  const int rows[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 4; ++c) r[i][c] = vp.at(rows[i], c);
  for (int j = 0; j < 4; ++j) {
    int c[3], n = 0;
    for (int k = 0; k < 4; ++k)
      if (k != j) c[n++] = k;
    double m = Det3(r[0][c[0]], r[0][c[1]], r[0][c[2]], r[1][c[0]], r[1][c[1]], r[1][c[2]], r[2][c[0]],
                    r[2][c[1]], r[2][c[2]]);
    e[j] = (j % 2 == 0) ? m : -m;
  }
}

// Signed minors of the 4x3 matrix whose columns are the triangle's corners (x, y, z, 1).
void PlaneOf(const Vector3& a, const Vector3& b, const Vector3& c, float k[4]) {
  double rows[4][3] = {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {1, 1, 1}};
  for (int j = 0; j < 4; ++j) {
    int r[3], n = 0;
    for (int i = 0; i < 4; ++i)
      if (i != j) r[n++] = i;
    double m = Det3(rows[r[0]][0], rows[r[0]][1], rows[r[0]][2], rows[r[1]][0], rows[r[1]][1], rows[r[1]][2],
                    rows[r[2]][0], rows[r[2]][1], rows[r[2]][2]);
    k[j] = static_cast<float>((j % 2 == 0) ? m : -m);
  }
}

// The coarsest level of `part` that may stand in at its size on screen, measured at its nearest point.
int LevelFor(const BatchPart& part, const float* m, float unit_pixels, bool perspective) {
  if (part.level_count <= 1) return 0;
  const float pixels = SpherePixels(m, unit_pixels, perspective, part.centre, part.reach);
  int level = 0;
  while (level + 1 < part.level_count && pixels < part.levels[level + 1].below_pixels) ++level;
  return level;
}

uint8_t Unorm8(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

float MaxAbs(const Vector3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

void StaticBatch::CreateBuffers() {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}

void StaticBatch::Release() {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
}

StaticBatch::Positions::Positions(const StaticBatch& b) : stride_(BatchVertexFloats(b.textured) * sizeof(float)) {
  if (b.vertex_count == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  data_ = static_cast<const unsigned char*>(
      glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.vertex_count * stride_), GL_MAP_READ_BIT));
}

StaticBatch::Positions::~Positions() {
  if (data_) glUnmapBuffer(GL_ARRAY_BUFFER);
}

Vector3 StaticBatch::Positions::operator[](uint32_t v) const {
  Vector3 p;
  std::memcpy(&p, data_ + v * stride_, sizeof p);  // the position leads each vertex
  return p;
}

// Adds one member's copy of `mesh`, placed by `m` and lit, to the batch being built: its vertices into
// `verts` (emptied first), to be uploaded after the `vertex_count` already there, and into `box`.
void StaticBatch::AddMember(std::vector<float>& verts, const Mesh& mesh, const Matrix4x4& m,
                            const Color& c, bool lit, const LightParams& light_params, BatchPart::Level& level,
                            Bounds& box) {
  const Vector3 towards_light = light_params.direction * -1.0f;
  const Color &amb = light_params.ambient, &sun = light_params.sun;
  size_t n = mesh.vertices.size();
  bool has_colors = mesh.colors.size() == n;
  verts.clear();
  for (size_t i = 0; i < n; ++i) {
    Vector3 p = m.MultiplyPoint3x4(mesh.vertices[i]);
    Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    Color vc = has_colors ? mesh.colors[i] : Color::White();
    Color lc{c.r * vc.r, c.g * vc.g, c.b * vc.b, c.a * vc.a};
    if (lit) {
      Vector3 nr = m.MultiplyVector(i < mesh.normals.size() ? mesh.normals[i] : Vector3::Back()).Normalized();
      float d = std::max(Vector3::Dot(nr, towards_light), 0.0f);
      lc.r *= amb.r + sun.r * d, lc.g *= amb.g + sun.g * d, lc.b *= amb.b + sun.b * d;
    }
    verts.insert(verts.end(), {p.x, p.y, p.z});
    if (textured) verts.insert(verts.end(), {uv.x, uv.y});
    const uint8_t rgba[4] = {Unorm8(lc.r), Unorm8(lc.g), Unorm8(lc.b), Unorm8(lc.a)};
    float packed;
    std::memcpy(&packed, rgba, sizeof packed);
    verts.push_back(packed);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
  }
  level.first_vertex = vertex_count;
  level.vertex_count = static_cast<uint32_t>(n);
  vertex_count += static_cast<uint32_t>(n);
  auto add = [&](auto& out) {
    level.first_tri = static_cast<uint32_t>(out.size() / 3);
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      uint32_t a = mesh.triangles[i], bb = mesh.triangles[i + 1], cc = mesh.triangles[i + 2];
      if (a >= n || bb >= n || cc >= n) continue;
      using Index = typename std::decay_t<decltype(out)>::value_type;
      out.insert(out.end(), {static_cast<Index>(a), static_cast<Index>(bb), static_cast<Index>(cc)});
    }
    level.tri_count = static_cast<uint32_t>(out.size() / 3) - level.first_tri;
  };
  if (wide) {
    add(wide_indices);
  } else {
    add(indices);
  }
}

void StaticBatch::Build(const std::vector<BatchSource>& sources, bool lit, const LightParams& light_params,
                        bool with_uv) {
  if (!vao) CreateBuffers();
  textured = with_uv;
  const size_t vertex_bytes = BatchVertexFloats(textured) * sizeof(float);
  // The vertex buffer is made at its full size and filled one member's level at a time, so that the baked
  // vertices are never all held here beside the driver's copy.
  auto levels_of = [](const Mesh& mesh) {
    std::vector<std::pair<const Mesh*, float>> levels = {{&mesh, 0.0f}};
    for (const Mesh::Lod& lod : mesh.lods)
      if (lod.mesh && levels.size() <= kMaxLods) levels.push_back({lod.mesh.get(), lod.below_pixels});
    return levels;
  };
  size_t vertex_total = 0;
  for (const BatchSource& src : sources) {
    size_t per_member = 0;
    for (const auto& level : levels_of(*src.mesh)) per_member += static_cast<size_t>(level.first->vertexCount());
    vertex_total += per_member * src.members->size();
  }
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  SetBatchLayout(textured);
  glBufferData(GL_ARRAY_BUFFER, vertex_total * vertex_bytes, nullptr, GL_STATIC_DRAW);
  std::vector<float> verts;
  vertex_count = 0;
  wide = false;
  for (const BatchSource& src : sources)
    for (const auto& level : levels_of(*src.mesh)) wide = wide || level.first->vertexCount() > 0x10000;
  indices.clear();
  wide_indices.clear();
  parts.clear();
  Bounds box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
  for (const BatchSource& src : sources) {
    src.mesh->Restore();
    const Mesh& mesh = *src.mesh;
    const std::vector<std::pair<const Mesh*, float>> levels = levels_of(mesh);
    float mesh_reach = 0;
    if (levels.size() > 1) {
      Vector3 mid = mesh.bounds().center();
      for (const Vector3& v : mesh.vertices) mesh_reach = std::max(mesh_reach, (v - mid).Magnitude());
    }
    for (Renderer* r : *src.members) {
      const Transform* t = r->transform();
      Matrix4x4 m = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
      BatchPart part;
      SphereOf(mesh, t, part.centre, part.radius);
      part.reach = mesh_reach * MaxAbs(t->lossyScale());
      for (const auto& [lm, below] : levels) {
        BatchPart::Level& pl = part.levels[part.level_count++];
        pl.below_pixels = below;
        AddMember(verts, *lm, m, r->material().color, lit, light_params, pl, box);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(pl.first_vertex * vertex_bytes),
                        static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data());
      }
      parts.push_back(part);
    }
    if (src.let_go) src.mesh->Release();
  }
  centre = box.center();
  radius = vertex_count ? (box.size() * 0.5f).Magnitude() : 0;
  indices.shrink_to_fit();
  wide_indices.shrink_to_fit();
  light = light_params;
  shown_valid = false;
  // The index buffer is sized by what culling shows, a fraction of the triangles.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, 0, nullptr, GL_DYNAMIC_DRAW);
  ibo_capacity = 0;
}

bool StaticBatch::ShownFor(const Matrix4x4& view_proj, int width, int height, const std::vector<int>& rows) const {
  return shown_valid && shown_size[0] == width && shown_size[1] == height && shown_rows == rows &&
         std::equal(view_proj.m, view_proj.m + 16, shown_for);
}

void StaticBatch::ProjectVertices(const BatchPart::Level& part, const Positions& at, const float* m, float hw,
                                  float hh, Scratch& s) {
  // One member's level at a time: its triangles use only its own vertices.
  if (s.screen.size() < size_t{part.vertex_count} * 3) s.screen.resize(size_t{part.vertex_count} * 3);
  for (uint32_t v = 0; v < part.vertex_count; ++v) {
    const Vector3 p = at[part.first_vertex + v];
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    float* out = &s.screen[static_cast<size_t>(v) * 3];
    out[2] = w;
    if (w > 1e-6f) out[0] = (x / w + 1) * hw, out[1] = (y / w + 1) * hh;
  }
}

template <class Index>
void StaticBatch::SortTriangles(const BatchPart::Level& part, const Index* idx, const Positions& at,
                                const double e[4], int height, const std::vector<int>& rows, Scratch& s) {
  // Margin for the rasteriser's snapping of vertices to its sub-pixel grid.
  constexpr float kSnap = 1.0f / 64;
  const size_t strips = rows.size() - 1;
  const uint32_t f = part.first_vertex;
  idx += static_cast<size_t>(part.first_tri) * 3;
  for (uint32_t t = 0; t < part.tri_count; ++t, idx += 3) {
    const float *s0 = &s.screen[size_t{idx[0]} * 3], *s1 = &s.screen[size_t{idx[1]} * 3], *s2 = &s.screen[size_t{idx[2]} * 3];
    float row0 = -1e30f, row1 = 1e30f;
    // Front faces wind clockwise on screen, that is a negative projected area. In front of the camera
    // that is the area of the projected corners; triangles too thin to tell are kept for GL's own
    // culling, which decides them the same either way.
    if (s0[2] > 1e-6f && s1[2] > 1e-6f && s2[2] > 1e-6f) {
      const float ax = s1[0] - s0[0], ay = s1[1] - s0[1], bx = s2[0] - s0[0], by = s2[1] - s0[1];
      const float slack = 1e-3f * (std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by) + 1.0f);
      if (ax * by - bx * ay > slack) continue;
      float x0 = std::min({s0[0], s1[0], s2[0]}) - kSnap, x1 = std::max({s0[0], s1[0], s2[0]}) + kSnap;
      float y0 = std::min({s0[1], s1[1], s2[1]}) - kSnap, y1 = std::max({s0[1], s1[1], s2[1]}) + kSnap;
      row0 = std::ceil(y0 - 0.5f);
      row1 = std::floor(y1 - 0.5f);
      // No pixel centre (i + 0.5) inside the box, so no fragment.
      if (std::ceil(x0 - 0.5f) > std::floor(x1 - 0.5f) || row0 > row1) continue;
    } else {
      // Across the camera plane: the sign of the homogeneous area, from the triangle's plane.
      float k[4];
      PlaneOf(at[f + idx[0]], at[f + idx[1]], at[f + idx[2]], k);
      if (k[0] * e[0] + k[1] * e[1] + k[2] * e[2] + k[3] * e[3] >= 0) continue;
    }
    if (strips == 1) {
      // Drawn whole by one thread: no strips to weigh it by.
      std::vector<uint32_t>& out = s.by_strip[0];
      out.push_back(f + idx[0]);
      out.push_back(f + idx[1]);
      out.push_back(f + idx[2]);
      continue;
    }
    float mid = std::clamp((row0 + row1) * 0.5f, 0.0f, static_cast<float>(height - 1));
    ++row_load[static_cast<size_t>(mid) / kLoadRows];
    for (size_t i = 0; i < strips; ++i)
      if (row0 < static_cast<float>(rows[i + 1]) && row1 >= static_cast<float>(rows[i]))
        s.by_strip[i].insert(s.by_strip[i].end(), {f + idx[0], f + idx[1], f + idx[2]});
  }
}

void StaticBatch::UploadShown(const Scratch& s) {
  shown.clear();
  strip_first.clear();
  for (size_t i = 0; i + 1 < shown_rows.size(); ++i) {
    const auto& v = s.by_strip[i];
    strip_first.push_back(static_cast<uint32_t>(shown.size()));
    shown.insert(shown.end(), v.begin(), v.end());
  }
  strip_first.push_back(static_cast<uint32_t>(shown.size()));
  // Triangles crossing strips are there more than once.
  if (shown.size() > ibo_capacity) {
    ibo_capacity = shown.size() + shown.size() / 4;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ibo_capacity * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);
  }
  if (!shown.empty()) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, shown.size() * sizeof(uint32_t), shown.data());
}

void StaticBatch::Cull(const Matrix4x4& view_proj, const Frustum& frustum, int width, int height,
                       const std::vector<int>& rows) {
  if (ShownFor(view_proj, width, height, rows)) return;
  shown_rows = rows;
  // Culling runs on the renderer's thread only.
  static thread_local Scratch scratch;
  if (scratch.by_strip.size() < rows.size() - 1) scratch.by_strip.resize(rows.size() - 1);
  for (auto& v : scratch.by_strip) v.clear();
  const int bands = (height + kLoadRows - 1) / kLoadRows;
  row_load.assign(static_cast<size_t>(std::max(bands, 1)), 0);
  std::copy_n(view_proj.m, 16, shown_for);
  shown_size[0] = width;
  shown_size[1] = height;
  shown_valid = true;
  double e[4];
  CentreOf(view_proj, e);
  const float* m = view_proj.m;
  const float hh = height * 0.5f;
  const float unit_pixels = PixelsPerUnit(view_proj, static_cast<float>(height));
  const bool perspective = IsPerspective(view_proj);
  {
    const Positions at(*this);
    for (const BatchPart& bp : parts) {
      if (!at.ok() || !frustum.Visible(bp.centre, bp.radius)) continue;
      const BatchPart::Level& part = bp.levels[LevelFor(bp, m, unit_pixels, perspective)];
      ProjectVertices(part, at, m, width * 0.5f, hh, scratch);
      if (wide) {
        SortTriangles(part, wide_indices.data(), at, e, height, rows, scratch);
      } else {
        SortTriangles(part, indices.data(), at, e, height, rows, scratch);
      }
    }
  }
  UploadShown(scratch);
}

}  // namespace platform
