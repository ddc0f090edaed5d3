// The station map's operations of the level page; the page calls them on opening.
#include "menus/pages/Levelselction.h"

namespace game {

void Levelselction::HideList() {}
void Levelselction::Showtotalmapnow() {}

}  // namespace game
