#include "content/TestLevelPlay.h"

#include <memory>

#include "content/Builders.h"
#include "content/HudKit.h"
#include "content/TestLevel.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/world/RemoveObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefab.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;
using P = TestLevelPlayLayout;

namespace {

GameObject* Volume(const std::string& name, const std::string& tag, const Vector3& at, float yaw = 0,
                   GameObject* parent = nullptr) {
  GameObject* g = parent ? Child(parent, name) : GameObject::Create(name);
  g->set_tag(tag);
  g->transform()->SetPosition(at);
  g->transform()->SetEulerAngles({0, yaw, 0});
  auto* box = g->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({12, 6, 2});
  return g;
}
GameObject* OnLine(const std::string& name, const std::string& tag, float z, float yaw = 0,
                   GameObject* parent = nullptr) {
  return Volume(name, tag, {0, 1.5f, z}, yaw, parent);
}

// HUD objects are placed relative to the HUD camera's axis, in its plane at z = 0.
const HudKit kHud{TestLevelLayout::kHudPlane};

Vector3 Hud(float x, float y) { return kHud.At(x, y); }
GameObject* Button(GameObject* parent, const std::string& name, float x, float y) {
  return kHud.Button(parent, name, x, y);
}
// A button of the top row, kept at its share of the screen's width and sized with it.
GameObject* RowButton(GameObject* parent, const std::string& name, float x) {
  GameObject* g = Button(parent, name, x, 3);
  KeepOnScreen(g, true);
  return g;
}
TextMesh* Text3d(GameObject* parent, const std::string& name, float x, float y,
                 const std::string& text = "") {
  return kHud.Text(parent, name, x, y, text);
}

// A main station off the level data's list: the stop point's parent carries the station component and
// the station's standing train.
GameObject* MainStop(game::AllstationsContainer* route, const std::string& name, float z) {
  GameObject* st = GameObject::Create("Finish_" + name);
  st->transform()->SetPosition({0, 0, z});
  auto* cs = st->AddComponent<game::CheckStation>();
  GameObject* stop = Volume("Finish_" + name, "FinishStation", {0, 1.5f, z}, 0, st);
  stop->GetComponent<BoxCollider>()->SetSize({8, 6, 30});
  cs->Colliderobj = stop;
  cs->TrainObj = Child(st, name + "Train", {-8, 0, 0});
  BoxLook(cs->TrainObj.get(), {3, 4, 30}, {0.6f, 0.2f, 0.2f, 1});
  cs->Finderobj = Child(st, "Target", {0, 6, 0});
  cs->Finderobj->SetActive(false);
  route->_AllstationFinishpoints.push_back(st);
  return st;
}

void Track(game::AllstationsContainer* route) {
  OnLine("Hills", "ThemePiece", P::kHillsZ);
  OnLine("Lakes", "ThemePiece", P::kLakesZ);
  OnLine("Desert", "ThemePiece", P::kDesertZ);
  OnLine("SavepointTrain1", "Savepoint", P::kSavepointZ, 180);
  OnLine("SavepointJunction1", "Savepoint", P::kJunctionSavepointZ, 180);
  for (int i = 0; i < 2; ++i) {
    GameObject* piece = GameObject::Create("CounterPiece" + std::to_string(i + 1));
    piece->AddComponent<game::RemoveObject>();
    OnLine("Counter" + std::to_string(i + 1), "FinishTrigger", P::kCounterZ[i], 0, piece);
  }
  OnLine("StationReach", "StationReach", P::kStationReachZ, 180);
  MainStop(route, "GOA", P::kGoaZ);
  Volume("Cow", "Obstacle", P::kObstacle, 25);
}

// Each track piece drawn again as a band the map camera sees from above.
void MapTrack() {
  for (const char* name : {"MainLine", "MainLineOn", "Branch"}) {
    GameObject* rail = GameObject::Find(name);
    auto* track = rail ? rail->GetComponent<RailTrack>() : nullptr;
    if (!track) continue;
    GameObject* band = GameObject::Create(std::string("MapTrack_") + name);
    band->set_layer(P::kMapLayer);
    band->transform()->SetPosition({0, P::kMapBandY, 0});
    band->AddComponent<MeshFilter>()->SetMesh(
        MeshBuilder::Extrude({{-30, 0}, {30, 0}, {30, 1}, {-30, 1}}, track->points()));
    band->AddComponent<MeshRenderer>()->material().color = {0.25f, 0.2f, 0.15f, 1};
  }
  // A square and the name of each stop.
  for (const char* name : {"PUNJAB", "HARYANA", "GUJARAT", "GOA", "NAGPUR"}) {
    GameObject* stop = GameObject::Find(std::string("Finish_") + name);
    if (!stop) stop = GameObject::Find(std::string("StationMiddle_") + name);
    if (!stop) continue;
    const Vector3 at = stop->transform()->position() + Vector3{0, P::kMapBandY + 2, 0};
    GameObject* mark = GameObject::Create(std::string("MapStation_") + name);
    mark->set_layer(P::kMapLayer);
    mark->transform()->SetPosition(at);
    BoxLook(mark, {120, 2, 120}, {0.85f, 0.2f, 0.15f, 1});
    GameObject* label = GameObject::Create(std::string("MapLabel_") + name);
    label->set_layer(P::kMapLayer);
    label->transform()->SetPosition(at + Vector3{-70, 2, 0});
    label->transform()->SetEulerAngles({90, 90, 0});
    auto* t = label->AddComponent<TextMesh>();
    t->SetText(name);
    t->SetAnchor(TextAnchor::UpperCenter);
    t->SetCharacterSize(75);
  }
}

void Hud(game::UIcontrols* ui, GameObject* hud_root) {
  // The HUD's own objects hang under one parent that the controller sets back to its place at start.
  GameObject* hud = Child(hud_root, "HudItems");
  ui->Parentobj = hud;
  ui->LevelTarget.assign(90, P::kNoCounterTarget);
  ui->LevelTarget[P::kCounterLevel - 1] = P::kCounterPasses;

  ui->Camerabtn = RowButton(hud, "Camview", -4)->GetComponent<Collider>();
  ui->Pausebtn = RowButton(hud, "Pause", -3)->GetComponent<Collider>();
  ui->Hornbtn = RowButton(hud, "Horn", -2);
  ui->Mapbutton = RowButton(hud, "Showmap", -1);
  // The direction button replaces the plain gear object.
  if (GameObject* old = ui->Gearobj.get()) old->SetActive(false);
  ui->Gearobj = RowButton(hud, "Reverse", 0);
  ui->Gearobj->AddComponent<SpriteRenderer>();
  ui->Forwardspr = Sprite::Create(nullptr, Rect{0, 0, 1, 1});
  ui->Forwardspr->name = "Forward";
  ui->Reversespr = Sprite::Create(nullptr, Rect{0, 0, 1, 1});
  ui->Reversespr->name = "Reverse";
  RowButton(hud, "Diskbrake", 1);
  ui->Mapclosebtn = RowButton(hud, "Closemap", 2);
  RowButton(hud, "Zoomin", 3);
  RowButton(hud, "Zoomout", 4);

  ui->_Traindirection = Text3d(hud, "Direction", 0, 2.3f, "F");
  ui->TimerText = Text3d(hud, "Timer", 4, 4.4f);
  KeepOnScreen(ui->TimerText->gameObject());
  ui->Decideyourwaytext = Text3d(hud, "Decideyourway", 0, 1.6f, "DECIDE YOUR WAY")->gameObject();
  ui->Decideyourwaytext->SetActive(false);
  ui->_Fillamount = Text3d(hud, "Fillamount", -4, 2, "0");
  ui->_GotoNextStationobj = Text3d(hud, "GotoNextStation", 0, 0.5f);
  ui->_TargetReachedobj = Text3d(hud, "TargetReached", 0, 0.5f);
  ui->_MissionSkipped = Text3d(hud, "MissionSkipped", 0, 0.5f, "STATION MISSED");
  GameObject* bar = Child(hud, "Fillbar");
  bar->transform()->SetPosition(Hud(-4, 1.5f));
  bar->transform()->SetLocalScale({1, 0.2f, 1});
  BoxLook(bar, {1, 1, 0.1f}, {0.1f, 0.9f, 0.2f, 1});
  ui->Fillbar = bar->transform();
  auto indicator = [&](const char* name, float y) {
    GameObject* g = Child(hud, name);
    g->transform()->SetPosition(Hud(-6, y));
    BoxLook(g, {0.5f, 0.5f, 0.1f}, {1, 0.6f, 0, 1});
    KeepOnScreen(g);
    g->SetActive(false);
    return g;
  };
  ui->Stationreachindication = indicator("Stationreachindication", 1);
  ui->Trainjunctionindication = indicator("Trainjunctionindication", 0.3f);
  ui->Trackjunctionindication = indicator("Trackjunctionindication", -0.4f);

  kHud.BuildLevelPages(ui, hud, P::kResumeButtonScreen);
}

}  // namespace

