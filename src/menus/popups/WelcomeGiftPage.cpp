/*
 * Drops the gift panel in, credits the reward through the callbacks controller and has the ad
 * manager load the first scene. Claiming ends in Close, so both ways out of the popup reach that
 * load.
 */
#include "menus/popups/WelcomeGiftPage.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/ui/Selectable.h"

namespace game {
using common::RewardDescType;
using common::RewardType;
using platform::Ease;
using platform::Tween;

void WelcomeGiftPage::RegisterMethods(platform::MethodTable& m) {
  m.Add("claimBtnClick", &WelcomeGiftPage::claimBtnClick);
  m.Add("Close", &WelcomeGiftPage::Close);
}

void WelcomeGiftPage::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void WelcomeGiftPage::Open() {
  gameObject()->SetActive(true);
  if (PopUp) {
    // MoveFrom takes the present position as its end, so the panel is centred first; a drop cut
    // short earlier would otherwise leave it resting off centre.
    PopUp->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(PopUp.get(), {.y = 1000, .time = 0.4f, .easing = Ease::Spring, .local = true});
  }
}

void WelcomeGiftPage::claimBtnClick() {
  platform::Button* button = ClaimBtn ? ClaimBtn->GetComponent<platform::Button>() : nullptr;
  // A second press in the same frame must not pay twice.
  if (button && !button->interactable()) return;
  AdManager* ad = AdManager::instance.get();
  CallbacksController* sink = CallbacksController::instance.get();
  if (ad && sink)
    sink->AddCoins(ad->WelcomeGiftReward, RewardDescType::WelcomeGift, RewardType::WelcomeGift);
  else
    platform::Log::Warning("WelcomeGiftPage: no manager or reward sink; the gift is not credited");
  // Nothing here enables the button again, so the check above also turns away later presses.
  if (button) button->SetInteractable(false);
  Close();
}

void WelcomeGiftPage::Close() {
  gameObject()->SetActive(false);
  if (AdManager* ad = AdManager::instance.get()) ad->LoadFirstScene();
}

}  // namespace game
