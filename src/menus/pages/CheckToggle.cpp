/*
 * Shows or hides the button's tick object through two methods registered by name, and does nothing
 * when no object is set.
 */
#include "menus/pages/CheckToggle.h"

namespace game {

void CheckToggle::RegisterMethods(platform::MethodTable& m) {
  m.Add("SetToggleobj", &CheckToggle::SetToggleobj);
  m.Add("DisableToggleobj", &CheckToggle::DisableToggleobj);
}

void CheckToggle::SetToggleobj() {
  if (Toggleobj) Toggleobj->SetActive(true);
}

void CheckToggle::DisableToggleobj() {
  if (Toggleobj) Toggleobj->SetActive(false);
}

}  // namespace game
