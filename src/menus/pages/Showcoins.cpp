/*
 * Writes the stored coin balance, or 0 when none is stored, into a text label whenever the object
 * is enabled or Shownow is called.
 */
#include "menus/pages/Showcoins.h"

#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "platform/ui/Graphic.h"

namespace game {

void Showcoins::RegisterMethods(platform::MethodTable& m) { m.Add("Shownow", &Showcoins::Shownow); }

void Showcoins::Awake() { Obj = this; }

void Showcoins::OnEnable() { Shownow(); }

void Showcoins::Shownow() {
  if (platform::Text* t = _Currettext.get())
    t->SetText(std::to_string(common::KeyValue::GetInt(common::ProfileKeys::TotalCash, 0)));
}

}  // namespace game
