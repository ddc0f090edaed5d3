/*
 * Runs the menu popup from AdManager's downloaded delay, image and link. Open only schedules
 * showMenuAd by its registered name; the picture is set separately through SetMenuAdTexture.
 */
#include "publishersdk/promotion/MenuAdPage.h"

#include <cmath>

#include "adsservices/admanager/AdManager.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "publishersdk/promotion/PromotionLink.h"

using game::AdManager;

void MenuAdPage::RegisterMethods(platform::MethodTable& m) {
  m.Add("Open", &MenuAdPage::Open);
  m.Add("showMenuAd", &MenuAdPage::showMenuAd);
  m.Add("MenuAdClick", &MenuAdPage::MenuAdClick);
  m.Add("Close", &MenuAdPage::Close);
  m.Add("SetMenuAdTexture", &MenuAdPage::SetMenuAdTexture);
}

void MenuAdPage::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void MenuAdPage::Open() {
  AdManager* manager = AdManager::instance.get();
  if (!manager) return;
  // A downloaded delay that is negative or not a number shows the popup at once.
  float delay = manager->menuAdDelay;
  // The finite test is needed because NaN < 0 is false; infinity also becomes 0.
  if (!std::isfinite(delay) || delay < 0) delay = 0;
  Invoke("showMenuAd", delay);
}

void MenuAdPage::showMenuAd() {
  gameObject()->SetActive(true);
  if (MenuAdImg) MenuAdImg->CrossFadeAlpha(1, 1, true);
  if (CloseBtn) {
    // Full scale is restored before the tween starts, so a reopened popup does not inherit a
    // half-grown button. The tween ends about 2.9 s after showing: 2.5 s delay plus 0.4 s.
    CloseBtn->transform()->SetLocalScale(platform::Vector3::One());
    platform::Tween::ScaleFrom(
        CloseBtn.get(), {.x = 0, .y = 0, .time = 0.4f, .delay = 2.5f, .easing = platform::Ease::Spring});
  }
}

void MenuAdPage::MenuAdClick() {
  // Without a manager the link is empty, and the popup still closes.
  std::string link = AdManager::instance ? AdManager::instance->MenuAdLinkTo : std::string();
  platform::Log::Info("MenuAdLink=" + link);
  OpenPromotionLink(link);
  Close();
}

void MenuAdPage::Close() { gameObject()->SetActive(false); }

void MenuAdPage::SetMenuAdTexture() {
  if (!MenuAdImg || !AdManager::instance) return;
  MenuAdImg->SetSprite(AdManager::instance->menuAdImg);
}
