#pragma once
// Which renderers have kept still long enough to be merged, and the merged batches made of them.
#include <cstdint>
#include <unordered_map>

#include "platform/render/Renderer.h"
#include "platform/render/gl/StaticBatch.h"

namespace platform {

// What a merged batch is made for: one mesh and material in one cell of the world, seen by cameras of one
// culling mask. Floats are compared by their bits, as the groups they come from are. Meshes that let
// their arrays go once merged (see Mesh::Release) are batched apart from the rest, so that other objects
// coming and going do not have them made again.
struct BatchKey {
  uint64_t mesh = 0, tex = 0;
  uint32_t scale_x = 0, scale_y = 0, offset_x = 0, offset_y = 0;
  int32_t mask = 0, cx = 0, cz = 0;
  bool lit = false;
  bool remakable = false;
  bool operator==(const BatchKey&) const = default;
};

struct BatchKeyHash {
  size_t operator()(const BatchKey& k) const;
};

class StillGeometry {
 public:
  StillGeometry() = default;
  StillGeometry(const StillGeometry&) = delete;
  StillGeometry& operator=(const StillGeometry&) = delete;
  ~StillGeometry();

  // Counts the frames a renderer's transform has not changed; true once it has kept still long enough, or
  // from the first frame it is seen still when `at_once`.
  bool IsStill(const Renderer* r, uint64_t version, size_t frame, bool at_once = false);
  // The batch under `key`, made empty on first use; `frame` marks it used.
  StaticBatch& Batch(const BatchKey& key, size_t frame);
  // Forgets batches and renderers not seen for a while.
  void Purge(size_t frame);
  // Changes whenever batches are forgotten, so that pointers to them kept elsewhere are known stale.
  uint64_t generation() const { return generation_; }

 private:
  struct Stillness {
    uint64_t seq = 0, version = 0;
    int still = 0;
    size_t seen = 0;
  };
  std::unordered_map<BatchKey, StaticBatch, BatchKeyHash> batches_;
  std::unordered_map<const Renderer*, Stillness> stillness_;
  uint64_t generation_ = 1;
};

}  // namespace platform
