#include "content/LevelHud.h"

#include "content/Builders.h"
#include "content/HudIcons.h"
#include "content/HudKit.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Trainmarker.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/world/SceneHelpers.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace content {
using namespace platform;
using L = LevelHudLayout;

namespace {

const HudKit kit{L::kPlane};

constexpr float kRow = 4.3f;      // the top row of buttons
constexpr float kButton = 0.9f;   // their size
const Color kMeter{0.1f, 0.85f, 0.25f, 1};

// A button of the HUD, kept at its share of the screen's width and sized with it.
GameObject* Button(GameObject* parent, const std::string& name, float x, float y) {
  GameObject* g = kit.Button(parent, name, x, y, kButton);
  KeepOnScreen(g, true);
  return g;
}
TextMesh* Text(GameObject* parent, const std::string& name, float x, float y, const std::string& text,
               float size, float panel_width, bool shown = true) {
  TextMesh* t = kit.Text(parent, name, x, y, text, size, panel_width);
  KeepOnScreen(t->gameObject(), true);
  t->gameObject()->SetActive(shown);
  return t;
}
void NotOn(Camera* cam, int layer) {
  if (cam) cam->SetCullingMask(cam->cullingMask() & ~(1 << layer));
}

}  // namespace

const HudKit& LevelHudKit() { return kit; }

void HudLayer(GameObject* go) {
  go->SetLayer(LayerMask::kUI);
  for (Transform* c : go->transform()->children()) HudLayer(c->gameObject());
}

