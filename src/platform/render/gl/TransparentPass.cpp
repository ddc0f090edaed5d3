/*
 * Draws a camera's blended things one after another in the calling GL context. Draw sorts the
 * list, sets the blending state once and sends trails to DrawTrail and the rest to DrawOne. Both
 * set their material and instance values through the shared RenderResources before drawing, and
 * add their triangles to its capture when there is one. The point and strip vectors are kept
 * between trails only to reuse their memory.
 */
#include "platform/render/gl/TransparentPass.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

void TransparentPass::Draw(std::vector<Transparent>& items, const Vector3& cam_pos) {
  // A stable sort keeps things of equal order and distance in the order they were listed, so they
  // do not swap places from frame to frame.
  std::stable_sort(items.begin(), items.end(), [](const Transparent& a, const Transparent& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that it adds up as coverage: 0.5 drawn over 0.5 gives 0.75,
  // where the colour's factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const Transparent& tr : items) {
    if (tr.r->kind() == Renderer::Kind::Trail) {
      DrawTrail(*static_cast<const TrailRenderer*>(tr.r), cam_pos);
    } else {
      DrawOne(*tr.r);
    }
  }
}

// A ribbon facing the camera through the trail's points and the object's place now.
void TransparentPass::DrawTrail(const TrailRenderer& trail, const Vector3& cam_pos) {
  const Vector3 head = trail.transform()->position();
  points_.clear();
  for (const auto& p : trail.points()) points_.push_back(p.position);
  // The head is left out when it equals the last point, since a segment of no length has no
  // direction to build the ribbon from.
  if (trail.emitting && (points_.empty() || !(points_.back() == head))) points_.push_back(head);
  const size_t n = points_.size();
  if (n < 2) return;
  strip_.clear();
  for (size_t i = 0; i < n; ++i) {
    // The last point has no next one and takes the direction of the segment before it.
    Vector3 tangent = (i + 1 < n ? points_[i + 1] - points_[i] : points_[i] - points_[i - 1]).Normalized();
    Vector3 side = Vector3::Cross(tangent, (cam_pos - points_[i]).Normalized()).Normalized();
    float k = static_cast<float>(i) / (n - 1);  // 0 at the tail, 1 at the head
    // Half the width, as it is laid off to both sides: endWidth 0.2 and startWidth 1 give 0.6
    // across at k = 0.5, so w is 0.3.
    float w = (trail.endWidth + (trail.startWidth - trail.endWidth) * k) * 0.5f;
    Vector3 a = points_[i] - side * w, b = points_[i] + side * w;
    strip_.push_back({a.x, a.y, a.z, 0, 0, -1, k, 0, 1, 1, 1, 1});
    strip_.push_back({b.x, b.y, b.z, 0, 0, -1, k, 1, 1, 1, 1, 1});
  }
  const Material& mat = trail.material();
  for (size_t i = 0; res_.capture && i + 2 < strip_.size(); ++i) {
    const DynVertex *a = &strip_[i], *b = &strip_[i + 1], *c = &strip_[i + 2];
    res_.capture->AddTwoSided({a->x, a->y, a->z}, {b->x, b->y, b->z}, {c->x, c->y, c->z}, mat.color);
  }
  res_.SetMaterial(false, mat.mainTexture, mat.mainTextureScale, mat.mainTextureOffset);
  glBindVertexArray(res_.dyn_vao);
  // The strip's points are already in world space, hence the identity matrix.
  SetSingleInstance(Matrix4x4(), mat.color);
  res_.DrawDynamic(strip_, GL_TRIANGLE_STRIP);
}

// A mesh, sprite or text with one draw of its own.
void TransparentPass::DrawOne(const Renderer& r) {
  const Material& mat = r.material();
  const MeshPtr* mesh = nullptr;
  TexturePtr tex = mat.mainTexture;
  // Keeps a sprite's or text's mesh alive until the end of the draw, as `mesh` only points at it.
  MeshPtr holder;
  if (r.kind() == Renderer::Kind::Mesh) {
    mesh = static_cast<const MeshRenderer&>(r).mesh();
  } else if (r.kind() == Renderer::Kind::Sprite) {
    const auto& sr = static_cast<const SpriteRenderer&>(r);
    holder = sr.quad();
    mesh = &holder;
    if (sr.sprite()) tex = sr.sprite()->texture();
  } else if (r.kind() == Renderer::Kind::Text) {
    const auto& tm = static_cast<const TextMesh&>(r);
    holder = tm.GlyphMesh();
    mesh = &holder;
    tex = tm.AtlasTexture();
  }
  if (!mesh || !*mesh) return;
  GpuMesh* gm = res_.cache.Upload(*mesh, res_.frame);
  if (!gm) return;
  const bool is_mesh = r.kind() == Renderer::Kind::Mesh;
  res_.SetMaterial(is_mesh && mat.lit, tex, is_mesh ? mat.mainTextureScale : Vector2(1, 1),
                   is_mesh ? mat.mainTextureOffset : Vector2(0, 0));
  const Transform* t = r.transform();
  glBindVertexArray(gm->vao);
  // Without a colour array, attribute 3 takes one constant value for the whole mesh; white leaves
  // the material's colour unchanged.
  if (!gm->has_colors) {
    glDisableVertexAttribArray(3);
    glVertexAttrib4f(3, 1, 1, 1, 1);
  }
  const Matrix4x4 model = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
  if (res_.capture) res_.capture->AddMesh(**mesh, model, mat.color, true);
  SetSingleInstance(model, mat.color);
  glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
  ++res_.draw_calls;
}

}  // namespace platform
