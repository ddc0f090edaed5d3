#include "platform/render/gl/BakedDraws.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The near side reaches this far past the start, so that no pixel falls between the two sides' clipped
// edges; the far side, drawn after, wins where both are drawn. Where the near side shows there instead,
// it lacks the fog of a quarter unit: a seven-thousandth of a level's.
constexpr float kOverlap = 0.25f;
}  // namespace

FogPlace FogPlaceOf(const FogParams& fog, const float* m, float far_clip, const Vector3& centre, float radius) {
  if (!fog.on) return {};
  const float w = m[3] * centre.x + m[7] * centre.y + m[11] * centre.z + m[15];
  const float spread = radius * std::sqrt(m[3] * m[3] + m[7] * m[7] + m[11] * m[11]);
  const float end = fog.start + 1 / fog.inv_range;
  FogPlace place;
  place.even = std::min(w + spread, far_clip) <= end;
  if (w + spread < fog.start) return {};
  place.side = w - spread >= fog.start ? FogSide::Beyond : FogSide::Across;
  return place;
}

BakedDraws::~BakedDraws() {
  if (clipping_) glDisable(GL_CLIP_DISTANCE0);
}

void BakedDraws::Use(const BakedProgram& p, Clip clip, const float* tex_transform) {
  if (in_use_ != &p) {
    glUseProgram(p.program);
    glUniformMatrix4fv(p.u_view_proj, 1, GL_FALSE, view_proj_);
    p.fog.Set(fog_);
    in_use_ = &p;
  }
  glUniform4fv(p.u_tex_transform, 1, tex_transform);
  // The programs keep w * x + y >= 0.
  if (clip == Clip::kNear) glUniform2f(p.u_fog_side, -1, fog_.start + kOverlap);
  if (clip == Clip::kFar) glUniform2f(p.u_fog_side, 1, -fog_.start);
  const bool clipping = clip != Clip::kNone;
  if (clipping == clipping_) return;
  if (clipping) {
    glEnable(GL_CLIP_DISTANCE0);
  } else {
    glDisable(GL_CLIP_DISTANCE0);
  }
  clipping_ = clipping;
}

}  // namespace platform
