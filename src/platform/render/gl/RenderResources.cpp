/*
 * Builds the programs and buffers the passes share, and offers the few calls that set uniforms or
 * stream vertices through them. Init must succeed before anything is drawn, and SetLight must run
 * before drawing with new light, since each program keeps its own uniform values.
 */
#include "platform/render/gl/RenderResources.h"

namespace platform {

// Needs the context current, also for the cache, whose destructor runs after this body. Names
// still 0 after an Init that stopped early are skipped.
RenderResources::~RenderResources() {
  if (instance_vbo) glDeleteBuffers(1, &instance_vbo);
  if (dyn_vbo) glDeleteBuffers(1, &dyn_vbo);
  if (dyn_vao) glDeleteVertexArrays(1, &dyn_vao);
  if (sky_vbo) glDeleteBuffers(1, &sky_vbo);
  if (sky_vao) glDeleteVertexArrays(1, &sky_vao);
  program.Release();
  for (auto& row : opaque)
    for (MainProgram& p : row) p.Release();
  baked.Release();
}

bool RenderResources::Init(std::string* error) {
  if (!program.Build(error)) return false;
  for (int fogged = 0; fogged < 2; ++fogged)
    for (int textured = 0; textured < 2; ++textured)
      if (!opaque[fogged][textured].BuildOpaque(textured == 1, fogged == 1, error)) return false;
  if (!baked.Build(error)) return false;
  // Must follow the last Build, or the compiler would have to be made again.
  ReleaseShaderCompiler();
  glUseProgram(0);
  glGenBuffers(1, &instance_vbo);
  glGenVertexArrays(1, &dyn_vao);
  glGenBuffers(1, &dyn_vbo);
  glBindVertexArray(dyn_vao);
  glBindBuffer(GL_ARRAY_BUFFER, dyn_vbo);
  // The layout records the name dyn_vbo, so DrawDynamic can refill that buffer without setting it
  // up again.
  SetDynamicLayout();
  glGenVertexArrays(1, &sky_vao);
  glGenBuffers(1, &sky_vbo);
  glBindVertexArray(0);
  if (glGetError() == GL_NO_ERROR) return true;
  if (error) *error = "GL error during set-up";
  return false;
}

void RenderResources::SetMaterial(bool lit, const TexturePtr& tex, Vector2 scale, Vector2 offset) {
  SetMaterial(program, lit, cache.Bind(tex, frame), scale, offset);
}

void RenderResources::SetMaterial(const MainProgram& p, bool lit, GLuint bound, Vector2 scale,
                                  Vector2 offset) {
  // Uniforms go to the program in use, so `p` must be current here.
  glUniform1i(p.u_lit, lit ? 1 : 0);
  glUniform1i(p.u_textured, bound ? 1 : 0);
  glUniform4f(p.u_tex_transform, scale.x, scale.y, offset.x, offset.y);
}

void RenderResources::SetLight(const LightParams& light) {
  // The general program comes last in the list, which is what leaves it in use.
  for (const MainProgram* p : {&opaque[0][0], &opaque[0][1], &opaque[1][0], &opaque[1][1], &program}) {
    glUseProgram(p->program);
    glUniform1i(p->u_tex, 0);
    glUniform3f(p->u_light, light.direction.x, light.direction.y, light.direction.z);
    glUniform3f(p->u_ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform3f(p->u_sun, light.sun.r, light.sun.g, light.sun.b);
  }
}

void RenderResources::DrawDynamic(const std::vector<DynVertex>& verts, GLenum mode) {
  if (verts.empty()) return;
  glBindVertexArray(dyn_vao);
  glBindBuffer(GL_ARRAY_BUFFER, dyn_vbo);
  // Gives the buffer new storage on each call, so the driver need not wait for earlier draws still
  // reading the old contents.
  glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DynVertex), verts.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(verts.size()));
  ++draw_calls;
}

}  // namespace platform
