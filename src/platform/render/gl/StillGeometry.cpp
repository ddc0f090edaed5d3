#include "platform/render/gl/StillGeometry.h"

namespace platform {

namespace {
// Frames a renderer must keep still before it is merged.
constexpr int kStillFrames = 30;
// Frames after which an unused batch or an unseen renderer is forgotten.
constexpr size_t kForgetFrames = 60;
}  // namespace

StillGeometry::~StillGeometry() {
  for (auto& [k, b] : batches_) b.Release();
}

bool StillGeometry::IsStill(const Renderer* r, uint64_t version, size_t frame) {
  Stillness& s = stillness_[r];
  if (s.seq != r->creation_seq() || s.version != version) {
    s = {r->creation_seq(), version, 0, frame};
    return false;
  }
  if (s.seen != frame) {
    s.seen = frame;
    if (s.still < kStillFrames) ++s.still;
  }
  return s.still >= kStillFrames;
}

StaticBatch& StillGeometry::Batch(const std::string& key, size_t frame) {
  StaticBatch& b = batches_[key];
  b.last_used = frame;
  return b;
}

void StillGeometry::Purge(size_t frame) {
  for (auto it = batches_.begin(); it != batches_.end();) {
    if (frame - it->second.last_used > kForgetFrames) {
      it->second.Release();
      it = batches_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(stillness_, [&](const auto& kv) { return frame - kv.second.seen > kForgetFrames; });
}

}  // namespace platform
