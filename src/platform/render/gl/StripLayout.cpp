/*
 * Works out the row boundaries that cut a viewport into strips, first evenly, then by the
 * triangles counted in each band of rows.
 */
#include "platform/render/gl/StripLayout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/gl/StaticBatch.h"

namespace platform {

void StripLayout::Fit(int strips, int height) {
  if (rows.size() == static_cast<size_t>(strips) + 1 && rows.back() == height) return;
  rows.clear();
  // Strip i covers rows[i] up to rows[i + 1]: 4 strips over 720 rows give 0, 180, 360, 540, 720.
  for (int i = 0; i <= strips; ++i) rows.push_back(static_cast<int>(static_cast<int64_t>(height) * i / strips));
}

void StripLayout::Balance(const std::vector<uint64_t>& load, int height) {
  uint64_t total = 0;
  for (uint64_t v : load) total += v;
  if (total == 0) return;
  const int strips = static_cast<int>(rows.size()) - 1;
  std::vector<int> next = {0};
  uint64_t acc = 0;
  size_t band = 0;
  for (int i = 1; i < strips; ++i) {
    // With load {1, 1, 1, 5} and 2 strips, want is 4, so three bands are taken and the cut falls
    // at 3 * kLoadRows.
    uint64_t want = total * static_cast<uint64_t>(i) / static_cast<uint64_t>(strips);
    while (band < load.size() && acc + load[band] <= want) acc += load[band++];
    next.push_back(std::clamp(static_cast<int>(band) * kLoadRows, next.back(), height));
  }
  next.push_back(height);
  int moved = 0;
  for (size_t i = 0; i < next.size(); ++i) moved = std::max(moved, std::abs(next[i] - rows[i]));
  if (moved > 3 * kLoadRows) rows = next;
}

}  // namespace platform
