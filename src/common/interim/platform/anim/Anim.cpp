/*
 * Runs timed x moves, at most one per transform, advancing them in OnPostUpdate and dropping those
 * that have finished or lost their target.
 */
#include "platform/anim/Anim.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {

void Tweens::MoveX(Transform* t, float x, float seconds) {
  Cancel(t);
  moves_.push_back({t, t->position().x, x, seconds, 0});
}

void Tweens::Cancel(Transform* t) {
  moves_.erase(std::remove_if(moves_.begin(), moves_.end(), [t](const Move& m) { return m.target.get() == t; }),
               moves_.end());
}

void Tweens::OnPostUpdate() {
  float dt = Runtime::Current().deltaTime();
  for (auto& m : moves_) {
    Transform* t = m.target.get();
    if (!t) continue;
    m.elapsed += dt;
    // A move from 0 to 10 over 2 seconds has k = 0.25 and x = 2.5 after 0.5 seconds; a duration of
    // zero or less jumps straight to the end.
    float k = m.seconds > 0 ? Mathf::Clamp01(m.elapsed / m.seconds) : 1.0f;
    // The position is read afresh each time, so y and z changes made elsewhere during the move
    // survive.
    Vector3 p = t->position();
    p.x = Mathf::LerpUnclamped(m.from, m.to, k);
    t->SetPosition(p);
  }
  moves_.erase(std::remove_if(moves_.begin(), moves_.end(),
                              [](const Move& m) { return !m.target || m.elapsed >= m.seconds; }),
               moves_.end());
}

}  // namespace platform
