#pragma once
// The sky gradient a Skybox camera is cleared to: a grid of triangles over the viewport, in clip space on
// the far plane, coloured by the angle of the view ray through each corner above or below the horizon.
// The viewport is cleared to the colour below the horizon first, and cells of that colour throughout
// are left to the clear, which costs the rasteriser next to nothing; so is all below the horizon where
// the sky there is that colour.
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlVertex.h"

namespace platform {

struct SkyPass {
  // The colour a Skybox camera's viewport is cleared to under the sky.
  static const Color& Under(const RenderSettings& s) { return s.skyBottomColor; }
  // The cells of the sky of `cam` under `s` that differ from Under, as triangles.
  static void Build(const Camera& cam, const RenderSettings& s, std::vector<BakedVertex>& out);
  // Draws `count` sky vertices from `vbo` through `vao` with the untextured merged-geometry program,
  // after the opaque geometry and only where none was drawn (depth tested, not written), which spares
  // shading the pixels the world covers. Leaves `p` in use with its view matrix changed, and culling off.
  static void Draw(const BakedProgram& p, GLuint vao, GLuint vbo, GLsizei count);
};

}  // namespace platform
