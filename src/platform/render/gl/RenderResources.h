#pragma once
// What every pass of a frame draws with: the programs, the streamed buffers, the GPU copies of meshes
// and textures, the frame counter and the draw calls made.
#include <string>
#include <vector>

#include "platform/render/gl/FloorCapture.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlVertex.h"
#include "platform/render/gl/GpuCache.h"

namespace platform {

struct RenderResources {
  MainProgram program;
  MainProgram opaque[2][2];  // the general program's opaque variants, [fogged][textured]
  BakedPrograms baked;
  GpuCache cache;
  GLuint instance_vbo = 0;
  GLuint dyn_vao = 0, dyn_vbo = 0;
  GLuint sky_vao = 0, sky_vbo = 0;
  std::vector<BakedVertex> sky_verts;  // the sky of the camera being drawn
  FloorCapture* capture = nullptr;  // set while a frame's triangles are kept
  size_t frame = 0;
  int draw_calls = 0;

  RenderResources() = default;
  RenderResources(const RenderResources&) = delete;
  RenderResources& operator=(const RenderResources&) = delete;
  ~RenderResources();

  bool Init(std::string* error);
  // Sets the general program's material uniforms and binds the texture.
  void SetMaterial(bool lit, const TexturePtr& tex, Vector2 scale, Vector2 offset);
  // The same for program `p` in use, with texture `bound` (0: none) bound already.
  static void SetMaterial(const MainProgram& p, bool lit, GLuint bound, Vector2 scale, Vector2 offset);
  const MainProgram& Opaque(bool textured, bool fogged) const { return opaque[fogged][textured]; }
  // The sun and ambient light into the general program and its variants; leaves the general one in use.
  void SetLight(const LightParams& light);
  // Streams `verts` and draws them with the dynamic vertex array.
  void DrawDynamic(const std::vector<DynVertex>& verts, GLenum mode);
};

}  // namespace platform
