#pragma once
// Transparent things of a camera: sprites, texts, trails and see-through meshes, by sorting order, then
// far to near; blended, without writing depth.
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/gl/RenderResources.h"

namespace platform {

class TrailRenderer;

struct Transparent {
  float distance;  // squared, from the camera
  int order;
  Renderer* r;
};

class TransparentPass {
 public:
  explicit TransparentPass(RenderResources& res) : res_(res) {}
  // Sorts `items` and draws them with the general program bound.
  void Draw(std::vector<Transparent>& items, const Vector3& cam_pos);

 private:
  void DrawTrail(const TrailRenderer& trail, const Vector3& cam_pos);
  void DrawOne(const Renderer& r);

  RenderResources& res_;
  std::vector<Vector3> points_;
  std::vector<DynVertex> strip_;
};

}  // namespace platform
