/*
 * Writes the stored session count into the text on its own object, once, half a second after
 * Start.
 */
#include "adsservices/demo/Session_N_PageNav_CountDisplay.h"

#include <string>

#include "common/KeyValue.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

void Session_N_PageNav_CountDisplay::RegisterMethods(platform::MethodTable& m) {
  m.Add("SetNavigationCountDisplay", &Session_N_PageNav_CountDisplay::SetNavigationCountDisplay);
}

void Session_N_PageNav_CountDisplay::Start() { Invoke("SetNavigationCountDisplay", 0.5f); }

void Session_N_PageNav_CountDisplay::SetNavigationCountDisplay() {
  // An object without a text is left alone, and a count not stored yet reads as 1.
  if (auto* label = gameObject()->GetComponent<platform::Text>())
    label->SetText("SessionCount=" + std::to_string(common::KeyValue::GetInt("SessionCount", 1)));
}

}  // namespace game
