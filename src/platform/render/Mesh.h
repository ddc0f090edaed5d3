#pragma once
// Geometry made by code. Renderers share meshes through shared_ptr; the GPU copy follows `version()`.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace platform {

struct Bounds {
  Vector3 min, max;
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

class Mesh {
 public:
  Mesh();
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;        // per vertex, multiplied with the material colour; may be empty
  std::vector<uint32_t> triangles;  // three indices per triangle, clockwise seen from the front

  // Coarser stand-ins, finest first: `mesh` is drawn instead while the mesh's bounding sphere is less than
  // `below_pixels` pixels in radius on screen. Set by the builders of round shapes; editing the arrays
  // afterwards should clear it.
  struct Lod {
    std::shared_ptr<Mesh> mesh;
    float below_pixels;
  };
  std::vector<Lod> lods;

  // Call after editing the arrays so the renderer uploads the new data.
  void MarkChanged();
  // Code that fills the arrays of this mesh and of its stand-ins again, the same each time. A mesh that has
  // it may let them go while the renderer holds its own merged copy, and makes them again when next asked
  // for: the landscape is too big to be kept twice.
  void SetRemake(std::function<void(Mesh&)> remake) { remake_ = std::move(remake); }
  bool remakable() const { return static_cast<bool>(remake_); }
  // Lets the arrays of this mesh and its stand-ins go, keeping their bounds, id and version; nothing
  // without remake code.
  void Release();
  // Makes the arrays again if they were let go.
  void Restore();
  bool released() const { return released_; }
  void RecalculateNormals();
  // Axis-aligned box around the vertices; cached until the next MarkChanged.
  Bounds bounds() const;
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // Also while the arrays are let go.
  int vertexCount() const { return static_cast<int>(released_vertices_ ? released_vertices_ : vertices.size()); }

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  mutable Bounds bounds_;
  mutable uint64_t bounds_version_ = 0;
  std::function<void(Mesh&)> remake_;
  bool released_ = false;
  size_t released_vertices_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Meshes built by code: centred on the origin unless told otherwise.
struct MeshBuilder {
  static MeshPtr Box(const Vector3& size = Vector3::One());
  // Upright (along y), centred.
  static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
  // Flat on y = 0, facing up.
  static MeshPtr Plane(float width = 10.0f, float depth = 10.0f, int cells = 1);
  // Facing -z (towards a default camera), in the xy plane.
  static MeshPtr Quad(float width = 1.0f, float height = 1.0f);
  static MeshPtr Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
  // Sweeps a 2D cross-section (x sideways, y up, in the path's frame) along a path of points, for rails,
  // platforms and terrain strips. A closed profile joins its last point to its first. Fewer than two path
  // points or profile points give an empty mesh.
  static MeshPtr Extrude(const std::vector<Vector2>& profile, const std::vector<Vector3>& path,
                         bool closed_profile = true);
};

}  // namespace platform
