#include "levelplay/hud/UIcontrols.h"

#include "levelplay/controls/Controls3d.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/train/Engine.h"

namespace game {
using namespace platform;

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void UIcontrols::Start() {
  // Outside the tutorial the locomotive starts in reverse, to back onto its coaches.
  if (!Tutorial::Obj) MakeReverse();
}

void UIcontrols::DisableControls() {
  Show(Horizontalset, false);
  Show(Verticalset, false);
  Show(Gearobj, false);
  if (Maincameracomponent) Maincameracomponent->SetEnabled(true);
  if (Engine::Obj) Show(Engine::Obj->InteriorObject, false);
}

void UIcontrols::Enablecontrols() {
  Show(Horizontalset, true);
  Show(Verticalset, true);
  Show(Gearobj, true);
  if (Maincameracomponent) Maincameracomponent->SetEnabled(true);
  if (Engine::Obj) Show(Engine::Obj->InteriorObject, false);
}

void UIcontrols::MakeForward() {
  if (Tutorial::Obj || !Engine::Obj) return;
  Engine::Obj->Moveforward();
}

void UIcontrols::MakeReverse() {
  if (Tutorial::Obj || !Engine::Obj) return;
  Engine::Obj->Movereverse();
}

void UIcontrols::ResetAccelaration() {
  Controlsdrag::Dragvalue = 0;
  if (Verticalset)
    if (auto* slider = Verticalset->GetComponentInChildren<Controlsdrag>(true)) slider->ResetAccelaration();
  if (Engine::Obj && Engine::Obj->_Accelarationobj) Engine::Obj->_Accelarationobj->ResetVerticalDrag();
}

void UIcontrols::Hidemap() {
  if (Mapcamera) Mapcamera->SetEnabled(false);
}

}  // namespace game
