#include "content/art/Sky.h"

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace content::art {

using namespace platform;

namespace {
constexpr Color kZenith{0.22f, 0.42f, 0.76f, 1};
constexpr Color kHaze{0.74f, 0.82f, 0.9f, 1};
// Fog starts this share of the way out, so the train and the near stations stay crisp.
constexpr float kFogStart = 0.3f;
}  // namespace

void SkyClear(Camera* camera) {
  if (!camera) return;
  camera->SetClearFlags(CameraClearFlags::Skybox);
  camera->SetBackgroundColor(kHaze);
}

void OutdoorSky(Camera* camera) {
  if (!camera) return;
  SkyClear(camera);
  RenderSettings& s = Runtime::Current().Service<RenderWorld>().settings;
  s.skyTopColor = kZenith;
  s.skyHorizonColor = kHaze;
  s.skyBottomColor = kHaze;
  s.fog = true;
  s.fogColor = kHaze;
  s.fogEndDistance = camera->farClipPlane();
  s.fogStartDistance = kFogStart * s.fogEndDistance;
}

}  // namespace content::art
