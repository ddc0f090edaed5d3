/*
 * Polls for the Back key once per frame and passes it, like the two button handlers, to KelmoSdk.
 * The component holds no state, and without a KelmoSdk instance each request is dropped.
 */
#include "publishersdk/dialogs/RateMoreGame.h"

#include "platform/input/Input.h"
#include "publishersdk/sdk/KelmoSdk.h"

void RateMoreGame::RegisterMethods(platform::MethodTable& m) {
  m.Add("OnQuit", &RateMoreGame::OnQuit);
  m.Add("RateUs", &RateMoreGame::RateUs);
  m.Add("OpenMoreGame", &RateMoreGame::OpenMoreGame);
}

void RateMoreGame::Update() {
  // The Back key arrives as Escape.
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnQuit();
}

void RateMoreGame::OnQuit() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->OnQuitGame();
}

void RateMoreGame::RateUs() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->RateApp();
}

void RateMoreGame::OpenMoreGame() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->OpenMoreGame();
}
