#include "content/menu/StationMapBuilder.h"

#include <memory>
#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "content/Builders.h"
#include "content/menu/PageWidgets.h"
#include "menus/pages/CheckToggle.h"
#include "menus/pages/Levelselction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;
using L = StationMapLayout;
using pagekit::Label;
using pagekit::PageButton;
using pagekit::Panel;

namespace {

const Color kStartColor{0.1f, 0.8f, 0.2f, 1};
const Color kDestinationColor{0.9f, 0.15f, 0.1f, 1};
const Color kListColor{0.1f, 0.1f, 0.15f, 0.9f};
const Color kHandColor{1, 0.85f, 0.7f, 1};

// The folded list's height scale: small but not zero, since a rect scaled to nothing would take every
// press along its pivot line.
constexpr Vector3 kFolded{1, 0.001f, 1};

// The list unfolds downwards from the drop-down button and folds back up.
std::shared_ptr<AnimatorController> ListController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddClip("Folded", 0.01f).Track("", TrackProperty::LocalScale).Key(0, kFolded);
  c->AddClip("Unfold", 0.2f).Track("", TrackProperty::LocalScale).Key(0, kFolded).Key(0.2f, {1, 1, 1});
  c->AddClip("Fold", 0.2f).Track("", TrackProperty::LocalScale).Key(0, {1, 1, 1}).Key(0.2f, kFolded);
  c->AddState("Up", "Folded");
  c->AddState("Listdown", "Unfold");
  c->AddState("Listup", "Fold");
  c->default_state = "Up";
  // Any-state transitions that may re-enter their own state, so a trigger never lingers unconsumed.
  auto& down = c->AddTransition("", "Listdown").OnTrigger("Listdown");
  down.can_transition_to_self = true;
  auto& up = c->AddTransition("", "Listup").OnTrigger("Listup");
  up.can_transition_to_self = true;
  return c;
}

// Uses the page's map and map camera when the scene made them already.
void BuildWorldMap(game::Levelselction* page) {
  GameObject* map = page->Mapobj ? page->Mapobj.get() : Child(nullptr, "Mapobj", L::kMapOrigin);
  GameObject* ground = Child(map, "Ground", {0, -0.1f, 0});
  BoxLook(ground, {24, 0.2f, 28}, {0.85f, 0.8f, 0.6f, 1});
  for (int s = 0; s < game::Levelselction::kStates; ++s) {
    GameObject* start = Child(map, "Source" + std::to_string(s), L::kStatePoints[s]);
    BoxLook(start, {1, 1, 1}, kStartColor);
    start->SetActive(false);
    page->Soucestates.push_back(start);
    GameObject* dest = Child(map, "Destination" + std::to_string(s), L::kStatePoints[s]);
    BoxLook(dest, {1, 1.4f, 1}, kDestinationColor);
    dest->SetActive(false);
    page->DestinationStates.push_back(dest);
  }
  GameObject* train = Child(map, "Maptrain", L::kStatePoints[0]);
  BoxLook(train, {0.6f, 0.6f, 1.2f}, {0.2f, 0.2f, 0.9f, 1});
  auto* trail = train->AddComponent<TrailRenderer>();
  trail->SetTime(0);
  trail->startWidth = 0.4f;
  trail->endWidth = 0.4f;
  trail->SetColor({0.2f, 0.2f, 0.9f, 1});
  page->Trainobj = train;
  page->_Trailrenderobj = trail;
  map->SetActive(false);
  page->Mapobj = map;

  Camera* camera = page->Maincam ? page->Maincam.get() : Child(nullptr, "Mapcamera")->AddComponent<Camera>();
  camera->transform()->SetPosition(map->transform()->position() + Vector3{0, L::kCameraHeight, 0});
  camera->transform()->SetEulerAngles({90, 0, 0});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(L::kCameraSize);
  camera->SetRect(L::kViewport);
  camera->SetDepth(2);
  camera->SetEnabled(false);
  page->Maincam = camera;
}