LevelHud BuildLevelHud(GameObject* main_cam, Camera* main_camera, Camera* map_camera,
                       const std::vector<int>& level_targets) {
  LevelHud out;
  GameObject* hud = GameObject::Create("HUD");
  out.root = hud;
  Camera* cam = HudCamera(hud, L::kHudCamera);
  cam->SetCullingMask(1 << LayerMask::kUI);
  out.cam = cam;
  NotOn(main_camera, LayerMask::kUI);
  NotOn(main_camera, L::kMapLayer);
  NotOn(map_camera, LayerMask::kUI);

  HudKit::Slider throttle = kit.Lever(hud, "Verticalset", "Verticalbutton", L::kThrottleKnob, cam, false);
  HudKit::Slider track = kit.Lever(hud, "Horizontalset", "Horizontaltrack", L::kTrackKnob, cam, true);
  out.throttle = throttle.drag;
  out.track = track.drag;
  GameObject* vset = throttle.drag->gameObject();
  GameObject* hset = track.drag->gameObject();

  auto* ui = hud->AddComponent<game::UIcontrols>();
  out.ui = ui;
  ui->Cam = cam;
  ui->Verticalset = vset;
  ui->Horizontalset = hset;
  ui->Maincam = main_cam;
  ui->Maincameracomponent = main_camera;
  ui->Mapcamera = map_camera;
  ui->LevelTarget = level_targets;
  ui->Accelcollider = throttle.knob->GetComponent<Collider>();
  ui->Turncollider = track.knob->GetComponent<Collider>();

  GameObject* items = Child(hud, "HudItems");
  ui->Parentobj = items;
  // The top row: pause, view and horn on the left, the map on the right, the clock between them.
  ui->Pausebtn = Button(items, "Pause", -8.2f, kRow)->GetComponent<Collider>();
  ui->Camerabtn = Button(items, "Camview", -7.1f, kRow)->GetComponent<Collider>();
  ui->Hornbtn = Button(items, "Horn", -6.0f, kRow);
  ui->Mapbutton = Button(items, "Showmap", 8.2f, kRow);
  // The map page's own buttons come and go with it.
  ui->Mapclosebtn = Child(items, "Mapcontrols");
  Button(ui->Mapclosebtn.get(), "Closemap", 8.2f, kRow);
  Button(ui->Mapclosebtn.get(), "Zoomin", 7.1f, kRow);
  Button(ui->Mapclosebtn.get(), "Zoomout", 6.0f, kRow);
  ui->TimerText = Text(items, "Timer", 0.25f, 4.35f, "", 0.34f, 0);
  HudFlat(ui->TimerText->gameObject(), "Panel", {-0.25f, 0, 0.08f}, {2.4f, 0.8f, 0.02f}, kHudPanel);
  {
    GameObject* icon = Child(ui->TimerText->gameObject(), "Icon", {-0.95f, 0, -0.02f});
    icon->transform()->SetLocalScale({0.5f, 0.5f, 1});
    icon->AddComponent<SpriteRenderer>()->SetSprite(HudIcon("clock"));
  }

  // Driving: the brake beside the throttle, shown with it; the direction button above the brake with its
  // F or R picture and letter. On the widest screens the buttons grow with their share of the width, so
  // the brake's caption needs room above the bottom edge and the letter room above the brake.
  Button(vset, "Diskbrake", 5.9f, -3.95f);
  ui->Gearobj = Button(items, "Reverse", 5.9f, -2.4f);
  ui->Gearbutton = ui->Gearobj->GetComponent<Collider>();
  // The controller shows the direction's picture on the button's own picture.
  ui->_Gearspriterenderobj = ui->Gearobj->transform()->Find("Icon")->gameObject()->GetComponent<SpriteRenderer>();
  ui->Forwardspr = HudIcon("forward");
  ui->Reversespr = HudIcon("reverse");
  constexpr float kLetter = 0.27f;  // as large as the buttons' captions
  GameObject* letter = Child(ui->Gearobj.get(), "Traindirection", {0, -kButton / 2 - kLetter * 0.7f, -0.02f});
  ui->_Traindirection = letter->AddComponent<TextMesh>();
  ui->_Traindirection->SetText("F");
  ui->_Traindirection->SetAnchor(TextAnchor::MiddleCenter);
  ui->_Traindirection->SetCharacterSize(kLetter);

  // Messages on their panels, below the button row: the station's, then the driver's prompts.
  const float kMessages = 3.05f, kPrompts = 2.15f;
  ui->_GotoNextStationobj = Text(items, "GotoNextStation", 0, kMessages, "", 0.24f, 0, false);
  HudFlat(ui->_GotoNextStationobj->gameObject(), "Panel", {0, 0, 0.08f}, {8.6f, 1.1f, 0.02f}, kHudPanel);
  ui->_TargetReachedobj = Text(items, "TargetReached", 0, kMessages, "", 0.3f, 8.6f, false);
  ui->_MissionSkipped = Text(items, "MissionSkipped", 0, kMessages, "STATION MISSED", 0.3f, 8.6f, false);
  ui->Attachenginetextobj =
      Text(items, "Attachenginetext", 0, kPrompts, "BACK THE ENGINE ONTO THE COACHES", 0.3f, 7.4f, false)
          ->gameObject();
  ui->_passengerstext =
      Text(items, "Passengerstext", 0, kPrompts, "PASSENGERS ARE BOARDING", 0.3f, 7.4f, false)->gameObject();
  // "DECIDE YOUR WAY" belongs to the track slider and goes after a while.
  ui->Decideyourwaytext = Text(hset, "Decideyourway", 0, 1.35f, "DECIDE YOUR WAY", 0.34f, 4.8f, false)->gameObject();
  ui->Decideyourwaytext->AddComponent<game::Disableit>()->Timetodisable = 5;

  // The stop meter: the share of the stop served, its bar filled by the station step.
  ui->_Fillamount = Text(items, "Fillamount", -7.2f, 3.25f, "0", 0.28f, 0, false);
  GameObject* meter = ui->_Fillamount->gameObject();
  HudFlat(meter, "Panel", {0, -0.22f, 0.08f}, {2.4f, 1.0f, 0.02f}, kHudPanel);
  HudFlat(meter, "Groove", {0, -0.45f, 0.04f}, {2.0f, 0.2f, 0.02f}, {0.25f, 0.27f, 0.3f, 1});
  // The fill is shown by scaling its holder, over the bar's own size.
  GameObject* fill = Child(meter, "Fillbar", {0, -0.45f, 0});
  HudFlat(fill, "Bar", {}, {2.0f, 0.2f, 0.02f}, kMeter);
  ui->Fillbar = fill->transform();

  auto indicator = [&](const char* name, float y, const Color& c) {
    GameObject* g = Child(items, name);
    g->transform()->SetPosition(kit.At(-8.4f, y));
    HudFlat(g, "Lamp", {}, {0.5f, 0.5f, 0.05f}, c);
    KeepOnScreen(g, true);
    g->SetActive(false);
    return g;
  };
  ui->Stationreachindication = indicator("Stationreachindication", 1.6f, {1, 0.75f, 0.1f, 1});
  ui->Stationreachindication->AddComponent<game::Disableit>()->Timetodisable = 3;
  ui->Trainjunctionindication = indicator("Trainjunctionindication", 0.9f, {1, 0.35f, 0.1f, 1});
  ui->Trackjunctionindication = indicator("Trackjunctionindication", 0.2f, {0.3f, 0.8f, 1, 1});

  kit.BuildLevelPages(ui, items, L::kResumeButtonScreen);

  // The sliders stand nearer the middle on a narrow screen, before they record their rest places.
  auto* fit = HudScreenFit(hud, cam);
  for (GameObject* g : {throttle.knob, throttle.slot})
    fit->UIObjects.push_back({g, game::TransformProperty::POSITION, game::Direction::X, L::kThrottleFit});
  for (GameObject* g : {track.knob, track.slot})
    fit->UIObjects.push_back({g, game::TransformProperty::POSITION, game::Direction::X, L::kTrackFit});
  HudLayer(hud);

  // Where the train is, on the map page.
  GameObject* marker = GameObject::Create("Trainmarker");
  marker->SetLayer(L::kMapLayer);
  marker->transform()->SetPosition({0, L::kMarkerY, 0});
  marker->AddComponent<game::Trainmarker>();
  GameObject* ring = HudFlat(marker, "Ring", {}, {420, 2, 420}, {1, 1, 1, 1});
  ring->SetLayer(L::kMapLayer);
  GameObject* body = HudFlat(marker, "Body", {0, 2, 0}, {280, 2, 280}, {0.1f, 0.55f, 1, 1});
  body->SetLayer(L::kMapLayer);
  GameObject* nose = HudFlat(marker, "Nose", {0, 3, 250}, {140, 2, 180}, {0.1f, 0.55f, 1, 1});
  nose->SetLayer(L::kMapLayer);
  return out;
}

}  // namespace content
