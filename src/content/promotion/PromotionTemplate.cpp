/*
 * Builds the promotion canvas in code: a dimming mask and three panels (game list, quit question,
 * pop-ad pictures) with the controllers that drive them. BuildPromotionPanels first adds the
 * root's components, then the panels whose buttons call them by method name, and last hands the
 * same three panel objects to the catalogue, the quit dialog and the mask. The open functions
 * reach a built tree through MoreGames::Instance() and do nothing when there is none.
 */
#include "content/promotion/PromotionTemplate.h"

#include <string>

#include "content/Builders.h"
#include "content/promotion/MoreGamesCatalogue.h"
#include "content/promotion/PromotionUi.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "publishersdk/dialogs/QuitGameNormal.h"
#include "publishersdk/promotion/MoreGames.h"
#include "publishersdk/promotion/PanelMask.h"
#include "publishersdk/promotion/ScrollViewController.h"
#include "publishersdk/promotion/UISdkInterstitial.h"
#include "publishersdk/promotion/UISdkMoreGame.h"

namespace content {
using namespace platform;
using namespace content::promo;

namespace {

const Color kPanelColor{0.12f, 0.14f, 0.2f, 0.97f};
const Color kEntryColor{0.2f, 0.23f, 0.32f, 1};
// Step between neighbouring pages in both carousels. With pages 880 wide it leaves a gap of 12, so
// a row at rest shows exactly one page in its 880-wide viewport.
constexpr float kPage = UISdkInterstitial::kPageOffset;

// A row of three pages under a clipping viewport; page i stands at x (i - 1) * 892, so the row at 892
// shows page 0, at 0 page 1 and at -892 page 2.
Transform* PageRow(GameObject* panel, Vector2 at, Vector2 page_size, RawImage* pages[3]) {
  GameObject* viewport = UiRect(panel, "Viewport", at, page_size);
  viewport->AddComponent<RectMask2D>();
  GameObject* row = UiRect(viewport, "Content", {kPage, 0}, page_size);
  for (int i = 0; i < 3; ++i)
    pages[i] = Picture(row, "Page" + std::to_string(i), {(i - 1) * kPage, 0}, page_size);
  // The row is what slides, so it is returned rather than the viewport, which has to stay put to
  // clip it.
  return row->transform();
}

// Writes through pointers to the caller's own fields, so one helper serves both carousels. Dot1,
// Dot2 and Dot3 land at x -40, 0 and 40, counted from 1 while the pages count from 0.
void Dots(GameObject* panel, float y, Ref<Image>* dots[3]) {
  for (int i = 0; i < 3; ++i)
    *dots[i] = Panel(panel, "Dot" + std::to_string(i + 1), {(i - 1) * 40.0f, y}, {20, 20}, Color::White());
}

UISdkMoreGame* MoreGamesPanel(GameObject* root) {
  GameObject* panel = Panel(root, "MoreGamePanel", {0, 0}, {1000, 640}, kPanelColor)->gameObject();
  auto* list = panel->AddComponent<UISdkMoreGame>();
  Label(panel, "Heading", {0, 280}, {600, 60}, "MORE GAMES", 40)->SetColor(Color::White());
  // i / 2 is an integer division that gives the row: entry 3 lands at (240, 10) and entry 5 at
  // (240, -150).
  for (int i = 0; i < kMoreGamesListEntries; ++i) {
    // Two columns of three; the name's tail after "Item" is the entry index.
    Vector2 at{i % 2 == 0 ? -240.0f : 240.0f, 170.0f - (i / 2) * 160.0f};
    GameObject* entry = Panel(panel, "Item" + std::to_string(i), at, {460, 140}, kEntryColor)->gameObject();
    // The entry passes itself as the argument. The method is bound by a string, so the compiler
    // does not notice when it is renamed.
    BindButton(entry, list, "ClickIconURL", entry);
    Picture(entry, "Icon", {-160, 0}, {110, 110})->raycastTarget = false;
    Label(entry, "Title", {60, 35}, {320, 40}, "", 26)->SetColor(Color::White());
    Label(entry, "Des", {60, -25}, {320, 70}, "", 18)->SetColor({0.85f, 0.85f, 0.85f, 1});
    // Pushed in loop order, so the position in allIconObj equals the number in the entry's name.
    list->allIconObj.push_back(entry);
  }
  // The list's own close operation keeps the panel up; the button also puts it away.
  CaptionButton(panel, "Close", {450, 280}, {70, 70}, "X", list, "OnBtnCloseClick")
      ->onClick.AddListener([panel] { panel->SetActive(false); });
  return list;
}

UISdkInterstitial* QuitPanel(GameObject* root, QuitGameNormal* dialog) {
  GameObject* panel = Panel(root, "QuitGamePanel", {0, 0}, {1000, 660}, kPanelColor)->gameObject();
  auto* quit = panel->AddComponent<UISdkInterstitial>();
  RawImage* pages[3];
  quit->content = PageRow(panel, {0, 120}, {880, 300}, pages);
  for (RawImage* p : pages) {
    quit->pop_image.push_back(p);
    BindButton(p->gameObject(), quit, "OpenCurBannerUrl", p->gameObject());
  }
  Ref<Image>* dots[] = {&quit->dot1, &quit->dot2, &quit->dot3};
  Dots(panel, -50, dots);
  quit->pop_icon = Picture(panel, "Icon", {-380, -120}, {90, 90});
  quit->pop_name = Label(panel, "Name", {-80, -105}, {460, 40}, "", 28);
  quit->pop_name->SetColor(Color::White());
  quit->pop_pinglun = Label(panel, "Reviews", {-80, -145}, {460, 30}, "", 20);
  quit->pop_pinglun->SetColor({0.95f, 0.8f, 0.3f, 1});
  CaptionButton(panel, "Download", {350, -120}, {200, 70}, "GET", quit, "OpenBigURL");
  Label(panel, "Question", {0, -205}, {800, 40}, "Do you really want to quit?", 28)->SetColor(Color::White());
  CaptionButton(panel, "Yes", {-330, -275}, {180, 70}, "YES", quit, "QuitGame_BtnYes");
  CaptionButton(panel, "No", {-110, -275}, {180, 70}, "NO", quit, "QuitGame_BtnNo");
  // MORE shows the publisher's list of games in place of the quit panel.
  CaptionButton(panel, "MoreGames", {110, -275}, {180, 70}, "MORE", nullptr, "")->onClick.AddListener([panel] {
    panel->SetActive(false);
    ShowMoreGamesList();
  });
  // Goes to the quit dialog on the root, while the other bound buttons here call the interstitial
  // on this panel.
  CaptionButton(panel, "Rate", {330, -275}, {180, 70}, "RATE", dialog, "RateApp");
  CaptionButton(panel, "Close", {460, 290}, {70, 70}, "X", quit, "OnBtnCloseClick", panel);
  return quit;
}

ScrollViewController* PopAdPanel(GameObject* root, MoreGames* games,
                                 const std::vector<TexturePtr>& pictures) {
  GameObject* panel = Panel(root, "PopAdPanel", {0, 0}, {1000, 480}, kPanelColor)->gameObject();
  auto* scroller = panel->AddComponent<ScrollViewController>();
  RawImage* pages[3];
  scroller->content = PageRow(panel, {0, 20}, {880, 300}, pages);
  for (int i = 0; i < 3; ++i) {
    // With fewer than three pictures the remaining pages are given no texture but still get their
    // button. The index 0 to 2 tells the catalogue which page was tapped.
    if (static_cast<size_t>(i) < pictures.size()) pages[i]->SetTexture(pictures[static_cast<size_t>(i)]);
    BindButton(pages[i]->gameObject(), games, "ClickSpecialUrl", i);
  }
  Ref<Image>* dots[] = {&scroller->dot1, &scroller->dot2, &scroller->dot3};
  Dots(panel, -170, dots);
  CaptionButton(panel, "Close", {460, 200}, {70, 70}, "X", games, "ClosePopAd");
  return scroller;
}

}  // namespace

void ShowMoreGamesList() {
  MoreGames* games = MoreGames::Instance();
  if (games && games->moreGameObj) games->moreGameObj->SetActive(true);
}

void OpenMoreGames() {
  MoreGames* games = MoreGames::Instance();
  if (!games) return;
  // The scroller of the first three games until each was opened once, then the whole list.
  games->ShowLocalAd();
  // Whether the scroller came up is read from its panel's active flag after the call.
  if (!games->popAdObj || !games->popAdObj->activeSelf()) ShowMoreGamesList();
}

PromotionPanels BuildPromotionPanels(GameObject* root, std::shared_ptr<const TextAsset> catalogue) {
  PromotionPanels out;
  RectTransform::Ensure(root);
  // 80 lies between the start-up popups' canvas at 50 and the loading overlay's at 100.
  root->AddComponent<Canvas>()->SetSortingOrder(80);
  DesignScaler(root);
  root->AddComponent<GraphicRaycaster>();

  // The components come before the panels: QuitPanel binds RATE to the dialog, and PopAdPanel
  // binds its pages and close button to the catalogue and takes its pictures from big_sprite.
  out.games = root->AddComponent<MoreGames>();
  out.games->gameInfo = catalogue ? std::move(catalogue) : MoreGamesCatalogue();
  out.games->icon_sprite = MoreGamesIcons(kMoreGamesListEntries);
  out.games->big_sprite = MoreGamesPictures(kMoreGamesListEntries);
  out.quitDialog = root->AddComponent<QuitGameNormal>();
  out.mask = root->AddComponent<PanelMask>();

  // The mask first, so the panels draw over it.
  GameObject* mask = Fill(root, "Mask");
  mask->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  mask->SetActive(false);

  out.list = MoreGamesPanel(root);
  out.quitPanel = QuitPanel(root, out.quitDialog);
  out.scroller = PopAdPanel(root, out.games, out.games->big_sprite);

  out.games->moreGameObj = out.list->gameObject();
  out.games->quitGameObj = out.quitPanel->gameObject();
  out.games->popAdObj = out.scroller->gameObject();
  out.quitDialog->quitgameObj = out.quitPanel->gameObject();
  out.mask->popad = out.scroller->gameObject();
  out.mask->moreGame = out.list->gameObject();
  out.mask->quitGame = out.quitPanel->gameObject();
  out.mask->mask = mask;
  return out;
}

std::shared_ptr<Prefab> MakePromotionTemplate() {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = "MoreGamesTemplate";
  // Captures nothing and passes no catalogue, so each run builds a tree of its own with the
  // default one. The returned pointers are dropped; later access goes through the components.
  prefab->build = [](GameObject& root) { BuildPromotionPanels(&root); };
  return prefab;
}

}  // namespace content
