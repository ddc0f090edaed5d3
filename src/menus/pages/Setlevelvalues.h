#pragma once
// Refreshes every button of the level grid at once.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class Levelselction;
class Levelstatus;

class Setlevelvalues : public platform::Behaviour {
 public:
  std::vector<platform::Ref<Levelstatus>> Alllevelstatus;
  // Unused.
  platform::Ref<platform::GameObject> Parentobj;
  int levelnumber = 0;
  platform::Ref<platform::GameObject> Now, Locked, Unlocked;
  platform::Ref<Levelselction> _Levelselectionref;

  static void RegisterMethods(platform::MethodTable& m);
  void CheckAlllevelstatus();
};

}  // namespace game
