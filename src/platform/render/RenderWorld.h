#pragma once
// Everything a frame draws: the cameras, the renderers and the 2D overlays (canvases) of the current run.
// A window's backend reads it; headless runs keep it as bookkeeping (trails still age).
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {

// One textured quad in screen pixels (origin bottom-left), corners in order bottom-left, top-left,
// top-right, bottom-right.
struct OverlayQuad {
  Vector2 corners[4];
  Vector2 uvs[4];
  Color color;
  TexturePtr texture;  // null: plain colour
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  // Appends this frame's quads in drawing order (later quads on top).
  virtual void CollectOverlay(std::vector<OverlayQuad>& out) = 0;
  // Sources draw in ascending order.
  virtual int OverlayOrder() const { return 0; }
};

struct RenderSettings {
  // Direction the light travels, world space.
  Vector3 lightDirection = Vector3(0.3f, -1.0f, 0.45f).Normalized();
  float ambient = 0.45f;
};

class RenderWorld : public System {
 public:
  ~RenderWorld() override;
  void OnLateFrame() override;
  int SystemOrder() const override { return 900; }

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  // Enabled cameras on active objects, ascending depth (ties: creation order).
  std::vector<Camera*> CamerasInDrawOrder() const;
  std::vector<OverlayQuad> CollectOverlays() const;

  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  void AddRenderer(Renderer* r);
  void RemoveRenderer(Renderer* r);
  void AddOverlaySource(OverlaySource* s);
  void RemoveOverlaySource(OverlaySource* s);

  RenderSettings settings;

 private:
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<OverlaySource*> overlays_;
};

}  // namespace platform
