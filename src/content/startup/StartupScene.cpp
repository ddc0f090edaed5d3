#include "content/startup/StartupScene.h"

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "adsservices/bridge/WebViewController.h"
#include "adsservices/buttons/PlayServicesController.h"
#include "adsservices/buttons/SocialBtnsController.h"
#include "content/Builders.h"
#include "content/HudKit.h"
#include "content/art/Backdrop.h"
#include "content/art/Sky.h"
#include "content/popups/Popups.h"
#include "content/promotion/PromotionPages.h"
#include "content/social/SocialBtnsPanel.h"
#include "content/startup/OnlineServices.h"
#include "levelplay/world/SceneHelpers.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "publishersdk/sdk/KelmoSdk.h"

using namespace platform;

namespace content {

namespace {

constexpr int kPopupsSortingOrder = 50;
constexpr int kLoadingSortingOrder = 100;

GameObject* Kept(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<game::DontDestroyOnLoad>();
  return go;
}

// A screen-filling canvas on a kept root object, laid out for 1280 x 720.
GameObject* KeptCanvas(const std::string& name, int sorting_order) {
  GameObject* go = Kept(name);
  RectOf(go);
  go->AddComponent<Canvas>()->SetSortingOrder(sorting_order);
  DesignScaler(go);
  go->AddComponent<GraphicRaycaster>();
  return go;
}

void FillParent(GameObject* go) {
  RectTransform* r = RectOf(go);
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
}

// The overlay shown while the menu scene is awaited: a dark screen with a caption. It swallows taps.
GameObject* BuildLoading(GameObject* canvas) {
  GameObject* loading = Child(canvas, StartupLayout::kLoading);
  FillParent(loading);
  loading->AddComponent<Image>()->SetColor({0.05f, 0.07f, 0.12f, 1});
  Text* caption = UiText(loading, "Loadingtext", {0, -240});
  caption->SetText("LOADING...");
  caption->fontSize = 40;
  caption->alignment = TextAnchor::MiddleCenter;
  caption->SetColor(Color::White());
  loading->SetActive(false);
  return loading;
}

}  // namespace


GameObject* StartupPopupsCanvas() { return GameObject::Find(StartupLayout::kPopupsCanvas); }

namespace {

game::AdManager* BuildRunLongObjects() {
  GameObject* popups = KeptCanvas(StartupLayout::kPopupsCanvas, kPopupsSortingOrder);
  // Every reward ends in the reward popup, the first start in the gift popup, the first menu load with
  // a promotion image in the promotion popup: they serve every scene from here. Each hides itself
  // once created.
  BuildCoinsAddedPopUp(popups);
  BuildWelcomeGiftPage(popups);
  BuildMenuAdPage(popups);
  // The rate or share offer after a listed level opens a second after the level-complete page, by then
  // in whatever scene that page led to.
  BuildSharePage(popups);
  BuildRatePage(popups);
  // The promotion tiles may arrive while any scene is up; the strip waits here for them.
  BuildLCMoreGames(popups);
  // The social reward panel waits closed until a scene asks the manager to show it.
  BuildSocialBtnsPanel(popups)->gameObject()->AddComponent<game::HideSelf>();

  GameObject* loading_canvas = KeptCanvas("LoadingCanvas", kLoadingSortingOrder);
  GameObject* loading = BuildLoading(loading_canvas);

  Kept("PlayServicesController")->AddComponent<game::PlayServicesController>();

  Kept(StartupLayout::kBridge)->AddComponent<game::WebViewController>();
  // The facade keeps itself (and destroys a second copy); it copies the promotion template at start.
  auto* sdk = GameObject::Create(StartupLayout::kSdk)->AddComponent<KelmoSdk>();
  sdk->moregameObj = Resources::Load<Prefab>("MoreGames");

  GameObject* manager = Kept(StartupLayout::kManager);
  manager->AddComponent<game::CallbacksController>();
  auto* ads = manager->AddComponent<game::AdManager>();
  ads->Loading = loading;
  ads->WelcomeGiftReward = 500;
  ads->RewardToWatchAnotherVideo = 250;
  ads->PlayRewardedVideo = [](std::function<void(bool)> done) { KelmoSdk::ShowRewardedVideo(std::move(done)); };
  // Last: the remote configuration's start reaches everything above.
  AddOnlineServices(manager);
  return ads;
}

}  // namespace

void BuildStartup() {
  // Behind the first pages, the country the game is played in.
  GameObject* cam = GameObject::Create("Splashcam");
  cam->transform()->SetPosition(art::BackdropLayout::kCameraAt);
  cam->transform()->SetEulerAngles(art::BackdropLayout::kCameraEuler);
  art::OutdoorSky(cam->AddComponent<Camera>());
  art::CountryBackdrop();
  BuildRunLongObjects();
}

void EnsureRunLongObjects() {
  if (game::AdManager::instance || GameObject::Find(StartupLayout::kManager)) return;
  // The scene being built is where the player asked to be: the manager does not open the menu.
  BuildRunLongObjects()->IsMenuLoaded = true;
}

}  // namespace content
