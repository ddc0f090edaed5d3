#pragma once
// The canvases' quads over the whole frame, in screen pixels, batched by texture and clip rectangle.
#include <vector>

#include "platform/render/RenderWorld.h"
#include "platform/render/gl/RenderResources.h"

namespace platform {

class OverlayPass {
 public:
  explicit OverlayPass(RenderResources& res) : res_(res) {}
  void Draw(RenderWorld& world, int width, int height);

 private:
  void SetState(int width, int height);
  void Flush();

  RenderResources& res_;
  std::vector<DynVertex> batch_;
  TexturePtr batch_tex_;
  bool batch_clipped_ = false;
  Rect batch_clip_;
  float sx_ = 1, sy_ = 1;  // framebuffer pixels per Screen pixel
};

}  // namespace platform
