/*
 * Places scenery at the spawner's own position, either by resource name after a delay or from a
 * template at once, and keeps no reference to the copies.
 */
#include "levelplay/world/Spawners.h"

#include "menus/pages/Levelselction.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace game {

void Instantiateobj::RegisterMethods(MethodTable& m) {
  m.Add("Instantiatenow", &Instantiateobj::Instantiatenow);
}

void Instantiateobj::Instantiatenow() {
  if (Objname.empty()) return;
  std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(Objname);
  if (!prefab) return;
  // The copy ignores this object's rotation, unlike the one made by Instantiateobject.
  platform::Instantiate(*prefab, transform()->position(), Quaternion::Identity());
}

void Instantiateobject::Awake() {
  if (!Objecttoinstantiate) return;
  platform::Instantiate(*Objecttoinstantiate, transform()->position(), transform()->rotation());
}

void InstantiateThemePieces::Awake() { Levelselction::Initializedata(); }

}  // namespace game
