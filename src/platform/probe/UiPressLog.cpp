/*
 * On the frame button 0 goes down, raycasts the UI at the pointer, walks up from the hit graphic
 * to the control that handles clicks and logs its name.
 */
#include "platform/probe/UiPressLog.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void UiPressLog::Report(std::string_view name) { Log::Info("ui press: " + std::string(name)); }

void UiPressLog::Report(const GameObject* go) {
  if (go) Report(go->name());
}

void UiPressLog::OnPreUpdate() {
  Runtime& rt = Runtime::Current();
  auto* in = rt.FindService<InputSystem>();
  auto* ui = rt.FindService<UiSystem>();
  if (!in || !ui || !in->GetMouseButtonDown(0)) return;
  Vector3 m = in->mousePosition();
  Graphic* hit = ui->Raycast({m.x, m.y});
  if (!hit) return;
  // The control that will take the click: the nearest enabled click handler at or above the graphic.
  for (Transform* t = hit->transform(); t; t = t->parent())
    for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
      if (s->enabled() && s->IsClickHandler()) {
        // The walk ends at the first enabled click handler even when it is not interactable, so a
        // greyed-out button logs nothing instead of passing the press to a parent's name.
        if (s->IsInteractable()) Report(t->gameObject());
        return;
      }
}

}  // namespace platform
