#include "platform/render/gl/SkyPass.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Corners across and up the viewport; the colour between them is interpolated.
constexpr int kColumns = 8, kRows = 16;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color SkyColour(const RenderSettings& s, const Vector3& dir) {
  float y = dir.Normalized().y;
  float t = std::asin(std::clamp(y, -1.0f, 1.0f)) / 1.5707964f;  // -1 straight down .. 1 straight up
  return t >= 0 ? Mix(s.skyHorizonColor, s.skyTopColor, t) : Mix(s.skyHorizonColor, s.skyBottomColor, -t);
}

// How far the view ray through viewport point (u, v) points above the horizon: its height gain per unit
// of depth, which is affine across the viewport, so the horizon is where linear interpolation between
// corners finds it zero. Its sign is that of the ray's direction.
float Rise(const Camera& cam, float u, float v) {
  if (cam.orthographic()) return cam.ViewportPointToRay(Vector3(u, v, 0)).direction.y;
  return (cam.ViewportToWorldPoint(Vector3(u, v, 1)) - cam.transform()->position()).y;
}

BakedVertex Lerp(const BakedVertex& a, const BakedVertex& b, float t) {
  auto at = [&](float p, float q) { return p + (q - p) * t; };
  return {at(a.x, b.x), at(a.y, b.y), a.z, 0, 0, at(a.r, b.r), at(a.g, b.g), at(a.b, b.b), 1};
}

}  // namespace

void SkyPass::Build(const Camera& cam, const RenderSettings& s, std::vector<BakedVertex>& out) {
  struct Corner {
    BakedVertex v;
    float rise;
  };
  Corner grid[kRows + 1][kColumns + 1];
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      float u = static_cast<float>(c) / kColumns, v = static_cast<float>(r) / kRows;
      Color col = SkyColour(s, cam.ViewportPointToRay(Vector3(u, v, 0)).direction);
      grid[r][c] = {{u * 2 - 1, v * 2 - 1, 1, 0, 0, col.r, col.g, col.b, 1}, Rise(cam, u, v)};
    }
  out.clear();
  const Color& under = Under(s);
  auto same = [](const Color& a, float r, float g, float b) { return a.r == r && a.g == g && a.b == b; };
  auto cleared = [&](const Corner& k) { return same(under, k.v.r, k.v.g, k.v.b); };
  // Where the sky below the horizon is the clear colour throughout, the triangles are cut at the horizon
  // and only their parts above it drawn: the ones across it would otherwise fill their whole cell.
  const bool clear_below = same(s.skyHorizonColor, under.r, under.g, under.b) &&
                           same(s.skyBottomColor, under.r, under.g, under.b);
  auto triangle = [&](const Corner& a, const Corner& b, const Corner& c) {
    if (!clear_below) {
      out.insert(out.end(), {a.v, b.v, c.v});
      return;
    }
    // The triangle's part above the horizon, in the same winding, fanned from its first corner.
    const Corner* k[3] = {&a, &b, &c};
    BakedVertex kept[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
      const Corner& p = *k[i];
      const Corner& q = *k[(i + 1) % 3];
      if (p.rise > 0) kept[n++] = p.v;
      if ((p.rise > 0) != (q.rise > 0)) kept[n++] = Lerp(p.v, q.v, p.rise / (p.rise - q.rise));
    }
    for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {kept[0], kept[i], kept[i + 1]});
  };
  // Clockwise seen from the viewer, the way front faces wind here.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const Corner &p = grid[r][c], &q = grid[r + 1][c], &t = grid[r][c + 1], &w = grid[r + 1][c + 1];
      if (cleared(p) && cleared(q) && cleared(t) && cleared(w)) continue;
      triangle(p, q, w);
      triangle(p, w, t);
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
