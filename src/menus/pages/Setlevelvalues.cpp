/*
 * Walks the list of level entries and has each live one recheck its own status; null entries are
 * skipped.
 */
#include "menus/pages/Setlevelvalues.h"

#include "menus/pages/Levelstatus.h"

namespace game {

void Setlevelvalues::RegisterMethods(platform::MethodTable& m) {
  m.Add("CheckAlllevelstatus", &Setlevelvalues::CheckAlllevelstatus);
}

void Setlevelvalues::CheckAlllevelstatus() {
  for (auto& entry : Alllevelstatus)
    if (Levelstatus* s = entry.get()) s->Checklevelstatus();
}

}  // namespace game
