#pragma once
// Draws merged still geometry with the program its distance needs. Fog mixes in nothing nearer than its
// start, yet a level's ground and the country round the line lie in batches that reach from under the
// camera to far beyond it, and the near part is most of their pixels. Such a batch is drawn twice: its
// near side with the program without fog, its far side with fog, each clipped at the start, so that the
// rasteriser pays for the fog only where it shows.
#include <cstdint>

#include "platform/render/gl/GlShaders.h"

namespace platform {

// Where a batch lies against the fog's start, by view depth (the projection's w).
enum class FogSide : uint8_t { Before, Beyond, Across };

// The side of the sphere (`centre`, `radius`) under `view_proj` (column-major); Before without fog.
FogSide FogSideOf(const FogParams& fog, const float* view_proj, const Vector3& centre, float radius);

class BakedDraws {
 public:
  // `view_proj` (column-major) must outlive this.
  BakedDraws(const BakedPrograms& programs, const float* view_proj, const FogParams& fog)
      : programs_(programs), view_proj_(view_proj), fog_(fog) {}
  // Leaves clipping off, as every other pass expects it.
  ~BakedDraws();
  BakedDraws(const BakedDraws&) = delete;
  BakedDraws& operator=(const BakedDraws&) = delete;

  // Issues `draw_call` (the bound batch's draw) once, or twice for a batch across the fog's start.
  // `tex_transform`: scale and offset of a textured batch's coordinates.
  template <class DrawCall>
  void Draw(bool textured, const float* tex_transform, FogSide side, DrawCall&& draw_call) {
    if (side == FogSide::Across) {
      Use(textured, false, Clip::kNear, tex_transform);
      draw_call();
      Use(textured, true, Clip::kFar, tex_transform);
      draw_call();
      return;
    }
    Use(textured, side == FogSide::Beyond, Clip::kNone, tex_transform);
    draw_call();
  }

 private:
  enum class Clip { kNone, kNear, kFar };
  void Use(bool textured, bool fogged, Clip clip, const float* tex_transform);

  const BakedPrograms& programs_;
  const float* view_proj_;
  FogParams fog_;
  const BakedProgram* in_use_ = nullptr;
  bool clipping_ = false;
};

}  // namespace platform
