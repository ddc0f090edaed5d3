#include "content/TestLevelPlay.h"

#include <memory>

#include "content/Builders.h"
#include "content/TestLevel.h"
#include "content/TrainResource.h"
#include "content/art/Coaches.h"
#include "content/art/Locomotives.h"
#include "content/art/MeshKit.h"
#include "content/art/Scenery.h"
#include "content/art/TrackArt.h"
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

// A train of the levels' models waiting on a siding of its own: a locomotive and two coaches with their
// doors shut, `parent`'s child `name` at `local` (rail level).
GameObject* StandingTrain(GameObject* parent, const std::string& name, const Vector3& local) {
  using C = art::CoachLayout;
  constexpr float kPitch = TrainLayout::kCoachLength + 1.0f;
  GameObject* train = Child(parent, name, local);
  art::ShowMesh(Child(train, "Locomotive", {0, -TrainLayout::kRailY, kPitch}),
                art::LocomotiveMesh(P::kStandingModel));
  for (int c = 0; c < 2; ++c) {
    GameObject* coach = Child(train, "Coach" + std::to_string(c + 1), {0, -TrainLayout::kRailY, -c * kPitch});
    art::ShowMesh(coach, art::CoachMesh());
    for (float side : {-1.0f, 1.0f})
      for (float dz : {C::kDoorZ, -C::kDoorZ}) {
        GameObject* leaf = Child(coach, "Door", {side * (C::kHalfWidth + 0.03f), 0, dz});
        if (side < 0) leaf->transform()->SetLocalEulerAngles({0, 180, 0});
        art::ShowMesh(leaf, art::CoachDoorMesh());
      }
  }
  return train;
}

// A main station off the level data's list: the stop point's parent carries the station component and
// the station's standing train, which waits on a siding beside the line (the siding stays when the
// served station's objects go).
GameObject* MainStop(game::AllstationsContainer* route, const std::string& name, float z) {
  GameObject* st = GameObject::Create("Finish_" + name);
  st->transform()->SetPosition({0, 0, z});
  auto* cs = st->AddComponent<game::CheckStation>();
  GameObject* stop = Volume("Finish_" + name, "FinishStation", {0, 1.5f, z}, 0, st);
  stop->GetComponent<BoxCollider>()->SetSize({8, 6, 30});
  cs->Colliderobj = stop;
  cs->TrainObj = StandingTrain(st, name + "Train", {P::kSidingX, 0, 0});
  GameObject* siding = GameObject::Create(name + "Siding");
  siding->transform()->SetPosition({P::kSidingX, 0, z});
  art::ShowTrack(siding, {{0, 0, -P::kSidingLength / 2}, {0, 0, P::kSidingLength / 2}});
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

namespace {

// The pieces' looks, each one shared mesh about the piece's origin, kept clear of the line (x = 0) and of
// the pass-by train's run at x = 45 and the computer-driven train's at x = -10.
MeshPtr HillsMesh() {
  static const MeshPtr mesh = [] {
    art::MeshKit kit;
    art::Hill(kit, {78, 0, -30}, 40, 32);
    art::Hill(kit, {48, 0, 12}, 28, 20);
    art::Hill(kit, {40, 0, -48}, 18, 12);
    const Vector3 trees[] = {{22, 0, 30}, {26, 0, 22}, {20, 0, -8}, {24, 0, -62}, {30, 0, 44}};
    for (int i = 0; i < 5; ++i) art::Tree(kit, trees[i], 8.0f + (i % 3), i % 2);
    return kit.Build();
  }();
  return mesh;
}

MeshPtr LakesMesh() {
  static const MeshPtr mesh = [] {
    art::MeshKit kit;
    // Overlapping ponds make one lake with a ragged shore.
    art::Pond(kit, {-20, 0.06f, 0}, 30);
    art::Pond(kit, {-44, 0.06f, 34}, 22);
    art::Pond(kit, {-8, 0.06f, -30}, 15);
    // A jetty out from the near shore, and trees round the water.
    const Color wood{0.45f, 0.3f, 0.18f, 1};
    kit.Box({8.5f, 0.35f, 6}, {9, 0.2f, 2}, wood);
    for (float z : {5.2f, 6.8f}) kit.Box({4.5f, 0.1f, z}, {0.25f, 0.8f, 0.25f}, wood);
    const Vector3 trees[] = {{14, 0, -16}, {16, 0, 22}, {-2, 0, 40}, {-30, 0, -36}, {-58, 0, 2}, {8, 0, -44}};
    for (int i = 0; i < 6; ++i) art::Tree(kit, trees[i], 9.0f + (i % 2) * 2, (i % 3) == 0 ? 1 : 2);
    return kit.Build();
  }();
  return mesh;
}

}  // namespace

void AddTestLevelPlayResources(Runtime& rt) {
  const struct {
    const char* name;
    Vector3 at;
    MeshPtr (*look)();
  } pieces[] = {{"Hills", {60, 0, -60}, HillsMesh}, {"Lakes", {-60, 0, 260}, LakesMesh}};
  for (const auto& p : pieces) {
    auto prefab = std::make_shared<Prefab>();
    prefab->name = p.name;
    prefab->position = p.at;
    prefab->build = [look = p.look](GameObject& root) { art::ShowMesh(&root, look()); };
    rt.AddResource<Prefab>(std::string("ThemePieces/") + p.name, prefab);
  }
}

}  // namespace content
