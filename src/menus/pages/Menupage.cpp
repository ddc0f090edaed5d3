#include "menus/pages/Menupage.h"

namespace game {

void Menupage::RegisterMethods(platform::MethodTable& m) { m.Add("MenupageOpen", &Menupage::MenupageOpen); }

void Menupage::MenupageOpen() {}
void Menupage::ButtonSoundNow() {}
void Menupage::Playselectionbuttonsound() {}

}  // namespace game
