#include "content/menu/UpgradePageBuilder.h"

#include <string>

#include "content/Builders.h"
#include "content/TrainResource.h"
#include "content/art/Locomotives.h"
#include "content/art/MenuArt.h"
#include "content/art/MeshKit.h"
#include "content/menu/PageWidgets.h"
#include "levelplay/world/SceneHelpers.h"
#include "menus/pages/Upgradepage.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;
using L = UpgradePageLayout;
using pagekit::Label;
using pagekit::PageButton;
using pagekit::Panel;

namespace {

// A turntable under each train: a round deck with a short piece of track on it.
MeshPtr TurntableMesh() {
  static MeshPtr built;
  if (built) return built;
  art::MeshKit kit;
  kit.Cylinder({0, -0.15f, 0}, 8.5f, 0.3f, art::MeshKit::Axis::Y, {0.35f, 0.36f, 0.4f, 1}, 24);
  kit.Cylinder({0, -0.12f, 0}, 7.8f, 0.3f, art::MeshKit::Axis::Y, {0.5f, 0.48f, 0.45f, 1}, 24);
  for (int i = 0; i < 18; ++i) kit.Box({0, 0.06f, -7.2f + 0.85f * i}, {2.6f, 0.12f, 0.3f}, {0.32f, 0.27f, 0.22f, 1});
  for (float x : {-0.75f, 0.75f}) kit.Box({x, 0.2f, 0}, {0.1f, 0.16f, 15.2f}, {0.55f, 0.53f, 0.5f, 1});
  built = kit.Build();
  return built;
}

// The five trains with a viewpoint each, and the page's camera at the first viewpoint. Each locomotive
// turns slowly on its turntable, so the player sees it from every side as it will drive.
void BuildSet(game::Upgradepage* page) {
  GameObject* set = Child(nullptr, "Upgradeset", L::kSetOrigin);
  for (int i = 0; i < game::Upgradepage::kTrains; ++i) {
    const Vector3 at{i * L::kTrainSpacing, 0, 0};
    GameObject* table = art::ShowMesh(Child(set, "Turntable" + std::to_string(i + 1), at), TurntableMesh());
    table->AddComponent<game::rotation>()->y = L::kTurnPerFrame;
    art::ShowMesh(Child(table, "Train" + std::to_string(i + 1), {0, -TrainLayout::kRailY + 0.2f, 0}),
                  art::LocomotiveMesh(i + 1));
    GameObject* view = Child(set, "Campos" + std::to_string(i + 1), at + L::kViewOffset);
    view->transform()->LookAt(set->transform()->TransformPoint(at + Vector3{0, 1.5f, 0}));
    page->AllCampos.push_back(view);
  }
  GameObject* floor = Child(set, "Platform", {2 * L::kTrainSpacing, -0.1f, 0});
  BoxLook(floor, {5 * L::kTrainSpacing + 10, 0.2f, 20}, {0.45f, 0.45f, 0.5f, 1});
  set->SetActive(false);
  page->Upgradeset = set;

  GameObject* cam = Child(nullptr, "Upgradecam");
  cam->transform()->SetPositionAndRotation(page->AllCampos[0]->transform()->position(),
                                           page->AllCampos[0]->transform()->rotation());
  auto* camera = cam->AddComponent<Camera>();
  camera->SetDepth(1);
  camera->SetEnabled(false);
  page->Upgradecam = cam;
  page->_Upgradecam = camera;
}

}  // namespace

game::Upgradepage* BuildUpgradePage(GameObject* canvasRoot) {
  // The page covers the screen; its title and the corner widgets keep to the top, the train steppers to
  // the sides and the buy or select button to the bottom, the train seen between them.
  GameObject* root = Panel(canvasRoot, "Upgradepage", {0, 0}, {0, 0});
  RectTransform::Ensure(root)->SetAnchors({0, 0}, {1, 1});
  auto* page = root->AddComponent<game::Upgradepage>();
  for (int i = 0; i < game::Upgradepage::kTrains; ++i) {
    page->_AllTrainPrices.push_back(L::kPrices[i]);
    page->Shareunlocktrains.push_back(L::kShareUnlock[i]);
  }
  constexpr Vector2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f},
      kBottom{0.5f, 0};

  PinToEdge(Label(root, "Title", {0, 320}, {600, 60}, "SELECT TRAIN", 40)->gameObject(), kTop);
  GameObject* coins = Panel(root, "Coins", {520, 320}, {220, 56}, {0, 0, 0, 0.5f});
  PinToEdge(coins, kTopRight);
  page->_Storetext = Label(coins, "Storetext", {0, 0}, {220, 56}, "0");
  art::CoinBeside(page->_Storetext.get());
  PinToEdge(PageButton(root, "Back", {-560, 320}, {120, 60}, "BACK", page, "ShowMenu"), kTopLeft);
  PinToEdge(PageButton(root, "Previous", {-560, 0}, {100, 100}, "<", page, "Previousbuttonclicked"), kLeft);
  PinToEdge(PageButton(root, "Next", {560, 0}, {100, 100}, ">", page, "Nextbuttonclicked"), kRight);

  page->Selectbtn = PageButton(root, "Select", {0, -280}, {260, 80}, "SELECT", page, "GotoIngame");
  page->Buybtn = PageButton(root, "Buy", {0, -280}, {260, 80}, "BUY", page, "PurchaseTrain");
  page->_Pricetext = Label(page->Buybtn.get(), "Price", {0, 70}, {260, 50}, "");
  art::CoinBeside(page->_Pricetext.get());
  page->Sharebuttontounlock =
      PageButton(root, "Share", {0, -280}, {300, 80}, "SHARE TO UNLOCK", page, "ShareFunc");
  GameObject* hand = Panel(root, "Handanim", {120, -320}, {60, 60}, {1, 0.85f, 0.7f, 1});
  for (GameObject* g : {page->Selectbtn.get(), page->Buybtn.get(), page->Sharebuttontounlock.get(), hand})
    PinToEdge(g, kBottom);
  hand->SetActive(false);
  page->Handanim = hand;

  BuildSet(page);
  return page;
}

}  // namespace content
