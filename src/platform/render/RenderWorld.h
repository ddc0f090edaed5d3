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
  // This frame's quads in drawing order (later quads on top). The source keeps the list, valid until its
  // next call, so that a frame like the last one can hand over what it drew then.
  virtual const std::vector<OverlayQuad>& CollectOverlay() = 0;
  // Sources draw in ascending order.
  virtual int OverlayOrder() const { return 0; }
};

// How the world is lit and what lies around it; one per run, read by the renderer every frame.
struct RenderSettings {
  // The sun. Lit surfaces show their colour (material colour times vertex colour) times
  //   ambient * ambientColor + (1 - ambient) * max(0, normal . -lightDirection) * sunColor,
  // so faces turned away from the sun keep `ambient` of their colour. Unlit ones show their colour as it is.
  Vector3 lightDirection = Vector3(0.3f, -1.0f, 0.45f).Normalized();  // where the light travels, world space
  float ambient = 0.45f;
  Color sunColor = Color::White();
  Color ambientColor = Color::White();

  // Distance fog on what perspective cameras draw of the world (not on canvases or orthographic views):
  // fogColor is mixed in linearly with the distance along the view direction, none before
  // fogStartDistance, all of it from fogEndDistance on. Per pixel, without extra vertex data.
  bool fog = false;
  Color fogColor{0.72f, 0.8f, 0.88f, 1};
  float fogStartDistance = 60.0f;
  float fogEndDistance = 450.0f;

  // The sky that cameras with CameraClearFlags::Skybox are cleared to: skyTopColor straight up,
  // skyHorizonColor level with the camera, skyBottomColor straight down, blended by the angle above or
  // below the horizon (set skyBottomColor to skyHorizonColor for a two-colour sky, which costs nothing
  // below the horizon). For a seamless horizon, let fogColor match skyHorizonColor.
  Color skyTopColor{0.24f, 0.45f, 0.78f, 1};
  Color skyHorizonColor{0.72f, 0.8f, 0.88f, 1};
  Color skyBottomColor{0.72f, 0.8f, 0.88f, 1};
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
  // Every source's quads, sources in ascending OverlayOrder (ties: as added). Valid until the next call.
  const std::vector<OverlayQuad>& CollectOverlays();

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
  std::vector<Renderer*> trails_;
  std::vector<OverlaySource*> overlays_;
  std::vector<OverlaySource*> overlays_in_order_;
  std::vector<OverlayQuad> merged_;
};

}  // namespace platform
