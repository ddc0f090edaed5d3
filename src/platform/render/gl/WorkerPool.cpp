/*
 * Runs a set of drawing threads, each with its own GL context, beside the context of the calling
 * thread. For a frame, SizeBuffers comes first, then the draws are filled in, then Dispatch hands
 * out the strips and Collect waits and copies them back. A worker's `job` flag, guarded by its
 * mutex, passes it between the two sides. Collect must follow each Dispatch with the same viewport
 * and rows, as it ends the fence that Dispatch made.
 */
#include "platform/render/gl/WorkerPool.h"

#include <algorithm>

namespace platform {

bool WorkerPool::Start(std::vector<GlRenderer::ContextBinder> contexts, std::string* error) {
  Stop();
  if (contexts.empty()) return true;
  // Clears errors left by earlier calls, so that the check after SizeBuffers tells only of the
  // buffers made here.
  while (glGetError() != GL_NO_ERROR) {
  }
  depth_format_ = GL_DEPTH_COMPONENT24;
  for (auto& bind : contexts) {
    auto w = std::make_unique<RenderWorker>();
    w->bind = std::move(bind);
    workers_.push_back(std::move(w));
  }
  // A size of zero makes SizeBuffers do its work even if the pool had 16 x 16 buffers before.
  size_[0] = size_[1] = 0;
  SizeBuffers(16, 16, 0);
  bool ok = glGetError() == GL_NO_ERROR;
  if (!ok && error) *error = "no buffers for the drawing contexts";
  // The buffers must be complete before other contexts start using them.
  glFinish();
  for (auto& w : workers_) {
    if (!ok) break;
    RenderWorker* raw = w.get();
    w->thread = std::thread([raw] { raw->Main(); });
    std::unique_lock<std::mutex> lock(w->mu);
    // Workers are started one at a time, each reporting ready or failed before the next begins.
    w->cv.wait(lock, [&] { return w->ready; });
    if (w->failed) {
      ok = false;
      if (error) *error = "a drawing context cannot be used";
    }
  }
  if (!ok) Stop();
  return ok;
}

void WorkerPool::Stop() {
  for (auto& w : workers_) {
    {
      // Setting the flag under the lock keeps a worker from missing the wake-up between testing it
      // and going to sleep.
      std::lock_guard<std::mutex> lock(w->mu);
      w->quit = true;
    }
    w->cv.notify_all();
    // A worker whose thread was never started, after a failure in Start, has nothing to join but
    // may still own buffers.
    if (w->thread.joinable()) w->thread.join();
    // Framebuffers are not shared between contexts, so Stop has to run with the context that made
    // this one current.
    if (w->main_fbo) glDeleteFramebuffers(1, &w->main_fbo);
    if (w->color_rb) glDeleteRenderbuffers(1, &w->color_rb);
    if (w->depth_rb) glDeleteRenderbuffers(1, &w->depth_rb);
  }
  workers_.clear();
}

void WorkerPool::ClearDraws() {
  for (auto& w : workers_) w->draws.clear();
}

void WorkerPool::SizeBuffers(int width, int height, GLuint read_fbo) {
  if (size_[0] == width && size_[1] == height) return;
  size_[0] = width;
  size_[1] = height;
  // The new number is stored with each worker's buffers, marking that their storage was made
  // again.
  ++gen_;
  for (auto& w : workers_) {
    if (!w->color_rb) glGenRenderbuffers(1, &w->color_rb);
    if (!w->depth_rb) glGenRenderbuffers(1, &w->depth_rb);
    glBindRenderbuffer(GL_RENDERBUFFER, w->color_rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, w->depth_rb);
    glRenderbufferStorage(GL_RENDERBUFFER, depth_format_, width, height);
    if (!w->main_fbo) glGenFramebuffers(1, &w->main_fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, w->main_fbo);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, w->color_rb);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, w->depth_rb);
    w->rb_gen = gen_;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo);
}

void WorkerPool::Dispatch(const GLint viewport[4], const std::vector<int>& rows, const Under& under,
                          const Matrix4x4& view_proj, const FogParams& fog) {
  fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without the flush the fence might stay queued in this context, and a wait for it in another
  // could last for ever.
  glFlush();
  for (size_t s = 0; s < workers_.size(); ++s) {
    RenderWorker& w = *workers_[s];
    {
      std::lock_guard<std::mutex> lock(w.mu);
      w.fence = fence_;
      std::copy_n(viewport, 4, w.viewport);
      // Rows rows[0] to rows[1] go to no worker, so `rows` needs two entries more than there are
      // workers. With rows {0, 180, 360, 540} and a viewport at y = 0, worker 0 gets y 180, height
      // 180.
      const GLint sc[4] = {viewport[0], viewport[1] + rows[s + 1], viewport[2], rows[s + 2] - rows[s + 1]};
      std::copy_n(sc, 4, w.scissor);
      const float c[4] = {under.colour.r, under.colour.g, under.colour.b, under.colour.a};
      std::copy_n(c, 4, w.clear);
      w.sky_vbo = under.sky_vbo;
      w.sky_count = under.sky_count;
      std::copy_n(view_proj.m, 16, w.view_proj);
      w.fog = fog;
      w.job = true;
    }
    w.cv.notify_all();
  }
}

void WorkerPool::Collect(const GLint viewport[4], const std::vector<int>& rows, bool depth, GLuint read_fbo) {
  const GLint vx = viewport[0], vy = viewport[1], vw = viewport[2];
  const GLbitfield copied = GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0);
  for (size_t s = 0; s < workers_.size(); ++s) {
    RenderWorker& w = *workers_[s];
    {
      std::unique_lock<std::mutex> lock(w.mu);
      w.cv.wait(lock, [&] { return !w.job; });
    }
    int y0 = vy + rows[s + 1], y1 = vy + rows[s + 2];
    // An empty strip has nothing to copy, but its worker was still waited for, as the fence is
    // shared.
    if (y1 <= y0) continue;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, w.main_fbo);
    // Source and target rectangles are the same, since workers draw at the strip's place in the
    // full frame. Copying depth allows only GL_NEAREST.
    glBlitFramebuffer(vx, y0, vx + vw, y1, vx, y0, vx + vw, y1, copied, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo);
  glDeleteSync(fence_);
  fence_ = nullptr;
}

}  // namespace platform
