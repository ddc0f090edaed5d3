/*
 * Keeps a button in step with whether the player has rated. Start reads the stored flag and either
 * greys the button out or wires its click to the ad manager's rate popup. While enabled, the
 * handler listens to RatePage's process-wide event, whose raise runs SuccessCallBack.
 */
#include "menus/popups/RateBtnHandler.h"

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"
#include "menus/popups/RatePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Selectable.h"

namespace game {

void RateBtnHandler::RegisterMethods(platform::MethodTable& m) {
  m.Add("RateClicked", &RateBtnHandler::RateClicked);
  m.Add("SuccessCallBack", &RateBtnHandler::SuccessCallBack);
  m.Add("FailCallBack", &RateBtnHandler::FailCallBack);
}

void RateBtnHandler::OnEnable() {
  // The event lives for the process; a handler destroyed without being disabled must not be called.
  platform::Ref<RateBtnHandler> self(this);
  subscription_ = RatePage::RateSuccessCallBack.Add([self] {
    if (RateBtnHandler* h = self.get()) h->SuccessCallBack();
  });
}

// Pairs with OnEnable: dropping the token each time keeps a re-enabled handler from being called
// twice per rating.
void RateBtnHandler::OnDisable() {
  RatePage::RateSuccessCallBack.Remove(subscription_);
  subscription_ = 0;
}

void RateBtnHandler::Start() {
  auto* button = gameObject()->GetComponent<platform::Button>();
  if (!button) {
    platform::Log::Warning("RateBtnHandler: " + gameObject()->name() + " has no button");
    return;
  }
  // RatePage stores "true" from both RateClick and ThankYouClick. A missing key reads as "false",
  // and returning here leaves the click unwired.
  if (common::KeyValue::GetString(RatePage::kRatedKey, "false") == "true") {
    button->SetInteractable(false);
    return;
  }
  button->SetInteractable(true);
  platform::Ref<RateBtnHandler> self(this);
  button->onClick.AddListener([self] {
    if (RateBtnHandler* h = self.get()) h->RateClicked();
  });
}

void RateBtnHandler::RateClicked() {
  if (AdManager* ad = AdManager::instance.get()) ad->ShowRatePopUp();
}

void RateBtnHandler::SuccessCallBack() {
  platform::Log::Info("RateBtnHandler: rated, button greyed out");
  if (auto* button = gameObject()->GetComponent<platform::Button>()) button->SetInteractable(false);
}

void RateBtnHandler::FailCallBack() {
  platform::Log::Info("RateBtnHandler: rating not done, button usable again");
  if (auto* button = gameObject()->GetComponent<platform::Button>()) button->SetInteractable(true);
}

}  // namespace game
