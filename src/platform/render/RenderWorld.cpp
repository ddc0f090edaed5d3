#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/render/TrailRenderer.h"

namespace platform {

RenderWorld::~RenderWorld() {
  for (Renderer* r : renderers_) r->registry_index_ = static_cast<size_t>(-1);
}

void RenderWorld::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderWorld::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

void RenderWorld::AddRenderer(Renderer* r) {
  if (r->registry_index_ != static_cast<size_t>(-1)) return;
  r->registry_index_ = renderers_.size();
  renderers_.push_back(r);
  if (r->kind() == Renderer::Kind::Trail) trails_.push_back(r);
}

void RenderWorld::RemoveRenderer(Renderer* r) {
  size_t i = r->registry_index_;
  if (i >= renderers_.size() || renderers_[i] != r) return;
  renderers_[i] = renderers_.back();
  renderers_[i]->registry_index_ = i;
  renderers_.pop_back();
  r->registry_index_ = static_cast<size_t>(-1);
  if (r->kind() == Renderer::Kind::Trail) std::erase(trails_, r);
}

void RenderWorld::AddOverlaySource(OverlaySource* s) {
  if (std::find(overlays_.begin(), overlays_.end(), s) == overlays_.end()) overlays_.push_back(s);
}

void RenderWorld::RemoveOverlaySource(OverlaySource* s) { std::erase(overlays_, s); }

std::vector<Camera*> RenderWorld::CamerasInDrawOrder() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled() && !c->destroyRequested()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->creationSeq() < b->creationSeq();
  });
  return out;
}

std::vector<OverlayQuad> RenderWorld::CollectOverlays() const {
  std::vector<OverlaySource*> sources = overlays_;
  std::stable_sort(sources.begin(), sources.end(),
                   [](OverlaySource* a, OverlaySource* b) { return a->OverlayOrder() < b->OverlayOrder(); });
  std::vector<OverlayQuad> out;
  for (OverlaySource* s : sources) s->CollectOverlay(out);
  return out;
}

void RenderWorld::OnLateFrame() {
  double now = Runtime::Current().time();
  for (Renderer* r : trails_)
    if (r->gameObject()->activeInHierarchy()) static_cast<TrailRenderer*>(r)->Advance(now);
}

}  // namespace platform
