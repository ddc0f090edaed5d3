/*
 * Keeps vertex arrays, buffers and textures keyed by source id, each with the version it was
 * filled from and the frame it was last asked for. Upload and Bind fill an entry when it is new or
 * its version differs, while Purge and Forget delete the GL objects along with the entry. The
 * cache holds weak references, so it never keeps a mesh or texture alive. All of it, the
 * destructor included, needs the GL context current.
 */
#include "platform/render/gl/GpuCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/gl/GlVertex.h"

namespace platform {

namespace {
// Frames without use after which a GPU copy is dropped.
constexpr size_t kUnusedFrames = 600;
}  // namespace

GpuCache::~GpuCache() {
  for (auto& [id, m] : meshes_) Release(m);
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.tex);
}

void GpuCache::Release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

void GpuCache::Fill(GpuMesh& g, const Mesh& mesh) {
  size_t n = mesh.vertices.size();
  std::vector<DynVertex> verts(n);
  // Colours count only when there is one per vertex; otherwise all vertices are white. Normals and
  // uvs are instead defaulted one by one past the end of their arrays.
  g.has_colors = mesh.colors.size() == n;
  for (size_t i = 0; i < n; ++i) {
    const Vector3& p = mesh.vertices[i];
    Vector3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Back();
    Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    Color c = g.has_colors ? mesh.colors[i] : Color::White();
    verts[i] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
  }
  // Indices past the vertex array would read outside the buffer: drop those triangles.
  std::vector<uint32_t> idx;
  idx.reserve(mesh.triangles.size());
  // One or two indices left over after the last whole triangle are ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (a < n && b < n && c < n) idx.insert(idx.end(), {a, b, c});
  }
  // Can be 0 if all triangles were dropped; Upload still returns the entry then.
  g.count = static_cast<GLsizei>(idx.size());
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DynVertex), verts.data(), GL_STATIC_DRAW);
  SetDynamicLayout();
  // The vertex array remembers its index buffer, so this binding is made while it is bound, and it
  // is unbound before anything else can replace that buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// The returned pointer stays good while other meshes are added, but not once Forget or Purge
// erases the entry. A mesh that has become empty gets null without being marked used, so its old
// copy ages out.
GpuMesh* GpuCache::Upload(const MeshPtr& mesh, size_t frame) {
  if (mesh) mesh->Restore();
  if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) return nullptr;
  GpuMesh& g = meshes_[mesh->id()];
  g.last_used = frame;
  // Testing vao as well keeps a fresh entry, whose version is 0, from passing as already filled.
  if (g.vao && g.version == mesh->version()) return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.source = mesh;
  g.version = mesh->version();
  Fill(g, *mesh);
  return &g;
}

void GpuCache::Forget(uint64_t mesh_id) {
  auto it = meshes_.find(mesh_id);
  if (it == meshes_.end()) return;
  Release(it->second);
  meshes_.erase(it);
}

void GpuCache::Fill(const Texture& tex) {
  // Rows go up bottom first so that v = 0 is the image's bottom.
  int w = tex.width(), h = tex.height();
  std::vector<uint8_t> flipped(tex.pixels().size());
  // With h = 4, uploaded row 0 comes from image row 3 and row 3 from row 0.
  for (int y = 0; y < h; ++y)
    std::copy_n(tex.pixels().data() + static_cast<size_t>(h - 1 - y) * w * 4, w * 4,
                flipped.data() + static_cast<size_t>(y) * w * 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // No mipmaps are uploaded, so the minifying filter must be one that needs none; GL's default
  // would leave the texture incomplete.
  GLint filter = tex.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  GLint wrap = tex.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint GpuCache::Bind(const TexturePtr& tex, size_t frame) {
  // With no texture the unit's earlier binding stays, so callers must go by the returned 0.
  if (!tex) return 0;
  GpuTexture& g = textures_[tex->id()];
  g.last_used = frame;
  if (!g.tex) glGenTextures(1, &g.tex);
  glBindTexture(GL_TEXTURE_2D, g.tex);
  if (g.version != tex->version()) {
    g.version = tex->version();
    g.source = tex;
    Fill(*tex);
  }
  return g.tex;
}

// `frame` must not be behind any last_used, as the unsigned difference would wrap to a huge age.
// An entry last used in frame 100 survives frame 700 and goes in frame 701.
void GpuCache::Purge(size_t frame) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired() || frame - it->second.last_used > kUnusedFrames) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired() || frame - it->second.last_used > kUnusedFrames) {
      glDeleteTextures(1, &it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
