#include "platform/render/gl/RenderWorker.h"

#include <string>

#include "platform/render/gl/GlVertex.h"
#include "platform/render/gl/SkyPass.h"

namespace platform {

bool RenderWorker::SetUp() {
  std::string error;
  if (!baked.Build(&error)) return false;
  ReleaseShaderCompiler();
  glGenVertexArrays(1, &vao);
  glGenFramebuffers(1, &fbo);
  return glGetError() == GL_NO_ERROR;
}

void RenderWorker::TearDown() {
  baked.Release();
  if (vao) glDeleteVertexArrays(1, &vao);
  if (fbo) glDeleteFramebuffers(1, &fbo);
  bind(false);
}

void RenderWorker::Main() {
  const bool bound = bind(true);
  const bool ok = bound && SetUp();
  {
    std::lock_guard<std::mutex> lock(mu);
    ready = true;
    failed = !ok;
  }
  cv.notify_all();
  while (ok) {
    std::unique_lock<std::mutex> lock(mu);
    cv.wait(lock, [&] { return job || quit; });
    if (quit) break;
    lock.unlock();
    Draw();
    lock.lock();
    job = false;
    lock.unlock();
    cv.notify_all();
  }
  if (bound) TearDown();
}

// Clears the strip to the camera's background and sets the opaque state.
void RenderWorker::BeginStrip() {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  if (attached_gen != rb_gen) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb);
    attached_gen = rb_gen;
  }
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  glDepthMask(GL_TRUE);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetOpaqueGlState();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao);
}

// Waits on this thread for what the renderer's context issued before the job: a server-side wait may do
// nothing at all (llvmpipe's does not wait), and the strip must not start before the buffers it reads
// are written nor overwrite its own buffers while the renderer still copies them.
void RenderWorker::WaitForRenderer() {
  while (glClientWaitSync(fence, 0, 1000000000) == GL_TIMEOUT_EXPIRED) {
  }
}

void RenderWorker::Draw() {
  WaitForRenderer();
  BeginStrip();
  {
    BakedDraws programs(baked, view_proj, fog);
    for (const StripDraw& d : draws) {
      if (d.tex) glBindTexture(GL_TEXTURE_2D, d.tex);
      glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
      SetBatchLayout(d.textured);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
      programs.Draw(d.tex != 0, d.tex_transform, d.fog_place, [&] {
        glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(d.offset));
      });
    }
  }
  // After the geometry, so the depth test leaves the sky's pixels behind it unshaded.
  if (sky_count > 0) SkyPass::Draw(baked.Get(false, false), vao, sky_vbo, sky_count);
  glFinish();
}

}  // namespace platform
