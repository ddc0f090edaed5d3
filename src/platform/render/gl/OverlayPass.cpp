/*
 * Turns the overlay quads into triangles and draws them in the order they were collected, starting
 * a new batch whenever texture or clipping changes. Draw sets the state once, gathers quads, and
 * Flush issues each batch with the texture and clip held in the members. The uniforms go to the
 * program in use, so the general program must be current beforehand.
 */
#include "platform/render/gl/OverlayPass.h"

#include <cmath>

#include "platform/core/Screen.h"

namespace platform {

namespace {
bool SameClip(const OverlayQuad& q, bool clipped, const Rect& clip) {
  // An unclipped quad's rectangle is ignored, so differing leftovers there do not split a batch.
  return q.clipped == clipped && (!q.clipped || (q.clip.x == clip.x && q.clip.y == clip.y &&
                                                 q.clip.width == clip.width && q.clip.height == clip.height));
}
}  // namespace

void OverlayPass::Draw(RenderWorld& world, int width, int height) {
  const std::vector<OverlayQuad>& quads = world.CollectOverlays();
  // Comes before the empty return, so the capture is also told of a frame without overlays.
  if (res_.capture) res_.capture->AddOverlay(quads, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (quads.empty()) return;
  SetState(width, height);
  batch_.clear();
  batch_tex_.reset();
  batch_clipped_ = false;
  batch_clip_ = Rect();
  for (const OverlayQuad& q : quads) {
    if (q.texture.get() != batch_tex_.get() || !SameClip(q, batch_clipped_, batch_clip_)) {
      // Flush draws with the old texture and clip, so they are replaced only afterwards. For the
      // first quad the batch is empty and nothing is drawn.
      Flush();
      batch_tex_ = q.texture;
      batch_clipped_ = q.clipped;
      batch_clip_ = q.clip;
    }
    const Color& c = q.color;
    auto v = [&](int i) {
      return DynVertex{q.corners[i].x, q.corners[i].y, 0, 0, 0, -1, q.uvs[i].x, q.uvs[i].y, c.r, c.g, c.b, c.a};
    };
    // Corners 0, 1, 2 and 0, 2, 3 make the two triangles; there is no index buffer, so shared
    // corners are repeated.
    batch_.insert(batch_.end(), {v(0), v(1), v(2), v(0), v(2), v(3)});
  }
  Flush();
  // Lets go of the last texture, which the pass would otherwise keep alive until the next frame.
  batch_tex_.reset();
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
}

// Blended, without depth, in Screen pixels mapped onto this framebuffer.
void OverlayPass::SetState(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one: 0.5 drawn over 0 leaves 0.5, where the colour factor
  // would leave 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Matrix4x4 proj =
      Matrix4x4::PixelOrtho(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  glUniformMatrix4fv(res_.program.u_view_proj, 1, GL_FALSE, proj.m);
  glUniform1i(res_.program.u_lit, 0);
  res_.program.fog.Set(FogParams{});
  glUniform4f(res_.program.u_tex_transform, 1, 1, 0, 0);
  glBindVertexArray(res_.dyn_vao);
  SetSingleInstance(Matrix4x4(), Color::White());
  glEnableVertexAttribArray(3);
  // A framebuffer 1920 wide for a Screen of 1280 gives 1.5. Scissor rectangles are in framebuffer
  // pixels, so Flush scales clips by this; the projection takes care of the vertices.
  sx_ = Screen::width() > 0 ? static_cast<float>(width) / Screen::width() : 1.0f;
  sy_ = Screen::height() > 0 ? static_cast<float>(height) / Screen::height() : 1.0f;
}

void OverlayPass::Flush() {
  if (batch_.empty()) return;
  GLuint t = res_.cache.Bind(batch_tex_, res_.frame);
  glUniform1i(res_.program.u_textured, t ? 1 : 0);
  if (batch_clipped_) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(batch_clip_.x * sx_)), static_cast<GLint>(std::floor(batch_clip_.y * sy_)),
              static_cast<GLsizei>(std::ceil(batch_clip_.width * sx_)),
              static_cast<GLsizei>(std::ceil(batch_clip_.height * sy_)));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(res_.dyn_vao);
  res_.DrawDynamic(batch_, GL_TRIANGLES);
  batch_.clear();
}

}  // namespace platform
