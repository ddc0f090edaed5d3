#include "platform/render/gl/SkyPass.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Corners across and up the viewport; the colour between them is interpolated, which softens the bend
// of the gradient at the horizon over one row.
constexpr int kColumns = 8, kRows = 16;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color SkyColour(const RenderSettings& s, const Vector3& dir) {
  float y = dir.Normalized().y;
  float t = std::asin(std::clamp(y, -1.0f, 1.0f)) / 1.5707964f;  // -1 straight down .. 1 straight up
  return t >= 0 ? Mix(s.skyHorizonColor, s.skyTopColor, t) : Mix(s.skyHorizonColor, s.skyBottomColor, -t);
}

}  // namespace

void SkyPass::Build(const Camera& cam, const RenderSettings& s, std::vector<BakedVertex>& out) {
  BakedVertex grid[kRows + 1][kColumns + 1];
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      float u = static_cast<float>(c) / kColumns, v = static_cast<float>(r) / kRows;
      Color col = SkyColour(s, cam.ViewportPointToRay(Vector3(u, v, 0)).direction);
      grid[r][c] = {u * 2 - 1, v * 2 - 1, 1, 0, 0, col.r, col.g, col.b, 1};
    }
  out.clear();
  const Color& under = Under(s);
  auto cleared = [&](const BakedVertex& v) { return v.r == under.r && v.g == under.g && v.b == under.b; };
  // Clockwise seen from the viewer, the way front faces wind here.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (cleared(grid[r][c]) && cleared(grid[r + 1][c]) && cleared(grid[r][c + 1]) &&
          cleared(grid[r + 1][c + 1]))
        continue;
      out.insert(out.end(), {grid[r][c], grid[r + 1][c], grid[r + 1][c + 1], grid[r][c], grid[r + 1][c + 1],
                             grid[r][c + 1]});
    }
}

void SkyPass::Draw(const BakedProgram& p, GLuint vao, GLuint vbo, GLsizei count) {
  if (count == 0) return;
  const Matrix4x4 identity;
  glUseProgram(p.program);
  glUniformMatrix4fv(p.u_view_proj, 1, GL_FALSE, identity.m);
  p.fog.Set(FogParams{});
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  SetBakedLayout();
  glDrawArrays(GL_TRIANGLES, 0, count);
  glDepthMask(GL_TRUE);
}

}  // namespace platform
