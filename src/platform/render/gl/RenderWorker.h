#pragma once
// A thread with its own context drawing one strip of the screen into its own colour and depth buffers,
// which the renderer's context then copies into the framebuffer. Vertex arrays and framebuffers are not
// shared between contexts, so it keeps its own; its programs are its own too, uniforms being per program.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/gl/BakedDraws.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShaders.h"

namespace platform {

// One draw of merged still geometry for a strip drawn on another thread.
struct StripDraw {
  GLuint vbo, ibo;
  GLsizei count;
  size_t offset;  // bytes into the index buffer
  GLuint tex;
  bool textured;  // the vertex buffer's layout, see SetBatchLayout
  float tex_transform[4];
  FogPlace fog_place;
};

struct RenderWorker {
  GlRenderer::ContextBinder bind;
  std::thread thread;
  std::mutex mu;
  std::condition_variable cv;
  bool ready = false, failed = false, job = false, quit = false;
  // The job, written by the renderer's thread before `job` is set.
  std::vector<StripDraw> draws;
  GLint viewport[4] = {}, scissor[4] = {};
  float clear[4] = {};
  float view_proj[16] = {};
  FogParams fog;
  GLuint sky_vbo = 0;  // shared with the renderer's context
  GLsizei sky_count = 0;
  GLsync fence = nullptr;
  GLuint color_rb = 0, depth_rb = 0;  // created by the renderer's context
  uint64_t rb_gen = 0;
  // The renderer's framebuffer on the same buffers, to copy from.
  GLuint main_fbo = 0;
  // Owned by the worker's context.
  GLuint fbo = 0, vao = 0;
  uint64_t attached_gen = 0;
  BakedPrograms baked;

  // The thread's body: sets up the context, then draws each job until told to quit.
  void Main();

 private:
  bool SetUp();
  void TearDown();
  void WaitForRenderer();
  void Draw();
  void BeginStrip();
};

}  // namespace platform
