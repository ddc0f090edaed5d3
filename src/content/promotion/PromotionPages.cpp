/*
 * Builds promotion widgets and binds their presses to named methods of the component that owns
 * them. Each builder adds that component before its buttons, because it is the target of their
 * calls. The strip is the exception in how it appears: a page's enable and disable events show and
 * hide it through the AdManager, not through a pointer to the strip.
 */
#include "content/promotion/PromotionPages.h"

#include <string>

#include "adsservices/admanager/AdManager.h"
#include "content/promotion/PromotionUi.h"
#include "platform/ui/EnableEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "publishersdk/dialogs/RateMoreGame.h"
#include "publishersdk/promotion/LCMoreGames.h"
#include "publishersdk/promotion/MenuAdPage.h"

namespace content {
using namespace platform;
using namespace content::promo;

MenuAdPage* BuildMenuAdPage(GameObject* canvasRoot) {
  GameObject* popup = Fill(canvasRoot, "MenuAdPage");
  popup->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  auto* page = popup->AddComponent<MenuAdPage>();
  Image* picture = Panel(popup, "MenuAdImg", {0, 0}, {800, 450}, Color::White());
  picture->preserveAspect = true;
  picture->SetCanvasAlpha(0);  // fades in when shown
  BindButton(picture->gameObject(), page, "MenuAdClick");
  page->MenuAdImg = picture;
  page->CloseBtn = CaptionButton(popup, "CloseBtn", {420, 245}, {70, 70}, "X", page, "Close")->gameObject();
  return page;
}

void ShowStripWithPage(GameObject* page) {
  // The manager is looked up once, here, so it must exist before this call. Call this once per
  // page, as each call adds another pair of bindings.
  game::AdManager* manager = game::AdManager::instance.get();
  if (!manager || !page) return;
  auto* events = page->AddComponent<EnableEvents>();
  events->onEnable.AddPersistentCall(manager, "ShowLCMoreGames");
  events->onDisable.AddPersistentCall(manager, "HideLCMoreGames");
}

LCMoreGames* BuildLCMoreGames(GameObject* canvasRoot, int entries) {
  GameObject* strip = UiRect(canvasRoot, "LCMoreGames", {0, -250}, {420, 160});
  auto* lc = strip->AddComponent<LCMoreGames>();
  Label(strip, "Heading", {0, 65}, {400, 30}, "MORE GAMES", 22)->SetColor(Color::White());
  for (int i = 0; i < entries; ++i) {
    // The tiles are stacked on one spot, not laid out in a row. The index links name, list and
    // click: MGTile2 is MGList[2] and passes 2.
    GameObject* tile =
        Panel(strip, "MGTile" + std::to_string(i), {0, -10}, {360, 120}, Color::White())->gameObject();
    tile->GetComponent<Image>()->preserveAspect = true;
    BindButton(tile, lc, "MGBtnClick", i);
    lc->MGList.push_back(tile);
  }
  return lc;
}

RateMoreGame* BuildRateMoreGame(GameObject* parent, bool buttons) {
  GameObject* holder =
      buttons ? UiRect(parent, "RateMoreGame", {0, 0}, {0, 0}) : GameObject::Create("RateMoreGame");
  // UiRect has already attached the canvas version; the plain object is attached here, keeping its
  // local transform, or stays at the scene root when `parent` is null.
  if (!buttons && parent) holder->transform()->SetParent(parent->transform(), false);
  auto* hook = holder->AddComponent<RateMoreGame>();
  if (buttons) {
    CaptionButton(holder, "RateUs", {-110, -300}, {200, 70}, "RATE US", hook, "RateUs");
    CaptionButton(holder, "MoreGames", {110, -300}, {200, 70}, "MORE GAMES", hook, "OpenMoreGame");
  }
  return hook;
}

}  // namespace content
