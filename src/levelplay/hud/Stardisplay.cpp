/*
 * Fills stars by index, so 2 won fills indexes 0 and 1; without a UIcontrols object the count is
 * 0.
 */
#include "levelplay/hud/Stardisplay.h"

#include "levelplay/hud/UIcontrols.h"

namespace game {
using namespace platform;

void Stardisplay::Show() {
  UIcontrols* ui = UIcontrols::Obj.get();
  const int won = ui ? ui->Starscollected : 0;
  for (size_t i = 0; i < Stars.size(); ++i)
    if (SpriteRenderer* s = Stars[i].get()) s->SetSprite(static_cast<int>(i) < won ? Filled : Empty);
}

}  // namespace game
