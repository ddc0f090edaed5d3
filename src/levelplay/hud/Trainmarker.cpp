/*
 * Copies x, z and heading from the first engine body in LateUpdate, and leaves the marker as it is
 * while that body is missing.
 */
#include "levelplay/hud/Trainmarker.h"

#include "levelplay/train/Engine.h"

namespace game {
using namespace platform;

void Trainmarker::LateUpdate() {
  Engine* e = Engine::Obj.get();
  if (!e || e->_Enginebodies.empty() || !e->_Enginebodies[0]) return;
  const Transform* loco = e->_Enginebodies[0]->transform();
  const Vector3 p = loco->position();
  transform()->SetPosition({p.x, transform()->position().y, p.z});
  transform()->SetEulerAngles({0, loco->eulerAngles().y, 0});
}

}  // namespace game
