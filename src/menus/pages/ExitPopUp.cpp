/*
 * Checks the Back key each frame and either closes the open popup, passes the key to the host, or
 * opens the popup. The flag isNativeExtiOpened decides between closing and the rest, so Open and
 * Close must keep it in step with the popup root.
 */
#include "menus/pages/ExitPopUp.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/bridge/WebViewController.h"
#include "platform/anim/Tween.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

void ExitPopUp::RegisterMethods(MethodTable& m) {
  m.Add("YesClick", &ExitPopUp::YesClick);
  m.Add("NoClick", &ExitPopUp::NoClick);
}

void ExitPopUp::Awake() {
  instance = this;
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
}

void ExitPopUp::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  WebViewController* host = WebViewController::instance.get();
  const bool host_handles =
      AdManager::isWifi_OR_Data_Availble() || (host && (host->showWebView || host->showExitView));
  // Tested before the host, so Back still closes the popup if the device has come online since it
  // opened.
  if (isNativeExtiOpened) {
    Close();
  } else if (host_handles) {
    if (host) host->BackPressedAction();
  } else {
    Open();
  }
}

void ExitPopUp::Close() {
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
  isNativeExtiOpened = false;
}

void ExitPopUp::Open() {
  if (ExitInNoNet) ExitInNoNet->SetActive(true);
  if (GameObject* panel = PopUp.get()) {
    // MoveFrom ends at the panel's current position, so a running tween is stopped and the
    // position reset first; reopening in mid-drop would otherwise leave it off centre.
    Tween::Stop(panel);
    panel->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(panel, {.y = kDropFromY, .time = kDrop, .easing = Ease::Spring, .local = true});
  }
  const struct {
    GameObject* button;
    float delay;
  } buttons[] = {{YesBtn.get(), kYesDelay}, {NoBtn.get(), kNoDelay}};
  // Yes starts growing at 0.4 s, as the panel's drop ends, and finishes at 0.9 s; No runs from 0.5
  // s to 1.0 s.
  for (const auto& b : buttons) {
    if (!b.button) continue;
    Tween::Stop(b.button);
    b.button->transform()->SetLocalScale({1, 1, 1});
    Tween::ScaleFrom(b.button,
                     {.x = 0, .y = 0, .time = kButtonGrow, .delay = b.delay, .easing = Ease::Spring});
  }
  isNativeExtiOpened = true;
}

void ExitPopUp::YesClick() { Application::Quit(); }

void ExitPopUp::NoClick() { Close(); }

}  // namespace game
