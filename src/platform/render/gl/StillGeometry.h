#pragma once
// Which renderers have kept still long enough to be merged, and the merged batches made of them.
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"
#include "platform/render/gl/StaticBatch.h"

namespace platform {

class StillGeometry {
 public:
  StillGeometry() = default;
  StillGeometry(const StillGeometry&) = delete;
  StillGeometry& operator=(const StillGeometry&) = delete;
  ~StillGeometry();

  // Counts the frames a renderer's transform has not changed; true once it has kept still long enough.
  bool IsStill(const Renderer* r, uint64_t version, size_t frame);
  // The batch under `key`, made empty on first use; `frame` marks it used.
  StaticBatch& Batch(const std::string& key, size_t frame);
  // Forgets batches and renderers not seen for a while.
  void Purge(size_t frame);

 private:
  struct Stillness {
    uint64_t seq = 0, version = 0;
    int still = 0;
    size_t seen = 0;
  };
  std::unordered_map<std::string, StaticBatch> batches_;
  std::unordered_map<const Renderer*, Stillness> stillness_;
};

}  // namespace platform
