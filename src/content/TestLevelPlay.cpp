#include "content/TestLevelPlay.h"

#include <memory>

#include "content/Builders.h"
#include "content/TestLevel.h"
#include "levelplay/cameras/Camfollow.h"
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

namespace content {
using namespace platform;
using P = TestLevelPlayLayout;

namespace {

GameObject* Volume(const std::string& name, const std::string& tag, const Vector3& at, float yaw = 0,
                   GameObject* parent = nullptr) {
  GameObject* g = parent ? Child(parent, name) : GameObject::Create(name);
  g->SetTag(tag);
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
    band->SetLayer(P::kMapLayer);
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
    mark->SetLayer(P::kMapLayer);
    mark->transform()->SetPosition(at);
    BoxLook(mark, {120, 2, 120}, {0.85f, 0.2f, 0.15f, 1});
    GameObject* label = GameObject::Create(std::string("MapLabel_") + name);
    label->SetLayer(P::kMapLayer);
    label->transform()->SetPosition(at + Vector3{-70, 2, 0});
    label->transform()->SetEulerAngles({90, 90, 0});
    auto* t = label->AddComponent<TextMesh>();
    t->SetText(name);
    t->SetAnchor(TextAnchor::UpperCenter);
    t->SetCharacterSize(75);
  }
}

}  // namespace

void AddTestLevelPlay() {
  GameObject* hud = GameObject::Find("HUD");
  GameObject* route_obj = GameObject::Find("AllstationsContainer");
  if (!hud || !route_obj) return;
  auto* ui = hud->GetComponent<game::UIcontrols>();
  auto* route = route_obj->GetComponent<game::AllstationsContainer>();
  if (!ui || !route) return;
  ui->LevelTarget.assign(90, P::kNoCounterTarget);
  ui->LevelTarget[P::kCounterLevel - 1] = P::kCounterPasses;
  Track(route);
  // The map looks down on the level from high above; the rig hands it to the HUD.
  MapTrack();
  if (Camera* map = ui->Mapcamera.get()) {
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
