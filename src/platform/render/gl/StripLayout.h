#pragma once
// Where a camera's viewport is cut into strips for the render workers, in rows from its bottom.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct StripLayout {
  std::vector<int> rows;
  size_t triangles = 0;  // still triangles the camera showed last frame
  size_t last_used = 0;

  // Even strips, unless the layout already has `strips` strips over `height` rows.
  void Fit(int strips, int height);
  // Moves the strips for the next frame so that they share `load` (triangles per band of kLoadRows rows)
  // evenly. They move only for a clear gain, each move making every batch sort its triangles again.
  void Balance(const std::vector<uint64_t>& load, int height);
};

}  // namespace platform
