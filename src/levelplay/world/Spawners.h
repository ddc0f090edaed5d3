#pragma once
// One-off scenery spawners, the level's profile guard, and the markers the track code looks for.
#include <memory>
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace game {

// Creates the resource at `Objname` at this object's position, `Timevalue` seconds after creation.
class Instantiateobj : public platform::Behaviour {
 public:
  std::string Objname;
  float Timevalue = 0;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override { Invoke("Instantiatenow", Timevalue); }
  void Instantiatenow();
};

// Creates its template at this object's pose at creation.
class Instantiateobject : public platform::Behaviour {
 public:
  std::shared_ptr<const platform::Prefab> Objecttoinstantiate;

  void Awake() override;
};

// Makes sure the player profile exists when a level scene is started without the menu.
class InstantiateThemePieces : public platform::Behaviour {
 public:
  void Awake() override;
};

// Registers itself; it has no other effect in this game.
class ThemeTriggerhandler : public platform::Behaviour {
 public:
  static inline platform::Ref<ThemeTriggerhandler> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);
  std::vector<platform::Ref<platform::GameObject>> AllthemeTriggers;

  void Awake() override { Obj = this; }
};

}  // namespace game
