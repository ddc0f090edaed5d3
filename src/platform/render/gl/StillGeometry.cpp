/*
 * Counts how long each renderer has kept still and keeps the merged batches by key. IsStill and
 * Batch stamp their entries with the frame, and Purge drops those whose stamp is too old. Release
 * deletes GL objects, so the destructor and Purge need the context current.
 */
#include "platform/render/gl/StillGeometry.h"

namespace platform {

namespace {
// Frames a renderer must keep still before it is merged.
constexpr int kStillFrames = 30;
// Frames after which an unused batch or an unseen renderer is forgotten.
constexpr size_t kForgetFrames = 60;
}  // namespace

size_t BatchKeyHash::operator()(const BatchKey& k) const {
  uint64_t h = k.mesh * 0x9e3779b97f4a7c15ull;
  // `lit` and `remakable` share a word as bits 0 and 1, so both set gives 3.
  for (uint64_t v : {k.tex, uint64_t{k.scale_x}, uint64_t{k.scale_y}, uint64_t{k.offset_x}, uint64_t{k.offset_y},
                     uint64_t(uint32_t(k.mask)), uint64_t(uint32_t(k.cx)), uint64_t(uint32_t(k.cz)), uint64_t{k.lit} | uint64_t{k.remakable} << 1})
    h = (h ^ v) * 0x100000001b3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

StillGeometry::~StillGeometry() {
  for (auto& [k, b] : batches_) b.Release();
}

bool StillGeometry::IsStill(const Renderer* r, uint64_t version, size_t frame, bool at_once) {
  Stillness& s = stillness_[r];
  // The map is keyed by address, which a new renderer may reuse; the creation number tells them
  // apart.
  if (s.seq != r->creationSeq() || s.version != version) {
    s = {r->creationSeq(), version, at_once ? kStillFrames : 0, frame};
    return at_once;
  }
  // Repeated calls in a frame count once: first seen in frame 100 and asked every frame, it is
  // still from 130.
  if (s.seen != frame) {
    s.seen = frame;
    if (s.still < kStillFrames) ++s.still;
  }
  return s.still >= kStillFrames;
}

StaticBatch& StillGeometry::Batch(const BatchKey& key, size_t frame) {
  StaticBatch& b = batches_[key];
  b.last_used = frame;
  return b;
}

void StillGeometry::Purge(size_t frame) {
  for (auto it = batches_.begin(); it != batches_.end();) {
    // Last used in frame 100, a batch stays through 160 and goes at 161.
    if (frame - it->second.last_used > kForgetFrames) {
      it->second.Release();
      it = batches_.erase(it);
      ++generation_;
    } else {
      ++it;
    }
  }
  std::erase_if(stillness_, [&](const auto& kv) { return frame - kv.second.seen > kForgetFrames; });
}

}  // namespace platform
