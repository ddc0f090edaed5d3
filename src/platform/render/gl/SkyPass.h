#pragma once
// The sky gradient a Skybox camera is cleared to: a grid of triangles over the viewport, in clip space,
// coloured by the angle of the view ray through each corner above or below the horizon.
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
  // without testing or writing depth; leaves `p` in use with its view matrix changed.
  static void Draw(const BakedProgram& p, GLuint vao, GLuint vbo, GLsizei count);
};

}  // namespace platform
