/*
 * Keeps one quit dialog component alive across scenes and forwards its buttons to KelmoSdk or to
 * the application. Awake settles which instance stays, and Start confirms it in the shared
 * _instance. The buttons do nothing while there is no KelmoSdk instance.
 */
#include "publishersdk/dialogs/QuitGameNormal.h"

#include "common/ClassState.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "publishersdk/sdk/KelmoSdk.h"

platform::Ref<QuitGameNormal> QuitGameNormal::_instance;
[[maybe_unused]] static const bool kept = common::ClassState::Keep(QuitGameNormal::_instance);

void QuitGameNormal::RegisterMethods(platform::MethodTable& m) {
  m.Add("ShowUI", &QuitGameNormal::ShowUI);
  m.Add("UnShowUI", &QuitGameNormal::UnShowUI);
  m.Add("RateApp", &QuitGameNormal::RateApp);
  m.Add("MoreGame", &QuitGameNormal::MoreGame);
  m.Add("QuitGame", &QuitGameNormal::QuitGame);
}

void QuitGameNormal::Awake() {
  // Destroy does not end this call, so the return keeps a later copy from replacing the first
  // instance.
  if (_instance && _instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  _instance = this;
  platform::DontDestroyOnLoad(gameObject());
}

void QuitGameNormal::Start() {
  // A copy marked for destruction in Awake must not take over _instance here.
  if (gameObject()->destroyRequested()) return;
  _instance = this;
}

void QuitGameNormal::ShowUI() {
  if (quitgameObj) quitgameObj->SetActive(true);
}

void QuitGameNormal::UnShowUI() {
  if (quitgameObj) quitgameObj->SetActive(false);
}

void QuitGameNormal::RateApp() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->RateApp();
}

void QuitGameNormal::MoreGame() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->OpenMoreGame();
}

void QuitGameNormal::QuitGame() { platform::Application::Quit(); }
