/*
 * Prepares the promotion tests on top of SdkTest, which supplies the runtime, the template object
 * and the screen that records opened addresses. SetUp only installs builders; they run later, when
 * StartPromotion copies the template or LoadPromo loads the scene. A test therefore sets
 * catalogue, stripEntries or withBackHook first and uses panels, manager, menuAd, strip or hook
 * only afterwards.
 */
#pragma once
// A fresh process whose first scene holds the facade with the real promotion template, built from a
// catalogue text the test chooses, and a scene "Promo" with the remote-fed pages and the manager's values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "content/promotion/PromotionPages.h"
#include "content/promotion/PromotionTemplate.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "publishersdk/dialogs/QuitGameNormal.h"
#include "publishersdk/dialogs/RateMoreGame.h"
#include "publishersdk/promotion/LCMoreGames.h"
#include "publishersdk/promotion/MenuAdPage.h"
#include "publishersdk/promotion/MoreGames.h"
#include "publishersdk/promotion/PanelMask.h"
#include "publishersdk/promotion/ScrollViewController.h"
#include "publishersdk/promotion/UISdkInterstitial.h"
#include "publishersdk/promotion/UISdkMoreGame.h"
#include "publishersdk/sdk/sdk_fixture.h"

inline const char* const kThreeGames =
    "Alpha Rails\ncom.test.alpha\nFirst game.\n"
    "Beta Roads\ncom.test.beta\nSecond game.\n"
    "Gamma Skies\ncom.test.gamma\nThird game.\n";

class PromoTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ResetPromotion();
    // A fixed seed makes random draws repeat from run to run.
    platform::Random::InitState(20261230);
    catalogue = kThreeGames;
    // Reads the catalogue when the template is copied, not here, and fills panels on the way.
    promotion->build = [this](platform::GameObject& root) {
      panels = content::BuildPromotionPanels(
          &root, std::make_shared<platform::TextAsset>(platform::TextAsset{catalogue}));
    };
    rt.RegisterScene("Promo", 5, [this] {
      auto* manager_go = platform::GameObject::Create("AdManagerValues");
      manager_go->SetActive(false);  // only its values: the manager's own start-up stays out of the way
      manager = manager_go->AddComponent<game::AdManager>();
      // Set by hand, as the holder stays inactive.
      game::AdManager::instance = manager;
      auto* canvas = platform::GameObject::Create("Canvas");
      canvas->AddComponent<platform::Canvas>();
      menuAd = content::BuildMenuAdPage(canvas);
      strip = content::BuildLCMoreGames(canvas, stripEntries);
      if (withBackHook) hook = content::BuildRateMoreGame(canvas, true);
    });
  }
  void TearDown() override {
    // Drops the static pointers before the base fixture takes its world down.
    ResetPromotion();
    SdkTest::TearDown();
  }
  // Class state outlives a test, so it is cleared before and after each one. Tests also call this
  // to imitate a new run; PlayerPrefs is left alone.
  static void ResetPromotion() {
    MoreGames::ResetClassState();
    UISdkInterstitial::ResetClassState();
    QuitGameNormal::_instance = nullptr;
    LCMoreGames::instance = nullptr;
    MenuAdPage::instance = nullptr;
    game::AdManager::instance = nullptr;
  }

  // The facade starts and copies the template; the catalogue's own start follows.
  MoreGames* StartPromotion() {
    StartSdk();
    Frames(1);
    return MoreGames::Instance();
  }
  void LoadPromo() {
    rt.LoadSceneNow("Promo");
    Frames(1);
  }
  // Every address opened since the test began, in order.
  const std::vector<std::string>& opened() { return screen().addresses(); }
  static std::string Page(const std::string& package) {
    return "https://play.google.com/store/apps/details?id=" + package;
  }

  std::string catalogue;
  content::PromotionPanels panels;
  game::AdManager* manager = nullptr;
  MenuAdPage* menuAd = nullptr;
  LCMoreGames* strip = nullptr;
  // Stays null unless withBackHook was set before LoadPromo.
  RateMoreGame* hook = nullptr;
  int stripEntries = 3;
  bool withBackHook = false;
};
