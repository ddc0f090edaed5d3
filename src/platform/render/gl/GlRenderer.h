#pragma once
// Draws a RenderWorld with OpenGL 3.3 core: cameras in depth order, opaque meshes merged (still ones) or
// instanced by mesh and material, then transparent sprites, texts and trails back to front, then the
// canvas overlays. With workers started, large amounts of merged still geometry are drawn in horizontal
// strips on several threads at once, the rasteriser setting up triangles on the thread that submits them.
// Needs a current GL context; no GL header leaks out of here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Makes a GL context sharing objects with the renderer's current on the calling thread (true), or
  // releases it (false); returns whether that worked.
  using ContextBinder = std::function<bool(bool)>;
  // Draws the merged still geometry on one thread per context, each a horizontal strip of the screen,
  // copied into the framebuffer afterwards. Call after Init with the renderer's context current. False
  // (and drawing stays on this thread) when the contexts cannot be used for it.
  bool StartWorkers(std::vector<ContextBinder> contexts, std::string* error);
  // One frame into the current framebuffer of `width` x `height` pixels.
  void Render(RenderWorld& world, int width, int height);
  // Draw calls issued by the last Render (for the benchmark and tests).
  int lastDrawCalls() const;

  // The floor the renderer's cost is measured against: the next Render also keeps every triangle it
  // hands to GL (projected, plain coloured); RenderFloor then draws just those into the window's
  // framebuffer from one prebuilt buffer in one call, with the merged-geometry shader. False until a
  // frame was kept.
  void CaptureNextFrame();
  bool RenderFloor(int width, int height);
  size_t floorTriangles() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
