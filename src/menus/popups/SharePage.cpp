#include "menus/popups/SharePage.h"

#include <exception>
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "common/KeyValue.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"

namespace game {
using common::RewardDescType;
using platform::Ease;
using platform::Tween;

void SharePage::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &SharePage::Open);
  m.Add("Close", &SharePage::Close);
  m.Add("ShareClick", &SharePage::ShareClick);
}

void SharePage::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void SharePage::Open() {
  gameObject()->SetActive(true);
  AdManager* ad = AdManager::instance.get();
  if (ad && Desc && !ad->ShareDesc.empty()) Desc->SetText(ad->ShareDesc);
  if (PopUp) {
    PopUp->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(PopUp.get(), {.y = 1000, .time = 0.4f, .easing = Ease::Spring, .local = true});
  }
  if (CloseBtn) {
    // A popup closed before its close button had grown leaves the button at scale 0; growing "to the
    // present scale" would then keep it hidden for good, so it grows to its built size instead.
    if (!close_scale_) close_scale_ = CloseBtn->transform()->localScale();
    Tween::Stop(CloseBtn.get());
    CloseBtn->transform()->SetLocalScale(*close_scale_);
    Tween::ScaleFrom(CloseBtn.get(), {.x = 0, .y = 0, .time = 0.5f, .delay = 2.5f, .easing = Ease::Spring});
  }
}

void SharePage::Close() { gameObject()->SetActive(false); }

void SharePage::ShareClick() {
  AdManager* ad = AdManager::instance.get();
  // Without a link nothing is shared: the offer must come back, so nothing is stored either.
  if (ad && ad->ShareUrl.empty()) {
    ad->FacebookShare(0);
    return;
  }
  common::KeyValue::SetString(kSharedKey, "true");
  if (ad) {
    if (!ad->FacebookShare(0)) {
      // The host could not take the link: nothing is paid and the popup stays up.
      platform::Log::Warning("SharePage: share hand-off failed");
      return;
    }
    // The payment runs on the manager, which outlives this popup and its scene.
    if (ad->ShareCoins > 0)
      ad->StartCoroutine(ad->AddCoinsWithDelay(2, ad->ShareCoins, RewardDescType::Sharing));
  }
  Close();
}

}  // namespace game