void BuildList(game::Levelselction* page, GameObject* panel) {
  page->Dropdownbuttondown =
      PageButton(panel, "Dropdownbuttondown", {0, 200}, {320, 60}, "SELECT STATE", page, "ShowList");
  page->Dropdownupbutton =
      PageButton(panel, "Dropdownupbutton", {0, 200}, {320, 60}, "CLOSE", page, "HideList");
  page->Dropdownupbutton->SetActive(false);

  GameObject* list = Panel(panel, "Statelist", {0, 0}, {320, 480}, kListColor);
  RectTransform::Ensure(list)->SetPivot({0.5f, 1});
  RectTransform::Ensure(list)->SetAnchoredPosition({0, 170});
  list->transform()->SetLocalScale(kFolded);
  auto* anim = list->AddComponent<Animator>();
  anim->SetController(ListController());
  page->_Listanim = anim;
  for (int s = 0; s < game::Levelselction::kStates; ++s) {
    GameObject* b = PageButton(list, "State" + std::to_string(s), {0, 216.0f - s * 48.0f}, {300, 42}, "",
                               page, "CheckStartpointIndex", MethodArg(s));
    auto* toggle = b->AddComponent<game::CheckToggle>();
    GameObject* tick = Panel(b, "Tick", {-130, 0}, {30, 30}, {1, 1, 1, 1});
    tick->SetActive(false);
    toggle->Toggleobj = tick;
    toggle->Statename = Label(b, "Statename", {20, 0}, {240, 42}, "", 22);
    page->AllStatesbtns.push_back(b);
  }

  GameObject* hand1 = Panel(panel, "Showhand1", {190, 200}, {50, 50}, kHandColor);
  GameObject* hand2 = Panel(panel, "Showhand2", {190, 120}, {50, 50}, kHandColor);
  hand2->SetActive(false);
  page->Showhand1 = hand1;
  page->Showhand2 = hand2;
}

void BuildPairPanel(game::Levelselction* page, GameObject* panel) {
  GameObject* pair = Panel(panel, "Pairpanel", {320, -300}, {560, 110}, {0, 0, 0, 0.6f});
  PageButton(pair, "StartPrev", {-250, 25}, {50, 50}, "<", page, "StartpointPrevAction");
  page->Startpointtext = Label(pair, "Startpointtext", {-130, 25}, {190, 50}, "", 22);
  PageButton(pair, "StartNext", {-10, 25}, {50, 50}, ">", page, "StartpointNextAction");
  PageButton(pair, "DestinationPrev", {-250, -30}, {50, 50}, "<", page, "DestinationpointPrevAction");
  page->Endpointext = Label(pair, "Endpointext", {-130, -30}, {190, 50}, "", 22);
  PageButton(pair, "DestinationNext", {-10, -30}, {50, 50}, ">", page, "DestinationpointNextAction");
  page->Playbtn = PageButton(pair, "Mapplay", {170, 0}, {160, 70}, "PLAY", page, "Showupgrade");
  page->Buybtn = PageButton(pair, "Mapbuy", {170, 0}, {160, 70}, "BUY", page, "PurchaseLevel");
  page->Pricetext = Label(page->Buybtn.get(), "Pricetext", {0, 50}, {160, 30}, "", 20);
  page->Playbtn->SetActive(false);
}

void DisableButtonOf(const Ref<GameObject>& g) {
  if (!g) return;
  if (auto* b = g->GetComponent<Button>()) b->SetEnabled(false);
}

}  // namespace

void BuildStationMap(game::Levelselction* page, GameObject* pageRoot) {
  GameObject* panel = Panel(pageRoot, "Stationmap", {0, 0}, {1280, 720});
  BuildList(page, panel);
  BuildPairPanel(page, panel);
  BuildWorldMap(page);
  const bool hinted = common::KeyValue::GetString(common::ProfileKeys::Leveltutorialcheck) == common::kTrue;
  page->Showhand1->SetActive(!hinted);
  if (!hinted) {
    DisableButtonOf(page->Playbtn);
    DisableButtonOf(page->Backbutton);
  }
}

}  // namespace content
