#pragma once
// The main menu panel of the menu scene: the shell the level and train pages return to, and the owner of
// the menu's sounds.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace game {

class Menupage : public platform::Behaviour {
 public:
  static inline platform::Ref<Menupage> Obj;

  static void RegisterMethods(platform::MethodTable& m);

  void MenupageOpen();
  void ButtonSoundNow();
  void Playselectionbuttonsound();
};

}  // namespace game
