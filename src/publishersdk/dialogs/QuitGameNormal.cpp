#include "publishersdk/dialogs/QuitGameNormal.h"

platform::Ref<QuitGameNormal> QuitGameNormal::_instance;

void QuitGameNormal::Awake() { _instance = this; }

void QuitGameNormal::ShowUI() {
  if (quitgameObj) quitgameObj->SetActive(true);
}
