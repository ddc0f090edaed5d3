#pragma once
// Assembles one mesh from many coloured primitives, so that a model is one draw with per-vertex colours
// instead of dozens of objects. Builders make a model's mesh once and share it between instances. Kit
// meshes are painted by their vertex colours and carry no texture coordinates.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"

namespace content::art {

class MeshKit {
 public:
  // Appends `part` scaled, turned and moved (in that order), painted `color`.
  void Add(const platform::Mesh& part, const platform::Vector3& at, const platform::Color& color,
           const platform::Vector3& euler = {}, const platform::Vector3& scale = platform::Vector3::One());
  // The faces of a box, by the axis they face along and its low or high end. A face that lies against or
  // inside another part is left out: the software rasteriser pays for every pixel a face covers, seen or
  // hidden.
  enum Face : unsigned {
    kLowX = 1,
    kHighX = 2,
    kLowY = 4,
    kHighY = 8,
    kLowZ = 16,
    kHighZ = 32,
    kAllFaces = 63,
  };
  // A box of `size` centred at `at`, with the faces in `faces`.
  void Box(const platform::Vector3& at, const platform::Vector3& size, const platform::Color& color,
           const platform::Vector3& euler = {}, unsigned faces = kAllFaces);
  // A cylinder of `radius` and `length` whose axis runs along x (wheels, axles), y (posts, trunks) or z
  // (boilers), centred at `at`.
  // `ends` keeps the caps at the axis' low end, its high end, both or neither: a cap that only ever faces
  // into a car or a beam is left out, as the software rasteriser pays for every vertex.
  enum class Axis { X, Y, Z };
  enum class Ends { Both, Low, High, None };
  void Cylinder(const platform::Vector3& at, float radius, float length, Axis axis, const platform::Color& color,
                int segments = 10, Ends ends = Ends::Both);
  // A flat round face centred at `at`, square to `axis`, facing along it (`positive`) or against it: a
  // wheel's outer face where its rim never shows, a pond. With a `hole`, a ring around a hole of that
  // radius, where a narrower part of as many segments covers the middle. Its corners fall where a
  // cylinder's of the same axis and segments do.
  void Disc(const platform::Vector3& at, float radius, Axis axis, bool positive, const platform::Color& color,
            int segments = 10, float hole = 0);
  // An upright cone standing on `base` (trees, roofs of towers).
  void Cone(const platform::Vector3& base, float radius, float height, const platform::Color& color,
            int segments = 8);
  // A prism along z whose cross-section is the convex polygon `section` (x, y, either winding), `length`
  // long, centred at `at`: noses, roofs, wedges. `ends` keeps its end faces at low and high z as a
  // cylinder's caps; the side from corner `open_side` to the next is left out where parts standing on it
  // cover much of it and the rest is made in pieces.
  void Prism(const platform::Vector3& at, const std::vector<platform::Vector2>& section, float length,
             const platform::Color& color, Ends ends = Ends::Both, int open_side = -1);
  // A flat quad on y = `at`.y facing up, `size` in x and z.
  void Ground(const platform::Vector3& at, platform::Vector2 size, const platform::Color& color, float yaw = 0);

  int triangles() const { return static_cast<int>(mesh_.triangles.size() / 3); }
  bool empty() const { return mesh_.triangles.empty(); }
  // The mesh built so far; the kit is left empty.
  platform::MeshPtr Build();
  // The same into the arrays of `mesh`, whose id and version stay: for a mesh made again as it was.
  void BuildInto(platform::Mesh& mesh);
  // Empties the kit, keeping its room for the next mesh.
  void Clear();
  // Leaves out the flat faces at or below height `y` that face down, and the vertices only they used: the
  // feet of things standing on the ground at `y`, which no camera above it ever sees.
  void DropFacesUnder(float y);

 private:
  // Turns the triangles from `first_index` on to face the way their first vertex's normal points.
  void FaceOut(size_t first_index);
  // Makes room for `vertices` more vertices and `indices` more triangle indices.
  void Grow(size_t vertices, size_t indices);
  platform::Mesh mesh_;
};

// Draws `mesh` on `go`, with the filter and renderer it has or new ones; returns `go`.
platform::GameObject* ShowMesh(platform::GameObject* go, const platform::MeshPtr& mesh);

}  // namespace content::art
