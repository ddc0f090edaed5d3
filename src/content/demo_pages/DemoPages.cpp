/*
 * Builds the demo pages as scenes made wholly in code: a menu, a level selection, a train page and
 * an in-game page with its popups. Each builder starts from the same canvas, puts the page's
 * component on it, fills that component's fields with the labels and buttons it works with, and
 * binds the buttons to its methods by name. Registration wraps the builders, so that the run-long
 * objects exist before a page is put together.
 */
#include "content/demo_pages/DemoPages.h"

#include "content/Builders.h"
#include "content/art/MenuArt.h"
#include "content/startup/StartupScene.h"

#include <string>

#include "adsservices/demo/DemoKit.h"
#include "adsservices/demo/InGameSample.h"
#include "adsservices/demo/LevelCompleteSample.h"
#include "adsservices/demo/LevelFailSample.h"
#include "adsservices/demo/LevelSelectionSample.h"
#include "adsservices/demo/MenuSample.h"
#include "adsservices/demo/PreLFPage.h"
#include "adsservices/demo/Session_N_PageNav_CountDisplay.h"
#include "adsservices/demo/UpgradeSample.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;
using L = DemoPagesLayout;

namespace {

constexpr Color kBackground{0.12f, 0.14f, 0.2f, 1};
constexpr Color kPanel{0.2f, 0.24f, 0.34f, 1};
constexpr Color kButton{0.95f, 0.75f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Vector2 kSmall{200, 64};  // popup buttons side by side

// Labels let clicks through: a caption covers its whole button and would otherwise stand between
// the pointer and the button's image.
Text* Label(GameObject* parent, const std::string& name, Vector2 at, const std::string& text = "",
            Vector2 size = {420, 50}) {
  auto* t = UiRect(parent, name, at, size)->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = 30;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetColor(kLight);
  t->raycastTarget = false;
  return t;
}

// A button with a caption whose click calls `method` of `target` (with `arg` when given).
Button* Btn(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption,
            Behaviour* target, const std::string& method, MethodArg arg = {}, Vector2 size = {280, 64}) {
  GameObject* g = UiRect(parent, name, at, size);
  g->AddComponent<Image>()->SetColor(kButton);
  auto* b = g->AddComponent<Button>();
  // The method is bound by its name as a string, so renaming it in the page's class means changing
  // the string here too; the C++ compiler won't notice a mismatch. Without a target the button is
  // shown but calls nothing.
  if (target) b->onClick.AddPersistentCall(target, method, std::move(arg));
  Text* t = Label(g, "Text", {0, 0}, caption, size);
  t->SetColor({0.1f, 0.1f, 0.1f, 1});
  return b;
}

// Returns the canvas, which serves both as the parent of the page's widgets and as the object that
// carries the page's component.
GameObject* SceneCanvas(const std::string& title) {
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor(kBackground);

  GameObject* canvas = GameObject::Create("Canvas");
  RectTransform::Ensure(canvas);
  canvas->AddComponent<Canvas>();
  DesignScaler(canvas);
  canvas->AddComponent<GraphicRaycaster>();
  // The header row keeps to the top of the screen.
  PinToEdge(Label(canvas, "Title", {0, 320}, title)->gameObject(), {0.5f, 1});
  GameObject* sessions = Label(canvas, "SessionCountText", {450, 320})->gameObject();
  sessions->AddComponent<game::Session_N_PageNav_CountDisplay>();
  PinToEdge(sessions, {1, 1});
  return canvas;
}

// The player's coins in the top-left corner, the coin icon inside the design screen.
Text* CoinsLabel(GameObject* canvas) {
  Text* t = Label(canvas, "CoinsTxt", {-450, 320}, "", {300, 50});
  art::CoinBeside(t);
  PinToEdge(t->gameObject(), {0, 1});
  return t;
}

// A popup of the in-game page: a full-screen root holding the animated panel.
GameObject* PopupRoot(GameObject* canvas, const std::string& name, GameObject*& panel) {
  // Zero size with anchors at opposite corners makes the root cover the canvas whatever the
  // screen's shape; its dark image dims the page behind the panel.
  GameObject* root = UiRect(canvas, name, {0, 0}, {0, 0});
  RectTransform::Ensure(root)->SetAnchors({0, 0}, {1, 1});
  root->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  // Handed back through the reference, as the caller needs both objects: the root for the popup's
  // component, the panel for its contents.
  panel = UiRect(root, "PopUp", {0, 0}, {700, 500});
  panel->AddComponent<Image>()->SetColor(kPanel);
  return root;
}

}  // namespace

void BuildMenuSample() {
  GameObject* canvas = SceneCanvas("MENU");
  auto* page = canvas->AddComponent<game::MenuSample>();
  page->CoinsTxt = CoinsLabel(canvas);
  // The video callback thanks the player through CoinsAddedPopUp.instance, the reward popup that the
  // first scene keeps alive; without it the coins are still added.
  struct Entry {
    const char* name;
    const char* caption;
    const char* method;
  };
  // The order here is the order on screen, filled row by row, so an entry put in the middle moves
  // all those after it.
  const Entry buttons[] = {
      {"PlayBtn", "Play", "PlayClick"},
      {"WatchVideoBtn", "Watch video", "WatchVideo"},
      {"LBBtn", "Leaderboard", "LBClick"},
      {"ACHBtn", "Achievements", "ACHClick"},
      {"MoreGamesBtn", "More games", "MoreGamesClick"},
      {"SubmitScoreBtn", "Submit score", "SubmitScore"},
      {"ShowAdBtn", "Show ad", "ShowAd"},
      {"ShowRewardVideoAdBtn", "Reward video", "ShowRewardVideoAd"},
      {"FBLoginBtn", "Login", "FBLoginClick"},
      {"FBShareBtn", "Share", "FBShareClick"},
      {"ValidateIntegrationBtn", "Validate", "ValidateIntegrationClick"},
      {"LoadInterstitialBtn", "Load interstitial", "LoadInterstitialClick"},
      {"ShowInterstitialBtn", "Show interstitial", "ShowInterstitialClick"},
      {"ShowRewardedVideoBtn", "Show rewarded", "ShowRewardedVideoClick"},
  };
  int i = 0;
  for (const Entry& e : buttons) {
    // Four to a row, with integer division giving the row. The last entry, i = 13, is in column 1
    // of row 3: x = -440 + 300 = -140, y = 200 - 270 = -70. Buttons of 280 x 64 leave gaps of 20
    // across and 26 down.
    float x = -440.0f + 300.0f * static_cast<float>(i % 4);
    float y = 200.0f - 90.0f * static_cast<float>(i / 4);
    Btn(canvas, e.name, {x, y}, e.caption, page, e.method);
    ++i;
  }
}

void BuildLevelSelectionSample() {
  GameObject* canvas = SceneCanvas("LEVEL SELECTION");
  auto* page = canvas->AddComponent<game::LevelSelectionSample>();
  page->CoinsTxt = CoinsLabel(canvas);
  for (int level = 1; level <= L::kLevels; ++level) {
    // Levels count from 1, the grid from 0: level 6 is cell 5, so column 1 of row 1, at (-140,
    // 80). There is room for sixteen; level 17 would come at y = -220, on the row of buttons
    // below.
    float x = -440.0f + 300.0f * static_cast<float>((level - 1) % 4);
    float y = 180.0f - 100.0f * static_cast<float>((level - 1) / 4);
    // All levels share one method, which gets the level's number as its argument.
    Btn(canvas, "Level" + std::to_string(level), {x, y}, "Level " + std::to_string(level), page, "LevelClick",
        level);
  }
  Btn(canvas, "WatchVideoBtn", {-300, -220}, "Watch video", page, "WatchVideo");
  // Caption and argument come from the same constant, so the button pays what it says.
  Btn(canvas, "AddCoinsBtn", {0, -220}, "+" + std::to_string(L::kAddCoins), page, "AddCoins", L::kAddCoins);
  Btn(canvas, "BackBtn", {300, -220}, "Back", page, "BackClick");
}

void BuildUpgradeSample() {
  GameObject* canvas = SceneCanvas("TRAINS");
  auto* page = canvas->AddComponent<game::UpgradeSample>();
  page->CoinsTxt = CoinsLabel(canvas);
  // A single row that doesn't wrap: trains 1 to 3 stand at x = -300, 0 and 300, and further ones
  // would go on to the right.
  for (int car = 1; car <= L::kCars; ++car)
    Btn(canvas, "Car" + std::to_string(car), {-300.0f + 300.0f * static_cast<float>(car - 1), 120},
        "Train " + std::to_string(car), page, "CarClick", car);
  Btn(canvas, "WatchVideoBtn", {-300, -220}, "Watch video", page, "WatchVideo");
  Btn(canvas, "AddCoinsBtn", {0, -220}, "+" + std::to_string(L::kAddCoins), page, "AddCoins", L::kAddCoins);
  Btn(canvas, "BackBtn", {300, -220}, "Back", page, "BackClick");
}

void BuildInGameSample() {
  GameObject* canvas = SceneCanvas("IN GAME");
  auto* page = canvas->AddComponent<game::InGameSample>();
  page->LvlNo = Label(canvas, "LvlNo", {0, 200});
  page->LCBtn = Btn(canvas, "LCBtn", {-200, 0}, "Complete", page, "LCClick");
  page->LFBtn = Btn(canvas, "LFBtn", {200, 0}, "Fail", page, "LFClick");

  // Each PopupRoot call below overwrites this pointer, so a popup has to store its panel and add
  // its widgets before the next one is made.
  GameObject* panel = nullptr;
  GameObject* lc_root = PopupRoot(canvas, "LevelCompleteSample", panel);
  auto* lc = lc_root->AddComponent<game::LevelCompleteSample>();
  lc->PopUp = panel;
  Label(panel, "Heading", {0, 180}, "LEVEL COMPLETE");
  lc->CoinsTxt = Label(panel, "CoinsTxt", {0, 90});
  art::CoinBeside(lc->CoinsTxt.get());
  Btn(panel, "DoubleRewardBtn", {0, 0}, "Double reward", lc, "WatchVideoDoubleReward");
  // Three small buttons, 200 wide and 220 apart, reach from -320 to 320 and fit the 700 wide
  // panel; at the default width of 280 they would overlap.
  Btn(panel, "RetryBtn", {-220, -150}, "Retry", lc, "RetryBtnClick", {}, kSmall);
  Btn(panel, "NextBtn", {0, -150}, "Next", lc, "NextBtnClick", {}, kSmall);
  Btn(panel, "CloseBtn", {220, -150}, "Menu", lc, "Close", {}, kSmall);

  GameObject* lf_root = PopupRoot(canvas, "LevelFailSample", panel);
  auto* lf = lf_root->AddComponent<game::LevelFailSample>();
  lf->PopUp = panel;
  Label(panel, "Heading", {0, 180}, "LEVEL FAILED");
  Btn(panel, "RetryBtn", {-150, -150}, "Retry", lf, "RetryBtnClick", {}, kSmall);
  Btn(panel, "CloseBtn", {150, -150}, "Menu", lf, "Close", {}, kSmall);

  GameObject* pre_root = PopupRoot(canvas, "PreLFPage", panel);
  auto* pre = pre_root->AddComponent<game::PreLFPage>();
  pre->PopUp = panel;
  pre->Desc = Label(panel, "Desc", {0, 150});
  // The page component keeps this button and the close button as whole objects, not as Button
  // components like those of the in-game page above.
  pre->WatchToContinueBtn =
      Btn(panel, "WatchToContinueBtn", {0, 0}, "Watch to continue", pre, "WatchVideoBtnClick")->gameObject();
  pre->CloseBtn = Btn(panel, "CloseBtn", {0, -150}, "Close", pre, "Close")->gameObject();
}

void RegisterDemoPages(Runtime& rt) {
  // The pages report to the manager and pay through it: whichever of them starts the run brings the
  // run-long objects up first.
  auto with_services = [](void (*build)()) {
    // Captures the builder's pointer by value, so the returned function stays valid after
    // registration ends. Nothing is built until it is called. The run-long objects are asked for
    // at every page build, not just the first, so that call has to cope with their being there
    // already.
    return [build] {
      EnsureRunLongObjects();
      build();
    };
  };
  // A page is registered under both a scene name and a build index; two pages must not share
  // either.
  rt.RegisterScene(game::demo::kMenuScene, L::kMenuBuildIndex, with_services(BuildMenuSample));
  rt.RegisterScene(game::demo::kLevelSelectionScene, L::kLevelSelectionBuildIndex,
                   with_services(BuildLevelSelectionSample));
  rt.RegisterScene(game::demo::kUpgradeScene, L::kUpgradeBuildIndex, with_services(BuildUpgradeSample));
  rt.RegisterScene(game::demo::kInGameScene, L::kInGameBuildIndex, with_services(BuildInGameSample));
}

}  // namespace content
