#pragma once
// Vertex formats of the backend and how they are bound to the programs' attributes.
#include <vector>

#include "platform/render/Matrix4x4.h"
#include "platform/render/gl/GlApi.h"

namespace platform {

// Interleaved vertex of meshes and dynamic geometry (trails, overlays): position, normal, uv, colour.
struct DynVertex {
  float x, y, z, nx, ny, nz, u, v, r, g, b, a;
};

// Vertex of merged still geometry: world position, texture coordinates, lit colour.
struct BakedVertex {
  float x, y, z, u, v, r, g, b, a;
};

// Vertex of a merged batch: world position, texture coordinates only when textured, then the lit colour
// as four normalised bytes. The landscape alone is millions of these, and on a software driver the
// buffer is ordinary memory.
constexpr size_t BatchVertexFloats(bool textured) { return textured ? 6 : 4; }

constexpr int kInstanceFloats = 20;  // model matrix + colour

// Attributes 0..3 from the bound array buffer of DynVertex.
void SetDynamicLayout();
// Attributes 0, 2 and 3 from the bound array buffer of BakedVertex.
void SetBakedLayout();
// Attributes 0, 2 (when textured) and 3 from the bound array buffer of batch vertices.
void SetBatchLayout(bool textured);
// Attributes 4..8, one per instance, from the bound array buffer at `offset` bytes.
void SetInstanceAttribs(GLintptr offset);
// Attributes 4..8 as constants: one instance placed by `m` with colour `c`.
void SetSingleInstance(const Matrix4x4& m, const Color& c);
void PushInstance(std::vector<float>& out, const Matrix4x4& m, const Color& c);

}  // namespace platform
