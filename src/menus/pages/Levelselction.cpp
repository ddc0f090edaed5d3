#include "menus/pages/Levelselction.h"

namespace game {

void Levelselction::RegisterMethods(platform::MethodTable& m) {
  m.Add("ShowLevelSelection", &Levelselction::ShowLevelSelection);
  m.Add("Disableit", &Levelselction::Disableit);
  RegisterMapMethods(m);
}

void Levelselction::ShowLevelSelection() {}
void Levelselction::CheckCash() {}
void Levelselction::Playbuttonclicked() {}
void Levelselction::Disableit() {}

}  // namespace game
