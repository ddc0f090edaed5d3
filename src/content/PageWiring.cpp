/*
 * Routes the manager's page calls to whichever popup or promotion page is its class's instance at
 * the moment of the call. WireManagerPages just stores lambdas that capture nothing, so it can run
 * before a page exists and needs no repeat when one is replaced. Each lambda tests the instance
 * first: without a page, the calls that return bool answer false and the others do nothing.
 */
#include "content/PageWiring.h"

#include "adsservices/admanager/ManagerPages.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "menus/popups/RatePage.h"
#include "menus/popups/SharePage.h"
#include "menus/popups/WelcomeGiftPage.h"
#include "platform/core/GameObject.h"
#include "publishersdk/promotion/LCMoreGames.h"
#include "publishersdk/promotion/MenuAdPage.h"

namespace content {

using game::ManagerPages;

void WireManagerPages() {
  // True means that the page was there and Open was called; on false nothing was opened.
  ManagerPages::OpenWelcomeGift = [] {
    if (!game::WelcomeGiftPage::instance) return false;
    game::WelcomeGiftPage::instance->Open();
    return true;
  };
  ManagerPages::IsWelcomeGiftShown = [] {
    auto* gift = game::WelcomeGiftPage::instance.get();
    return gift && gift->gameObject()->activeSelf();
  };
  ManagerPages::OpenRatePopUp = [] {
    if (game::RatePage::instance) game::RatePage::instance->Open();
  };
  ManagerPages::OpenSharePopUp = [] {
    if (game::SharePage::instance) game::SharePage::instance->Open();
  };
  ManagerPages::OpenCoinsAddedPopUp = [](int coins, common::RewardDescType type) {
    if (game::CoinsAddedPopUp::instance) game::CoinsAddedPopUp::instance->Open(coins, type);
  };
  ManagerPages::OpenMenuAd = [] {
    if (!MenuAdPage::instance) return false;
    MenuAdPage::instance->Open();
    return true;
  };
  ManagerPages::SetMenuAdTexture = [] {
    if (!MenuAdPage::instance) return false;
    MenuAdPage::instance->SetMenuAdTexture();
    return true;
  };
  ManagerPages::OpenLCMoreGames = [] {
    if (LCMoreGames::instance) LCMoreGames::instance->Open();
  };
  ManagerPages::CloseLCMoreGames = [] {
    if (LCMoreGames::instance) LCMoreGames::instance->Close();
  };
  ManagerPages::HasLCMoreGames = [] { return static_cast<bool>(LCMoreGames::instance); };
  // False both without a page and with a page whose list is not made yet; HasLCMoreGames tells the
  // two apart.
  ManagerPages::IsLCMoreGamesListCreated = [] {
    return LCMoreGames::instance && LCMoreGames::instance->IsCreatedMGList;
  };
  ManagerPages::CreateLCMoreGamesList = [](int count) {
    if (LCMoreGames::instance) LCMoreGames::instance->CreateMGList(count);
  };
}

}  // namespace content
