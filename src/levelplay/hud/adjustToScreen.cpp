/*
 * Runs once: x of the position is refitted whatever the flags say, then at most one scaling case
 * applies. ShouldScale wins when both flags are set, which leaves the height as it was.
 */
#include "levelplay/hud/adjustToScreen.h"

#include "levelplay/hud/UIResolutionSet.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace game {

void adjustToScreen::Start() {
  Transform* t = transform();
  Vector3 p = t->position();
  p.x = UIResolutionSet::newPosX(p.x);
  t->SetPosition(p);
  Vector3 s = t->localScale();
  if (ShouldScale) {
    s.x = UIResolutionSet::newScaleValue(s.x);
  } else if (scalexy) {
    s.x = UIResolutionSet::newScaleValue(s.x);
    s.y = UIResolutionSet::newScaleValue(s.y);
  } else {
    return;
  }
  t->SetLocalScale(s);
}

}  // namespace game
