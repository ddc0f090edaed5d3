#include "content/menu/StationMapBuilder.h"

#include <memory>
#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "content/Builders.h"
#include "content/art/Locomotives.h"
#include "content/art/MenuArt.h"
#include "content/art/MeshKit.h"
#include "content/art/StateMap.h"
#include "content/world/WorldMap.h"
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
  std::vector<Vector3> points(std::begin(L::kStatePoints), std::end(L::kStatePoints));
  std::vector<std::string> names;
  for (const auto& st : world::TheWorld().states) names.push_back(st.name);
  art::ShowStateMap(ground, {24, 28}, points, names);
  for (int s = 0; s < game::Levelselction::kStates; ++s) {
    GameObject* start = Child(map, "Source" + std::to_string(s), L::kStatePoints[s]);
    art::ShowMesh(start, art::MapPin(kStartColor));
    start->SetActive(false);
    page->Soucestates.push_back(start);
    GameObject* dest = Child(map, "Destination" + std::to_string(s), L::kStatePoints[s]);
    art::ShowMesh(dest, art::MapPin(kDestinationColor));
    dest->SetActive(false);
    page->DestinationStates.push_back(dest);
  }
  GameObject* train = Child(map, "Maptrain", L::kStatePoints[0]);
  GameObject* model = art::ShowMesh(Child(train, "Model", {0, 0.3f, 0}), art::LocomotiveMesh(1));
  model->transform()->SetLocalScale(Vector3::One() * 0.12f);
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

// Keeps a widget at `offset` from a point of its parent given in the parent's normalised rect, so it
// stays beside the map at any screen shape.
void Pin(GameObject* g, Vector2 anchor, Vector2 offset) {
  RectTransform* r = RectTransform::Ensure(g);
  r->SetAnchors(anchor, anchor);
  r->SetAnchoredPosition(offset);
}

constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0};

// The drop-down sits just above the map; the list unfolds from under it over the map.
void BuildList(game::Levelselction* page, GameObject* panel) {
  constexpr float kDropY = 32, kDropHeight = 48;
  page->Dropdownbuttondown =
      PageButton(panel, "Dropdownbuttondown", {0, 0}, {320, kDropHeight}, "SELECT STATE", page, "ShowList");
  Pin(page->Dropdownbuttondown.get(), kTop, {0, kDropY});
  page->Dropdownupbutton =
      PageButton(panel, "Dropdownupbutton", {0, 0}, {320, kDropHeight}, "CLOSE", page, "HideList");
  Pin(page->Dropdownupbutton.get(), kTop, {0, kDropY});
  page->Dropdownupbutton->SetActive(false);

  GameObject* list = Panel(panel, "Statelist", {0, 0}, {320, 480}, kListColor);
  RectTransform::Ensure(list)->SetPivot({0.5f, 1});
  Pin(list, kTop, {0, kDropY - kDropHeight * 0.5f});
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

  // The first hint points at the drop-down, the second at the list's first states.
  GameObject* hand1 = Panel(panel, "Showhand1", {0, 0}, {44, 44}, kHandColor);
  Pin(hand1, kTop, {190, kDropY});
  GameObject* hand2 = Panel(panel, "Showhand2", {0, 0}, {44, 44}, kHandColor);
  Pin(hand2, kTop, {190, kDropY - 80});
  hand2->SetActive(false);
  page->Showhand1 = hand1;
  page->Showhand2 = hand2;
}

// Under the map: the two steppers with the pair's state names, and Play or Buy.
void BuildPairPanel(game::Levelselction* page, GameObject* panel) {
  GameObject* pair = Panel(panel, "Pairpanel", {0, 0}, {560, 100}, {0, 0, 0, 0.6f});
  Pin(pair, kBottom, {0, -58});
  PageButton(pair, "StartPrev", {-250, 23}, {50, 46}, "<", page, "StartpointPrevAction");
  page->Startpointtext = Label(pair, "Startpointtext", {-130, 23}, {190, 46}, "", 22);
  PageButton(pair, "StartNext", {-10, 23}, {50, 46}, ">", page, "StartpointNextAction");
  PageButton(pair, "DestinationPrev", {-250, -27}, {50, 46}, "<", page, "DestinationpointPrevAction");
  page->Endpointext = Label(pair, "Endpointext", {-130, -27}, {190, 46}, "", 22);
  PageButton(pair, "DestinationNext", {-10, -27}, {50, 46}, ">", page, "DestinationpointNextAction");
  page->Playbtn = PageButton(pair, "Mapplay", {170, -8}, {160, 64}, "PLAY", page, "Showupgrade");
  page->Buybtn = PageButton(pair, "Mapbuy", {170, -8}, {160, 64}, "BUY", page, "PurchaseLevel");
  page->Pricetext = Label(page->Buybtn.get(), "Pricetext", {0, 44}, {160, 24}, "", 20);
  art::CoinBeside(page->Pricetext.get());
  page->Playbtn->SetActive(false);
}

void DisableButtonOf(const Ref<GameObject>& g) {
  if (!g) return;
  if (auto* b = g->GetComponent<Button>()) b->SetEnabled(false);
}

}  // namespace

void BuildStationMap(game::Levelselction* page, GameObject* pageRoot) {
  // The map's own rect on the page: the widgets stand around it, the map camera draws into it.
  GameObject* panel = Panel(pageRoot, "Stationmap", {0, 0}, {0, 0});
  RectTransform* r = RectTransform::Ensure(panel);
  r->SetAnchors({L::kViewport.x, L::kViewport.y},
                {L::kViewport.x + L::kViewport.width, L::kViewport.y + L::kViewport.height});
  r->SetAnchoredPosition({0, 0});
  // The list comes last so that, unfolded, it lies over everything else of the map's half.
  BuildPairPanel(page, panel);
  BuildList(page, panel);
  BuildWorldMap(page);
  const bool hinted = common::KeyValue::GetString(common::ProfileKeys::Leveltutorialcheck) == common::kTrue;
  page->Showhand1->SetActive(!hinted);
  if (!hinted) {
    DisableButtonOf(page->Playbtn);
    DisableButtonOf(page->Backbutton);
  }
}

}  // namespace content
