#pragma once
// One camera's view of the scene: opaque meshes grouped by mesh and material, the still ones merged and
// (with workers) drawn in strips on several threads, the moving ones instanced, then the transparent
// things.
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/BakedDraws.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/RenderResources.h"
#include "platform/render/gl/StillGeometry.h"
#include "platform/render/gl/StripLayout.h"
#include "platform/render/gl/TransparentPass.h"
#include "platform/render/gl/WorkerPool.h"

namespace platform {

// The camera's viewport in a `width` x `height` framebuffer: x, y, width, height. The camera's rect follows
// Screen; it is scaled to this framebuffer in case the two differ.
std::array<GLint, 4> ViewportOf(const Camera* cam, int width, int height);
// Whether a camera with these flags clears its viewport's colour and depth.
inline bool ClearsAll(CameraClearFlags f) { return f == CameraClearFlags::SolidColor || f == CameraClearFlags::Skybox; }

class CameraPass {
 public:
  CameraPass(RenderResources& res, WorkerPool& workers) : res_(res), workers_(workers), transparent_pass_(res) {}

  // Whether a camera showed enough still geometry last frame to share it out to workers, so that the
  // frame should be drawn into buffers of its own.
  bool WantsOwnBuffers() const;
  // Draws `cam` into the bound framebuffer of `width` x `height`. `own_buffers`: that is the frame's own
  // (workers may draw strips); `first`: no camera drew before; `depth_read_later`: a later camera draws
  // over this one's depth without clearing it.
  void Draw(RenderWorld& world, Camera* cam, int width, int height, bool own_buffers, GLuint scene_fbo,
            bool first, bool depth_read_later);
  void Purge();

 private:
  struct GroupKey {
    uint64_t mesh, tex;
    bool lit;
    float sx, sy, ox, oy;
    int cx, cz;
    bool operator==(const GroupKey&) const = default;
  };
  struct GroupHash {
    size_t operator()(const GroupKey& k) const;
  };
  // Opaque renderers of one mesh and material in one cell of the world.
  struct Group {
    const MeshPtr* mesh;
    const Material* material;
    int cx, cz;
    std::vector<float> instances;  // the moving ones in view
    float reach = 0;               // how far from the camera they reach, at most
    std::vector<Renderer*> still;
    std::vector<Member> members;
  };
  // A merged batch this thread draws, with its texture.
  struct OwnDraw {
    StaticBatch* batch;
    GLuint tex;
    const Material* mat;
    FogPlace fog_place;
  };
  // What the steps of one camera's drawing share.
  struct View {
    Camera* cam;
    GLint viewport[4];
    Matrix4x4 view_proj;
    Frustum frustum{Matrix4x4()};
    Vector3 cam_pos;
    float unit_pixels;  // pixels on screen of a unit of size at depth 1
    bool perspective;
    int mask;
    const RenderSettings* settings;
    FogParams fog;
    bool threaded;
    StripLayout* layout;
    std::vector<int> rows;
  };

  // The batch each group slot drew last for a camera, looked up again only when its key changes or
  // batches were forgotten.
  struct CachedBatch {
    BatchKey key;
    StaticBatch* batch = nullptr;
    uint64_t generation = 0;
  };

  bool Begin(RenderWorld& world, Camera* cam, int width, int height, bool own_buffers, bool first, View& v);
  void BuildSky(const View& v);
  void DrawSky(const View& v, bool build);
  void Clear(const View& v);
  void SortRenderers(RenderWorld& world, const View& v);
  void NewGroup(const MeshPtr* mesh, const Material* mat, int cx, int cz);
  void UploadInstances();
  void PrepareStill(View& v);
  bool SameMembers(const StaticBatch& b, const std::vector<size_t>& groups) const;
  void BalanceStrips(View& v);
  void DispatchStrips(View& v);
  void DrawStill(const View& v);
  void CollectStrips(const View& v, bool depth_read_later, GLuint scene_fbo);
  void DrawInstanced(const View& v);
  static bool Fogged(const View& v, float reach);
  static const MeshPtr& DetailFor(const MeshPtr& mesh, const Vector3& centre, float radius, const View& v);
  // The batch under `key` for group slot `slot` of a camera's `cache`, marked used.
  StaticBatch& CachedBatchOf(std::vector<CachedBatch>& cache, size_t slot, const BatchKey& key);
  void CaptureOpaque();

  RenderResources& res_;
  WorkerPool& workers_;
  StillGeometry still_;
  TransparentPass transparent_pass_;
  std::unordered_map<const Camera*, StripLayout> layouts_;
  // Where each group of the camera being drawn is in groups_: kept between frames (entries of other
  // cameras and earlier frames are told apart by `pass`), so that no frame allocates for it.
  struct GroupSlot {
    size_t pass = 0, index = 0;
  };
  std::unordered_map<GroupKey, GroupSlot, GroupHash> group_index_;
  size_t pass_ = 0;  // counts the cameras drawn
  std::unordered_map<const Camera*, std::vector<CachedBatch>> batch_cache_;
  std::vector<Group> groups_;  // the first groups_used_ are this camera's
  size_t groups_used_ = 0;
  std::vector<uint64_t> load_;
  View view_;
  std::vector<Transparent> transparent_;
  std::vector<float> all_instances_;
  std::vector<size_t> instance_offsets_;
  std::vector<OwnDraw> own_;
  // The batches a camera's still groups go to this frame, each with its groups, in the order first met.
  struct Gathered {
    StaticBatch* batch;
    const Material* material;  // of the first group, which all share but for the colour
    std::vector<size_t> groups;
  };
  std::vector<Gathered> gathered_;
  size_t gathered_used_ = 0;
  std::vector<Member> members_;       // scratch
  std::vector<BatchSource> sources_;  // scratch
  std::vector<uint64_t> instanced_meshes_;  // ids of the meshes drawn instanced this frame, sorted
};

}  // namespace platform
