#pragma once
// The floor a frame's cost is measured against: every triangle one frame handed to GL, kept in clip space
// with a plain colour, drawn again from one prebuilt buffer in one call with the merged-geometry shader.
// Cameras drawn later (and the canvases, last) get nearer slices of the depth range, so that the one
// draw resolves them as the cameras' own clears did.
#include <vector>

#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"

namespace platform {

class FloorCapture {
 public:
  FloorCapture() = default;
  FloorCapture(const FloorCapture&) = delete;
  FloorCapture& operator=(const FloorCapture&) = delete;
  ~FloorCapture();

  void Begin();
  // A camera's triangles follow, projected by `view_proj` and fogged by `fog` in the frame.
  void BeginCamera(const Matrix4x4& view_proj, const FogParams& fog);
  // A world-space triangle as the camera's pass drew it, culled by its winding as the opaque pass is.
  void AddWorld(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour);
  // A world-space triangle drawn without culling: kept facing the viewer.
  void AddTwoSided(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour);
  void AddMesh(const Mesh& mesh, const Matrix4x4& model, const Color& colour, bool two_sided);
  // Triangles already in clip space (x, y, z, w per corner), as the sky is drawn.
  void AddClip(const float* a, const float* b, const float* c, const Color& colour);
  // The canvases' quads, in Screen pixels of a `width` x `height` screen.
  void AddOverlay(const std::vector<OverlayQuad>& quads, float width, float height);
  // Puts each camera in its slice of depth and uploads the triangles.
  void Finish();
  bool ready() const { return ready_; }
  size_t triangles() const { return count_ / 3; }
  // The fog the floor is drawn with: that of the first camera drawing fogged, as every fogged camera's
  // pixels paid for it.
  const FogParams& fog() const { return fog_; }
  // Draws the captured triangles into the window's framebuffer with `p` (the clip-space variant of the
  // merged-geometry program, fogged as fog() says).
  void Draw(const BakedProgram& p, int width, int height);

 private:
  struct V {
    float x, y, z, w, r, g, b, a;
  };
  void Push(const float* a, const float* b, const float* c, const Color& colour, bool face_viewer);

  std::vector<V> verts_;
  std::vector<size_t> camera_first_;  // where each camera's triangles start, then the canvases'
  Matrix4x4 view_proj_;
  FogParams fog_, next_fog_;
  GLuint vao_ = 0, vbo_ = 0;
  GLsizei count_ = 0;
  bool ready_ = false;
};

}  // namespace platform
