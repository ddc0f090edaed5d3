/*
 * Records triangles as clip-space vertices and replays them with a single glDrawArrays. Begin
 * empties the list, BeginCamera sets the projection for the world-space Add methods and marks
 * where that camera's vertices start, and AddOverlay marks one more start for the quads. Finish
 * uses these marks to move each range to its own depths, then uploads the list and frees it, so
 * Draw works from the GL buffer, count_ and fog_.
 */
#include "platform/render/gl/FloorCapture.h"

namespace platform {

namespace {
// The matrix is stored by columns, so m[12 + r] is the translation part of row r. w is left
// undivided because Push and Finish both need it.
void ToClip(const Matrix4x4& vp, const Vector3& p, float out[4]) {
  const float* m = vp.m;
  for (int r = 0; r < 4; ++r) out[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
}
}  // namespace

FloorCapture::~FloorCapture() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void FloorCapture::Begin() {
  verts_.clear();
  camera_first_.clear();
  // Only next_fog_ is reset: fog_ belongs to the buffer already uploaded until Finish replaces it.
  next_fog_ = FogParams{};
  ready_ = false;
}

void FloorCapture::BeginCamera(const Matrix4x4& view_proj, const FogParams& fog) {
  view_proj_ = view_proj;
  if (fog.on && !next_fog_.on) next_fog_ = fog;
  camera_first_.push_back(verts_.size());
}

void FloorCapture::Push(const float* a, const float* b, const float* c, const Color& k, bool face_viewer) {
  const float* corner[3] = {a, b, c};
  // A corner with w at or below zero has no usable screen position, so such a triangle keeps its
  // given winding.
  if (face_viewer && a[3] > 0 && b[3] > 0 && c[3] > 0) {
    // Front faces wind clockwise on screen, a negative area.
    float ax = a[0] / a[3], ay = a[1] / a[3], bx = b[0] / b[3], by = b[1] / b[3], cx = c[0] / c[3],
          cy = c[1] / c[3];
    // Corners (0, 0), (1, 0), (0, 1) give 1 * 1 - 0 * 0 = 1, counterclockwise, so the last two are
    // swapped; otherwise culling in Draw would drop the triangle.
    if ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0) std::swap(corner[1], corner[2]);
  }
  for (const float* p : corner) verts_.push_back({p[0], p[1], p[2], p[3], k.r, k.g, k.b, 1});
}

void FloorCapture::AddWorld(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour) {
  float ca[4], cb[4], cc[4];
  ToClip(view_proj_, a, ca), ToClip(view_proj_, b, cb), ToClip(view_proj_, c, cc);
  Push(ca, cb, cc, colour, false);
}

void FloorCapture::AddTwoSided(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colour) {
  float ca[4], cb[4], cc[4];
  ToClip(view_proj_, a, ca), ToClip(view_proj_, b, cb), ToClip(view_proj_, c, cc);
  Push(ca, cb, cc, colour, true);
}

void FloorCapture::AddMesh(const Mesh& mesh, const Matrix4x4& model, const Color& colour, bool two_sided) {
  const size_t n = mesh.vertices.size();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    Vector3 pa = model.MultiplyPoint3x4(mesh.vertices[a]), pb = model.MultiplyPoint3x4(mesh.vertices[b]),
            pc = model.MultiplyPoint3x4(mesh.vertices[c]);
    if (two_sided) {
      AddTwoSided(pa, pb, pc, colour);
    } else {
      AddWorld(pa, pb, pc, colour);
    }
  }
}

void FloorCapture::AddClip(const float* a, const float* b, const float* c, const Color& colour) {
  Push(a, b, c, colour, true);
}

void FloorCapture::AddOverlay(const std::vector<OverlayQuad>& quads, float width, float height) {
  camera_first_.push_back(verts_.size());
  for (const OverlayQuad& q : quads) {
    float p[4][4];
    for (int i = 0; i < 4; ++i) {
      p[i][0] = width > 0 ? q.corners[i].x / width * 2 - 1 : 0;
      p[i][1] = height > 0 ? q.corners[i].y / height * 2 - 1 : 0;
      // Finish turns z 0 with w 1 into the middle of the canvases' slice. The quads share that
      // depth, and GL_LEQUAL lets later ones cover earlier ones.
      p[i][2] = 0;
      p[i][3] = 1;
    }
    Push(p[0], p[1], p[2], q.color, true);
    Push(p[0], p[2], p[3], q.color, true);
  }
}

void FloorCapture::Finish() {
  // Slice k of n (in drawing order) takes depths [1 - 2(k + 1) / n, 1 - 2k / n]: later ones nearer.
  const size_t n = camera_first_.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t end = k + 1 < n ? camera_first_[k + 1] : verts_.size();
    // With n = 2, slice 0 has scale 0.5 and offset 0.5, so depths -1 to 1 become 0 to 1; slice 1
    // has offset -0.5 and gets -1 to 0. The offset is multiplied by w because the division by w is
    // still to come.
    const float scale = 1.0f / static_cast<float>(n), offset = 1.0f - (2.0f * k + 1.0f) / static_cast<float>(n);
    for (size_t i = camera_first_[k]; i < end; ++i) verts_[i].z = verts_[i].z * scale + verts_[i].w * offset;
  }
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, verts_.size() * sizeof(V), verts_.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  count_ = static_cast<GLsizei>(verts_.size());
  fog_ = next_fog_;
  verts_.clear();
  verts_.shrink_to_fit();
  ready_ = true;
}

void FloorCapture::Draw(const BakedProgram& p, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the scissor test and the depth mask, so both are set before it.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetOpaqueGlState();
  glUseProgram(p.program);
  p.fog.Set(fog_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, count_);
  glBindVertexArray(0);
}

}  // namespace platform
