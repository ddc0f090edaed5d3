#include "platform/render/gl/RenderResources.h"

namespace platform {

RenderResources::~RenderResources() {
  if (instance_vbo) glDeleteBuffers(1, &instance_vbo);
  if (dyn_vbo) glDeleteBuffers(1, &dyn_vbo);
  if (dyn_vao) glDeleteVertexArrays(1, &dyn_vao);
  if (sky_vbo) glDeleteBuffers(1, &sky_vbo);
  if (sky_vao) glDeleteVertexArrays(1, &sky_vao);
  program.Release();
  baked.Release();
}

bool RenderResources::Init(std::string* error) {
  if (!program.Build(error)) return false;
  if (!baked.Build(error)) return false;
  glUseProgram(0);
  glGenBuffers(1, &instance_vbo);
  glGenVertexArrays(1, &dyn_vao);
  glGenBuffers(1, &dyn_vbo);
  glBindVertexArray(dyn_vao);
  glBindBuffer(GL_ARRAY_BUFFER, dyn_vbo);
  SetDynamicLayout();
  glGenVertexArrays(1, &sky_vao);
  glGenBuffers(1, &sky_vbo);
  glBindVertexArray(0);
  if (glGetError() == GL_NO_ERROR) return true;
  if (error) *error = "GL error during set-up";
  return false;
}

void RenderResources::SetMaterial(bool lit, const TexturePtr& tex, Vector2 scale, Vector2 offset) {
  glUniform1i(program.u_lit, lit ? 1 : 0);
  GLuint t = cache.Bind(tex, frame);
  glUniform1i(program.u_textured, t ? 1 : 0);
  glUniform4f(program.u_tex_transform, scale.x, scale.y, offset.x, offset.y);
}

void RenderResources::DrawDynamic(const std::vector<DynVertex>& verts, GLenum mode) {
  if (verts.empty()) return;
  glBindVertexArray(dyn_vao);
  glBindBuffer(GL_ARRAY_BUFFER, dyn_vbo);
  glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DynVertex), verts.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(verts.size()));
  ++draw_calls;
}

}  // namespace platform
