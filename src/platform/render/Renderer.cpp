/*
 * Ties renderers to the current run's RenderWorld and finds or builds the geometry they draw. Both
 * geometry lookups cache their result in mutable fields and check it on each call, so no one has
 * to announce a change.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderWorld.h"

namespace platform {

bool Renderer::visible() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !destroyRequested();
}

void Renderer::OnAttach() { Runtime::Current().Service<RenderWorld>().AddRenderer(this); }

// During teardown the runtime or its RenderWorld may already be gone; then there is nothing to
// unregister from.
void Renderer::OnDetach() {
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* w = rt->FindService<RenderWorld>()) w->RemoveRenderer(this);
}

const MeshPtr* MeshRenderer::mesh() const {
  const GameObject* go = gameObject();
  if (!go) return nullptr;
  const auto& comps = go->components();
  // The cached pointer is only compared until the component list confirms it, so a removed filter
  // is not read.
  if (!filter_ || filter_index_ >= comps.size() || comps[filter_index_].get() != filter_) {
    filter_ = nullptr;
    for (size_t i = 0; i < comps.size() && !filter_; ++i)
      if (auto* f = dynamic_cast<const MeshFilter*>(comps[i].get())) filter_ = f, filter_index_ = i;
  }
  return (filter_ && filter_->mesh()) ? &filter_->mesh() : nullptr;
}

const MeshPtr& SpriteRenderer::quad() const {
  static const MeshPtr kNone;
  if (!sprite_) return kNone;
  const Sprite* s = sprite_.get();
  const Rect& r = s->rect();
  if (quad_ && quad_of_ == s && quad_rect_.width == r.width && quad_rect_.height == r.height &&
      quad_rect_.x == r.x && quad_rect_.y == r.y)
    return quad_;
  float w = r.width / s->pixelsPerUnit(), h = r.height / s->pixelsPerUnit();
  // The pivot is a fraction of the size and lands on the origin: w = 2 with pivot x 0.5 gives x0 =
  // -1.
  float x0 = -s->pivot().x * w, y0 = -s->pivot().y * h;
  Rect uv = s->uvRect();
  // A new mesh brings a new id, so MarkChanged is not needed.
  auto m = std::make_shared<Mesh>();
  m->vertices = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
  m->normals.assign(4, Vector3::Back());
  m->uv = {
      {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  quad_ = m;
  quad_of_ = s;
  quad_rect_ = r;
  return quad_;
}

}  // namespace platform
