/*
 * Builds each popup from a few shared helpers: Root makes the backdrop and panel and adds the
 * popup's component, and BoundButton ties a press to a method of that component by name. Each
 * popup builder then fills the panel and hands the parts over through the component's public
 * fields. Those fields are set only after the component has been created, so its creation code
 * can't count on them. Handlers are named by strings, so renaming one means changing its string
 * here too.
 */
#include "content/popups/Popups.h"

#include "content/Builders.h"
#include "content/art/MenuArt.h"

#include "menus/popups/CoinsAddedPopUp.h"
#include "menus/popups/RateBtnHandler.h"
#include "menus/popups/RatePage.h"
#include "menus/popups/SharePage.h"
#include "menus/popups/WelcomeGiftPage.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;
using N = PopupNames;

namespace {

// The alpha of 0.6 keeps the page behind visible but darkened; the other colours are opaque.
const Color kBackdrop{0, 0, 0, 0.6f};
const Color kPanel{0.16f, 0.27f, 0.45f, 1};
const Color kButton{0.95f, 0.62f, 0.1f, 1};
const Color kClose{0.8f, 0.2f, 0.2f, 1};
const Color kStarOff{0.35f, 0.35f, 0.35f, 1};
const Color kStarOn{1, 0.85f, 0.1f, 1};
const Color kLight{1, 1, 1, 1};

Image* Fill(GameObject* g, const Color& c) {
  auto* img = g->AddComponent<Image>();
  img->SetColor(c);
  return img;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
            int font_size) {
  auto* t = UiRect(parent, name, at, size)->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = font_size;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetColor(kLight);
  return t;
}

// A button bound to `method` of `target` (with `arg` when given), with a centred caption.
GameObject* BoundButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                        const std::string& caption, const Color& colour, Behaviour* target,
                        const std::string& method, MethodArg arg = {}) {
  GameObject* g = UiRect(parent, name, at, size);
  Fill(g, colour);
  auto* b = g->AddComponent<Button>();
  b->onClick.AddPersistentCall(target, method, std::move(arg));
  // An empty caption adds no text object, which is how the rate stars stay plain squares.
  if (!caption.empty()) Label(g, name + "Text", {0, 0}, size, caption, 30);
  return g;
}

// The popup's root: full screen, dimming and catching presses; the component goes on it. The root is
// built active so the component's creation runs now and switches it off.
template <class Popup>
Popup* Root(GameObject* canvasRoot, const std::string& name, GameObject** panel, Vector2 panel_size) {
  GameObject* root = UiRect(canvasRoot, name, {0, 0}, {0, 0});
  RectTransform* r = root->GetComponent<RectTransform>();
  // With the anchors on the parent's corners, the size delta counts as a difference from the
  // parent's size, so zero makes the backdrop match the canvas at any resolution.
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  Fill(root, kBackdrop);
  *panel = UiRect(root, N::kPanel, {0, 0}, panel_size);
  Fill(*panel, kPanel);
  // Added last, so the backdrop and panel already exist when the component's creation code runs.
  // The caller still has to store the panel in `PopUp`.
  return root->AddComponent<Popup>();
}

GameObject* CloseButton(GameObject* panel, Vector2 panel_size, Behaviour* target) {
  // Sets the centre 40 units in from the panel's top right corner: a 760 by 460 panel gives {340,
  // 190}, and the 70-unit square then ends 5 units short of both edges.
  return BoundButton(panel, N::kClose, {panel_size.x / 2 - 40, panel_size.y / 2 - 40}, {70, 70}, "X", kClose,
                     target, "Close");
}

}  // namespace

game::CoinsAddedPopUp* BuildCoinsAddedPopUp(GameObject* canvasRoot) {
  const Vector2 size{760, 460};
  GameObject* panel = nullptr;
  auto* popup = Root<game::CoinsAddedPopUp>(canvasRoot, N::kCoinsAdded, &panel, size);
  popup->PopUp = panel;
  Label(panel, "Title", {0, 170}, {600, 70}, "CONGRATULATIONS", 44);
  // Both lines start blank and show nothing until text is set through these fields.
  popup->Desc = Label(panel, "Desc", {0, 80}, {660, 60}, "", 34);
  popup->RewardDesc = Label(panel, "RewardDesc", {0, 10}, {660, 60}, "", 34);
  BoundButton(panel, N::kWatchVideo, {0, -140}, {420, 90}, "WATCH VIDEO FOR MORE", kButton, popup,
              "WatchVideoClick");
  popup->CloseBtn = CloseButton(panel, size, popup);
  return popup;
}

