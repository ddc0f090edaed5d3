#pragma once
// The render workers of one renderer: started and stopped together, given their strips of a camera's
// still geometry and waited for, their buffers sized to the frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Matrix4x4.h"
#include "platform/render/gl/RenderWorker.h"

namespace platform {

class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() { Stop(); }

  // One worker per context; false with a reason (and no workers) when any cannot be used.
  bool Start(std::vector<GlRenderer::ContextBinder> contexts, std::string* error);
  void Stop();
  bool empty() const { return workers_.empty(); }
  size_t size() const { return workers_.size(); }
  // Draws to be made by worker `i` in the next job.
  std::vector<StripDraw>& draws(size_t i) { return workers_[i]->draws; }
  void ClearDraws();

  // Gives every worker colour and depth buffers of `width` x `height`; the depth buffer matches the
  // framebuffer's so that it can be copied exactly. `read_fbo` is bound for reading afterwards.
  void SizeBuffers(int width, int height, GLuint read_fbo);

  // What a strip starts from: a colour, and over it the sky's `sky_count` vertices in `sky_vbo` if any.
  struct Under {
    Color colour;
    GLuint sky_vbo = 0;
    GLsizei sky_count = 0;
  };
  // Starts every worker on its strip, worker i on rows [rows[i + 1], rows[i + 2]) of the viewport
  // `vx, vy, vw, vh`, cleared to `under`. Its draws wait for what this context has issued so far.
  void Dispatch(const GLint viewport[4], const std::vector<int>& rows, const Under& under,
                const Matrix4x4& view_proj, const FogParams& fog);
  // Waits for every worker and copies its strip (colour, and depth when `depth`) into the framebuffer
  // bound for drawing; `read_fbo` is bound for reading afterwards.
  void Collect(const GLint viewport[4], const std::vector<int>& rows, bool depth, GLuint read_fbo);

 private:
  std::vector<std::unique_ptr<RenderWorker>> workers_;
  GLenum depth_format_ = GL_DEPTH_COMPONENT24;
  int size_[2] = {0, 0};
  uint64_t gen_ = 0;
  GLsync fence_ = nullptr;
};

}  // namespace platform
