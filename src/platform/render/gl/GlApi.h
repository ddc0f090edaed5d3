#pragma once
// The one place the GL headers come in, for the backend's own files.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace platform {

// Depth-tested, back-face-culled, unblended drawing: the state every opaque pass starts from.
inline void SetOpaqueGlState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
}

}  // namespace platform
