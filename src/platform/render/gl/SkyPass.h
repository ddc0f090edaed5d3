#pragma once
// The sky gradient a Skybox camera is cleared to: a grid of triangles over the viewport, in clip space on
// the far plane, coloured by the angle of the view ray through each corner above or below the horizon.
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlVertex.h"

namespace platform {

struct SkyPass {
  // The sky of `cam` under `s` as triangles.
  static void Build(const Camera& cam, const RenderSettings& s, std::vector<BakedVertex>& out);
  // Draws `count` sky vertices from `vbo` through `vao` with the untextured merged-geometry program,
  // without writing depth. `behind`: after the opaque geometry, only where none was drawn (depth tested),
  // which spares shading the pixels the world covers; else under everything, depth not tested. Leaves
  // `p` in use with its view matrix changed, and culling off.
  static void Draw(const BakedProgram& p, GLuint vao, GLuint vbo, GLsizei count, bool behind);
};

}  // namespace platform