game::WelcomeGiftPage* BuildWelcomeGiftPage(GameObject* canvasRoot) {
  const Vector2 size{760, 460};
  GameObject* panel = nullptr;
  auto* popup = Root<game::WelcomeGiftPage>(canvasRoot, N::kWelcomeGift, &panel, size);
  popup->PopUp = panel;
  Label(panel, "Title", {0, 170}, {600, 70}, "WELCOME GIFT", 44);
  art::CoinHeap(panel, {0, 80}, 44);
  popup->Desc = Label(panel, "Desc", {0, -20}, {660, 100}, "A bag of coins to start your journey!", 34);
  // This panel gets no close button, so claiming is the only press bound on it.
  popup->ClaimBtn =
      BoundButton(panel, N::kClaim, {0, -140}, {320, 90}, "CLAIM", kButton, popup, "claimBtnClick");
  return popup;
}

game::SharePage* BuildSharePage(GameObject* canvasRoot) {
  const Vector2 size{760, 460};
  GameObject* panel = nullptr;
  auto* popup = Root<game::SharePage>(canvasRoot, N::kShare, &panel, size);
  popup->PopUp = panel;
  Label(panel, "Title", {0, 170}, {600, 70}, "SHARE", 44);
  popup->Desc =
      Label(panel, "Desc", {0, 40}, {660, 120}, "Share the game with your friends and earn coins!", 34);
  BoundButton(panel, N::kShareBtn, {0, -140}, {320, 90}, "SHARE", kButton, popup, "ShareClick");
  popup->CloseBtn = CloseButton(panel, size, popup);
  return popup;
}

game::RatePage* BuildRatePage(GameObject* canvasRoot) {
  const Vector2 size{800, 500};
  GameObject* panel = nullptr;
  auto* popup = Root<game::RatePage>(canvasRoot, N::kRate, &panel, size);
  popup->PopUp = panel;
  Label(panel, "Title", {0, 190}, {600, 70}, "RATE US", 44);
  popup->Desc = Label(panel, "Desc", {0, 110}, {700, 80}, "Enjoying the ride? Tell us how many stars!", 32);
  for (int i = 1; i <= N::kStars; ++i) {
    const std::string n = std::to_string(i);
    // Star 3 sits at the centre and the others 120 units apart, so x runs from -240 to 240 with
    // gaps of 20. The 3 is the middle of five, so another kStars needs another middle. The
    // argument passed to StarClick counts from 1.
    GameObject* star = BoundButton(panel, "Star" + n, {(i - 3) * 120.0f, 0}, {100, 100}, "", kStarOff, popup,
                                   "StarClick", i);
    // The lit image is a child covering the whole grey star, so switching it on or off changes the
    // look without recolouring the button. Star i's image is at FillStars[i - 1].
    GameObject* lit = UiRect(star, "FillStar" + n, {0, 0}, {100, 100});
    Fill(lit, kStarOn);
    lit->SetActive(false);
    popup->FillStars.push_back(lit);
  }
  popup->RateBtn = BoundButton(panel, N::kRateBtn, {0, -160}, {320, 90}, "RATE", kButton, popup, "RateClick");
  popup->ThankYouBtn =
      BoundButton(panel, N::kThankYou, {0, -160}, {320, 90}, "THANK YOU", kButton, popup, "ThankYouClick");
  // RATE and THANK YOU occupy the same spot, so both start hidden and no more than one should be
  // on at a time.
  popup->RateBtn->SetActive(false);
  popup->ThankYouBtn->SetActive(false);
  // No close-button pop-in on this popup: its close button is there from the start.
  CloseButton(panel, size, popup);
  return popup;
}

game::RateBtnHandler* BuildRateButton(GameObject* parent, const std::string& name, Vector2 at) {
  GameObject* g = UiRect(parent, name, at, {220, 90});
  Fill(g, kButton);
  // No call is bound to this button here, unlike in BoundButton; the handler is added last, when
  // the image, button and caption are in place.
  g->AddComponent<Button>();
  Label(g, name + "Text", {0, 0}, {220, 90}, "RATE US", 30);
  return g->AddComponent<game::RateBtnHandler>();
}

}  // namespace content
