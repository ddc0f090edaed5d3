/*
 * Sets the mask every frame from the three panels' flags; an unset panel counts as hidden.
 */
#include "publishersdk/promotion/PanelMask.h"

void PanelMask::Update() {
  if (!mask) return;
  auto up = [](const platform::Ref<platform::GameObject>& panel) { return panel && panel->activeSelf(); };
  mask->SetActive(up(popad) || up(moreGame) || up(quitGame));
}
