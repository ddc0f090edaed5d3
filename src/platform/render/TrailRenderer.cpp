/*
 * Keeps a moving object's trail oldest point first, dropping expired points from the front before
 * adding its position at the back.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Transform.h"

namespace platform {

void TrailRenderer::Advance(double now) {
  if (time_ <= 0) {
    points_.clear();
    return;
  }
  size_t drop = 0;
  while (drop < points_.size() && now - points_[drop].born > time_) ++drop;
  if (drop) points_.erase(points_.begin(), points_.begin() + static_cast<long>(drop));
  // Expiry has already run, so a stopped trail still shrinks.
  if (!emitting || !enabled()) return;
  Vector3 p = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

}  // namespace platform
