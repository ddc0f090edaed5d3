/*
 * Describes to OpenGL how the bytes of each vertex format map onto attributes 0 to 8. The layout
 * functions record into the bound vertex array and read from the bound array buffer, so both must
 * be bound first. Attributes 0 to 3 carry the vertex, 4 to 7 the model matrix and 8 the instance
 * colour.
 */
#include "platform/render/gl/GlVertex.h"

namespace platform {

namespace {
const void* At(size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); }
}  // namespace

void SetDynamicLayout() {
  const GLsizei stride = sizeof(DynVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, At(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, At(3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, At(6));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, At(8));
}

void SetBakedLayout() {
  const GLsizei stride = sizeof(BakedVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, At(0));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, At(3));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, At(5));
}

void SetBatchLayout(bool textured) {
  const GLsizei stride = static_cast<GLsizei>(BatchVertexFloats(textured) * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, At(0));
  if (textured) {
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, At(3));
  } else {
    // One vertex array can serve textured and untextured batches in turn, so an attribute left on
    // by the last batch has to be switched off.
    glDisableVertexAttribArray(2);
  }
  glEnableVertexAttribArray(3);
  // The colour is the last float-sized slot: byte 20 of 24 when textured, byte 12 of 16 when not.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, At(BatchVertexFloats(textured) - 1));
}

// An instance takes 80 bytes: matrix values at 0, 16, 32 and 48, colour at 64. Divisor 1 advances
// them once per instance instead of per vertex.
void SetInstanceAttribs(GLintptr offset) {
  for (int i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                          reinterpret_cast<const void*>(offset + i * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + i, 1);
  }
}

void SetSingleInstance(const Matrix4x4& m, const Color& c) {
  // A constant attribute value is read only while its array is disabled.
  for (int i = 0; i < 5; ++i) glDisableVertexAttribArray(4 + i);
  for (int i = 0; i < 4; ++i) glVertexAttrib4f(4 + i, m.m[i * 4], m.m[i * 4 + 1], m.m[i * 4 + 2], m.m[i * 4 + 3]);
  glVertexAttrib4f(8, c.r, c.g, c.b, c.a);
}

void PushInstance(std::vector<float>& out, const Matrix4x4& m, const Color& c) {
  out.insert(out.end(), m.m, m.m + 16);
  out.insert(out.end(), {c.r, c.g, c.b, c.a});
}

}  // namespace platform
