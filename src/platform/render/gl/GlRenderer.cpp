/*
 * Runs a frame from start to finish, handing the drawing to the passes held in Impl. Render
 * chooses between the window and separate buffers, clears if needed, draws the cameras and then
 * the canvases, and copies the result if separate buffers were used. The passes share one
 * RenderResources, which carries the frame number, the draw call count and, during a captured
 * frame, a pointer to the floor. RenderFloor later draws that capture without needing the world.
 */
#include "platform/render/gl/GlRenderer.h"

#include "platform/render/RenderWorld.h"
#include "platform/render/gl/CameraPass.h"
#include "platform/render/gl/OverlayPass.h"
#include "platform/render/gl/RenderResources.h"
#include "platform/render/gl/SceneTarget.h"
#include "platform/render/gl/WorkerPool.h"

namespace platform {

namespace {
// GPU copies and merged batches are looked over once a second or so.
constexpr size_t kPurgeFrames = 60;
}  // namespace

struct GlRenderer::Impl {
  // The workers stop before the buffers they draw from go.
  ~Impl() {
    workers.Stop();
    for (auto& p : floor_programs) p.Release();
  }

  RenderResources res;
  SceneTarget scene;
  WorkerPool workers;
  // Keeps references to res and workers, so both must be declared above it: members are built in
  // this order and destroyed in reverse.
  CameraPass cameras{res, workers};
  OverlayPass overlay{res};
  FloorCapture floor;
  BakedProgram floor_programs[2];  // without and with fog
  bool capture_next = false;

  void BeginFrame(RenderWorld& world, int width, int height);
  bool BindOwnBuffers(int width, int height);
  void ClearUnlessFirstCameraDoes(const std::vector<Camera*>& cams, int width, int height);
  void DrawCameras(RenderWorld& world, const std::vector<Camera*>& cams, int width, int height, bool own);
  void Purge();
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;
int GlRenderer::lastDrawCalls() const { return impl_->res.draw_calls; }

bool GlRenderer::Init(std::string* error) { return impl_->res.Init(error); }

bool GlRenderer::StartWorkers(std::vector<ContextBinder> contexts, std::string* error) {
  return impl_->workers.Start(std::move(contexts), error);
}

void GlRenderer::Render(RenderWorld& world, int width, int height) {
  Impl& d = *impl_;
  if (d.capture_next) {
    d.floor.Begin();
    // Set for this frame alone: it is cleared again after Finish, so later frames record nothing.
    d.res.capture = &d.floor;
  }
  d.BeginFrame(world, width, height);
  const bool own = d.BindOwnBuffers(width, height);
  const std::vector<Camera*> cams = world.CamerasInDrawOrder();
  // Must follow BindOwnBuffers, since it clears whichever framebuffer is bound.
  d.ClearUnlessFirstCameraDoes(cams, width, height);
  d.DrawCameras(world, cams, width, height, own);
  d.overlay.Draw(world, width, height);
  glBindVertexArray(0);
  // Comes after the overlay so that the canvases are in the copy too.
  if (own) d.scene.CopyToWindow(width, height);
  d.Purge();
  if (d.capture_next) {
    d.floor.Finish();
    d.res.capture = nullptr;
    d.capture_next = false;
  }
}

void GlRenderer::CaptureNextFrame() { impl_->capture_next = true; }

bool GlRenderer::RenderFloor(int width, int height) {
  Impl& d = *impl_;
  if (!d.floor.ready()) return false;
  // The bool picks the slot, 0 without fog and 1 with. Each program is built on first use and kept
  // until Impl goes.
  BakedProgram& program = d.floor_programs[d.floor.fog().on];
  if (!program.program) {
    std::string error;
    if (!program.Build(false, d.floor.fog().on ? BakedFog::kPerPixel : BakedFog::kNone, &error, true)) return false;
  }
  d.floor.Draw(program, width, height);
  d.res.draw_calls = 1;
  return true;
}

size_t GlRenderer::floorTriangles() const { return impl_->floor.triangles(); }

void GlRenderer::Impl::BeginFrame(RenderWorld& world, int width, int height) {
  ++res.frame;
  res.draw_calls = 0;
  glActiveTexture(GL_TEXTURE0);
  res.SetLight(LightParams::Of(world.settings));
  glViewport(0, 0, width, height);
  // The scissor test and depth mask limit clears, so values left by an earlier frame must not
  // reach them.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

// Own buffers only where workers may be given strips; everything else goes straight to the window,
// saving the copy, which waits for the rasteriser and then fills every pixel once more.
bool GlRenderer::Impl::BindOwnBuffers(int width, int height) {
  // scene.Bind stands last so that it runs only when the other conditions hold; if it fails, the
  // frame is drawn without workers' buffers being sized.
  const bool own = !workers.empty() && cameras.WantsOwnBuffers() && width > 0 && height > 0 &&
                   scene.Bind(width, height);
  if (own) workers.SizeBuffers(width, height, scene.fbo());
  return own;
}

// A first camera that clears the whole frame makes clearing it here twice the work.
void GlRenderer::Impl::ClearUnlessFirstCameraDoes(const std::vector<Camera*>& cams, int width, int height) {
  // With no camera, or a first one whose viewport covers only part of the frame, the clear below
  // keeps old pixels from showing.
  const bool first_clears_all = !cams.empty() && ClearsAll(cams[0]->clearFlags()) &&
                                ViewportOf(cams[0], width, height) == std::array<GLint, 4>{0, 0, width, height};
  if (first_clears_all) return;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::Impl::DrawCameras(RenderWorld& world, const std::vector<Camera*>& cams, int width, int height,
                                   bool own) {
  for (size_t i = 0; i < cams.size(); ++i) {
    // Becomes true if any later camera clears nothing, even when one in between clears depth. For
    // SolidColor, SolidColor, Nothing the values are true, true, false.
    bool depth_read_later = false;
    for (size_t j = i + 1; j < cams.size(); ++j)
      depth_read_later = depth_read_later || cams[j]->clearFlags() == CameraClearFlags::Nothing;
    cameras.Draw(world, cams[i], width, height, own, scene.fbo(), i == 0, depth_read_later);
  }
}

void GlRenderer::Impl::Purge() {
  // Lets frames 60, 120 and so on through, counted by BeginFrame.
  if (res.frame % kPurgeFrames != 0) return;
  res.cache.Purge(res.frame);
  cameras.Purge();
}

}  // namespace platform
