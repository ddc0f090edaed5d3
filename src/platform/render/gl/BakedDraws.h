#pragma once
// Draws merged still geometry with the program its distance needs. Fog mixes in nothing nearer than its
// start, yet a level's ground and the country round the line lie in batches that reach from under the
// camera to far beyond it, and the near part is most of their pixels. Such a batch is drawn twice: its
// near side with the program without fog, its far side with fog, each clipped at the start, so that the
// rasteriser pays for the fog only where it shows. Beyond the start, untextured geometry takes its fog
// in its vertex colours (see the programs).
#include <cstdint>

#include "platform/render/gl/GlShaders.h"

namespace platform {

// Where a batch lies against the fog's start, by view depth (the projection's w).
enum class FogSide : uint8_t { Before, Beyond, Across };

struct FogPlace {
  FogSide side = FogSide::Before;
  // The fog ends no nearer than all of the batch that can be drawn (within the far plane), so beyond the
  // start it grows evenly with depth over every face drawn there.
  bool even = false;
};

// Where the sphere (`centre`, `radius`) lies under `view_proj` (column-major) with the far plane at
// depth `far_clip`; Before without fog.
FogPlace FogPlaceOf(const FogParams& fog, const float* view_proj, float far_clip, const Vector3& centre,
                    float radius);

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
  void Draw(bool textured, const float* tex_transform, FogPlace place, DrawCall&& draw_call) {
    if (place.side == FogSide::Across) {
      Use(programs_.Get(textured, false), Clip::kNear, tex_transform);
      draw_call();
      Use(programs_.Get(textured, true, place.even), Clip::kFar, tex_transform);
      draw_call();
      return;
    }
    Use(programs_.Get(textured, place.side == FogSide::Beyond, place.even), Clip::kNone, tex_transform);
    draw_call();
  }

 private:
  enum class Clip { kNone, kNear, kFar };
  void Use(const BakedProgram& p, Clip clip, const float* tex_transform);

  const BakedPrograms& programs_;
  const float* view_proj_;
  FogParams fog_;
  const BakedProgram* in_use_ = nullptr;
  bool clipping_ = false;
};

}  // namespace platform