void AddTestLevelPlay() {
  GameObject* hud = GameObject::Find("HUD");
  GameObject* route_obj = GameObject::Find("AllstationsContainer");
  if (!hud || !route_obj) return;
  auto* ui = hud->GetComponent<game::UIcontrols>();
  auto* route = route_obj->GetComponent<game::AllstationsContainer>();
  if (!ui || !route) return;
  Hud(ui, hud);
  Track(route);
  // The coupling prompt appears 2 s into the level.
  if (GameObject* prompt = ui->Attachenginetextobj.get()) prompt->SetActive(false);
  // The map looks down on the level from high above; the rig hands it to the HUD.
  MapTrack();
  if (Camera* main = ui->Maincameracomponent.get()) main->SetCullingMask(main->cullingMask() & ~(1 << P::kMapLayer));
  if (Camera* map = ui->Mapcamera.get()) {
    map->transform()->SetParent(nullptr);
    map->transform()->SetPosition(P::kMapCamera);
    map->transform()->SetEulerAngles({90, 90, 0});
    map->SetOrthographicSize(P::kMapSize);
    map->SetFarClipPlane(P::kMapCamera.y + 100);  // down to the ground
    if (GameObject* rig = GameObject::Find("CameraRig"))
      if (auto* follow = rig->GetComponent<game::Camfollow>()) follow->Mapcamera = map;
  }
}

void AddTestLevelPlayResources(Runtime& rt) {
  const struct {
    const char* name;
    Vector3 at;
  } pieces[] = {{"Hills", {60, 0, -60}}, {"Lakes", {-60, 0, 260}}};
  for (const auto& p : pieces) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name = p.name;
    prefab->position = p.at;
    prefab->build = [](GameObject& root) { BoxLook(&root, {20, 8, 40}, {0.3f, 0.6f, 0.3f, 1}); };
    rt.AddResource<Prefab>(std::string("ThemePieces/") + p.name, prefab);
  }
}

}  // namespace content
