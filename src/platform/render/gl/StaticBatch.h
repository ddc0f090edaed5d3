#pragma once
// Meshes whose objects have kept still for a while are merged, in world space, into one buffer per
// material (untextured ones whatever their mesh), redrawn with one call and rebuilt only when a member
// moves, changes or goes. llvmpipe
// pays per instance and per vertex for instanced draws, far more than for plain ones.
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlVertex.h"

namespace platform {

// What a batch was built from, per member object: a rebuild is due when the list changes.
struct Member {
  uint64_t seq, version, mesh, mesh_version;
  Color color;
  bool operator==(const Member& o) const {
    return seq == o.seq && version == o.version && mesh == o.mesh && mesh_version == o.mesh_version &&
           o.color == color;
  }
};

// The members of one mesh that a batch merges. `let_go`: the mesh's arrays go again once merged (see
// Mesh::Release), so that a big mesh that can be made again is never held beside its merged copy.
struct BatchSource {
  Mesh* mesh;
  const std::vector<Renderer*>* members;
  bool let_go = false;
};

// The most stand-ins of a mesh that batches keep.
constexpr size_t kMaxLods = 3;

// The triangles one member object adds to a batch, for its mesh and each stand-in of it, and its
// world-space bounding sphere.
struct BatchPart {
  struct Level {
    uint32_t first_tri = 0, tri_count = 0, first_vertex = 0, vertex_count = 0;
    float below_pixels = 0;  // drawn while the bounding sphere is smaller than this on screen
  };
  Level levels[kMaxLods + 1];
  int level_count = 0;
  Vector3 centre;
  float radius = 0;
  float reach = 0;  // distance from the centre to the farthest vertex, what the size on screen is told by
};

// Rows of the viewport per band when weighing strips by their triangles.
constexpr int kLoadRows = 8;

// The rasteriser transforms every vertex and sets up every triangle it is given on one thread, so a
// batch is handed only the triangles that face the camera, of members inside the view. That list is
// remade only when the view changes.
struct StaticBatch {
  GLuint vao = 0, vbo = 0, ibo = 0;
  Vector3 centre;
  float radius = 0;
  std::vector<Member> members;
  LightParams light;  // what the members were lit by
  bool textured = false;  // whether its vertices carry texture coordinates, see BatchVertexFloats
  size_t last_used = 0;
  size_t gathered_in = 0, gathered_at = 0;  // scratch of the camera pass: which pass collected it, where
  // All triangles, member by member, each level's counted from its first vertex: in 16 bits unless a
  // level has more vertices than that counts (then `wide_indices`).
  std::vector<uint16_t> indices;
  std::vector<uint32_t> wide_indices;
  uint32_t vertex_count = 0;
  bool wide = false;
  std::vector<BatchPart> parts;
  std::vector<uint32_t> shown;        // the indices last uploaded, strip after strip
  std::vector<uint32_t> strip_first;  // where each strip's triangles start in `shown`, and the end
  std::vector<int> shown_rows;        // the strips they were sorted into
  std::vector<uint32_t> row_load;     // shown triangles by the band of kLoadRows rows they centre on, when
                                      // sorted into more than one strip
  float shown_for[16] = {};
  int shown_size[2] = {0, 0};
  bool shown_valid = false;
  size_t ibo_capacity = 0;  // indices the index buffer holds

  // The vertex buffer mapped for reading while it lives, for the world positions of its vertices: culling
  // reads the driver's copy rather than keeping one of its own. Binds the buffer; no vertex may be read
  // unless `ok()`.
  class Positions {
   public:
    explicit Positions(const StaticBatch& b);
    ~Positions();
    Positions(const Positions&) = delete;
    Positions& operator=(const Positions&) = delete;
    bool ok() const { return data_ != nullptr; }
    Vector3 operator[](uint32_t v) const;

   private:
    const unsigned char* data_ = nullptr;
    size_t stride_;
  };

  // What culling works in, shared by the batches culled on one thread: a batch's own would hold a copy
  // of every vertex of the scenery once more.
  struct Scratch {
    std::vector<float> screen;                    // x, y in pixels and w of each vertex of a member, or w <= 0
    std::vector<std::vector<uint32_t>> by_strip;  // the shown triangles of each strip
  };

  // Merges the members' copies of each source's mesh into world space, lit by `light` when `lit`, with
  // texture coordinates when `textured`.
  void Build(const std::vector<BatchSource>& sources, bool lit, const LightParams& light, bool textured);
  // Keeps in the index buffer only the triangles that `view_proj` shows front on and that cover a pixel
  // centre of a `width` x `height` viewport, of members inside `frustum`, sorted into the strips of rows
  // [rows[i], rows[i + 1]) that they may cover a pixel centre of, those crossing a strip's edge into
  // both. Distant detailed meshes are mostly triangles smaller than a pixel, which the rasteriser would
  // set up only to find them empty. The batch's vertex array must be bound.
  void Cull(const Matrix4x4& view_proj, const Frustum& frustum, int width, int height,
            const std::vector<int>& rows);
  // Triangles shown in strip `s` after the last Cull.
  GLsizei StripCount(size_t s) const { return static_cast<GLsizei>(strip_first[s + 1] - strip_first[s]); }
  void Release();

 private:
  void CreateBuffers();
  void AddMember(std::vector<float>& verts, const Mesh& mesh, const Matrix4x4& m, const Color& c,
                 bool lit, const LightParams& light, BatchPart::Level& level, Bounds& box);
  bool ShownFor(const Matrix4x4& view_proj, int width, int height, const std::vector<int>& rows) const;
  void ProjectVertices(const BatchPart::Level& part, const Positions& at, const float* m, float hw, float hh,
                       Scratch& s);
  template <class Index>
  void SortTriangles(const BatchPart::Level& part, const Index* idx, const Positions& at, const double centre[4],
                     int height, const std::vector<int>& rows, Scratch& s);
  void UploadShown(const Scratch& s);
};

}  // namespace platform
