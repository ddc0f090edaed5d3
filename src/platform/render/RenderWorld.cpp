/*
 * Keeps the lists of cameras, renderers and overlay sources that a frame draws, and puts cameras
 * and overlays in drawing order. The lists hold plain pointers and own nothing, so objects must be
 * removed before they die. Each renderer stores its own place in the list, which makes removal
 * quick but must be kept in step with every move.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/render/TrailRenderer.h"

namespace platform {

RenderWorld::~RenderWorld() {
  // A renderer may outlive this world; resetting its index lets another world register it.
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
  // An unregistered renderer holds the largest size_t, so the range test catches it too.
  if (i >= renderers_.size() || renderers_[i] != r) return;
  // The last renderer fills the gap, so list order is not stable.
  renderers_[i] = renderers_.back();
  renderers_[i]->registry_index_ = i;
  renderers_.pop_back();
  // Must follow the index update above, which writes to r itself when r is last.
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

const std::vector<OverlayQuad>& RenderWorld::CollectOverlays() {
  merged_.clear();
  // One source (the UI) is the usual case: its own list is handed on as it is.
  if (overlays_.size() == 1) return overlays_[0]->CollectOverlay();
  // Sorts a copy, because overlays_ has to keep the order of adding that settles ties.
  overlays_in_order_ = overlays_;
  std::stable_sort(overlays_in_order_.begin(), overlays_in_order_.end(),
                   [](OverlaySource* a, OverlaySource* b) { return a->OverlayOrder() < b->OverlayOrder(); });
  for (OverlaySource* s : overlays_in_order_) {
    const std::vector<OverlayQuad>& q = s->CollectOverlay();
    merged_.insert(merged_.end(), q.begin(), q.end());
  }
  return merged_;
}

void RenderWorld::OnLateFrame() {
  double now = Runtime::Current().time();
  // Only Kind::Trail renderers enter this list, which the cast relies on.
  for (Renderer* r : trails_)
    if (r->gameObject()->activeInHierarchy()) static_cast<TrailRenderer*>(r)->Advance(now);
}

}  // namespace platform
