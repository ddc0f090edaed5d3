#pragma once
// Draws a RenderWorld with OpenGL 3.3 core: cameras in depth order, opaque meshes merged (still ones) or
// instanced by mesh and material, then transparent sprites, texts and trails back to front, then the
// canvas overlays.
// Needs a current GL context; no GL header leaks out of here.
#include <memory>
#include <string>

namespace platform {

class RenderWorld;

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false with a reason when the context cannot run them.
  bool Init(std::string* error);
  // One frame into the current framebuffer of `width` x `height` pixels.
  void Render(RenderWorld& world, int width, int height);
  // Draw calls issued by the last Render (for the benchmark and tests).
  int lastDrawCalls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
