#pragma once
// GPU copies of meshes and textures, made on first use, renewed when the source's version changes and
// dropped once the source is gone or has not been drawn for a while.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlApi.h"

namespace platform {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
  uint64_t version = 0;
  bool has_colors = false;
  std::weak_ptr<Mesh> source;
  size_t last_used = 0;
};

class GpuCache {
 public:
  GpuCache() = default;
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;
  ~GpuCache();

  // The mesh's GPU copy, up to date, or null for an empty mesh. `frame` marks it used.
  GpuMesh* Upload(const MeshPtr& mesh, size_t frame);
  // Binds the texture's GPU copy to the active unit and returns it, 0 for no texture.
  GLuint Bind(const TexturePtr& tex, size_t frame);
  // Drops the mesh's GPU copy now, for a mesh the renderer has merged into batches and no longer draws
  // on its own.
  void Forget(uint64_t mesh_id);
  void Purge(size_t frame);

 private:
  struct GpuTexture {
    GLuint tex = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> source;
    size_t last_used = 0;
  };
  static void Release(GpuMesh& m);
  static void Fill(GpuMesh& g, const Mesh& mesh);
  static void Fill(const Texture& tex);

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
};

}  // namespace platform
