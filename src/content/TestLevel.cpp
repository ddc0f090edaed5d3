/*
 * Builds a small playable scene in code and makes level data to go with it. BuildTestLevel lays
 * the rails first, because the junction trigger holds pointers to both continuations and the last
 * station is placed from the branch's points. Cameras and the route come next, then the HUD, which
 * is handed the cameras, and the content that builds on these.
 */
#include "content/TestLevel.h"

#include <vector>

#include "content/Builders.h"
#include "content/LevelHud.h"
#include "content/LevelWorld.h"
#include "content/TestLevelPlay.h"
#include "content/art/Sky.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/CheckJoint.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace content {
using namespace platform;
using L = TestLevelLayout;

namespace {
// The first three name the main stations built below, in order, and the whole list fills the level
// data, so an index means the same state in both. The map marks in AddTestLevelPlay look stations
// up by these names too.
const char* const kStates[] = {"PUNJAB", "HARYANA", "GUJARAT", "BIHAR",  "KERALA",
                               "ASSAM",  "GOA",     "ODISHA",  "SIKKIM", "TRIPURA"};

// A main station: the building and, apart, its stop point with the target marker.
}  // namespace

std::shared_ptr<game::GameConfigure> MakeTestLevelConfig() {
  auto c = std::make_shared<game::GameConfigure>();
  c->StationTimervalues = {240, 300, 360};
  c->StationRotationValues.assign(100, 0.0f);
  c->LevelIndexes = {2, 2, 2};
  c->Startpointindexes = {1, 1, 1};
  // Both lists grow together, so one index gives a matching pair, such as "PUNJAB" and "PUNJAB
  // JN".
  for (const char* s : kStates) {
    c->DestinationStationName.push_back(s);
    c->MainStationNames.push_back(std::string(s) + " JN");
  }
  return c;
}

void BuildTestLevel() {
  Runtime& rt = Runtime::Current();

  // Track: the main line, then at the junction the straight on (at rest) or the branch (switched).
  Rail("MainLine", RailPath({0, 0, -400}, 0).Straight(L::kJunctionZ + 400));
  // The main line runs 500 units from z = -400 and ends at z = 100, exactly where both
  // continuations start.
  RailTrack* straight_on = Rail("MainLineOn", RailPath({0, 0, L::kJunctionZ}, 0).Straight(20000));
  RailPath branch_path({0, 0, L::kJunctionZ}, 0);
  branch_path.Arc(L::kBranchRadius, L::kBranchDegrees).Straight(2000);
  RailTrack* branch = Rail("Branch", branch_path);

  // From 55 to 98 the length is 43 and the centre z = 76.5, so the trigger ends 2 units before the
  // rails part.
  float len = L::kJunctionTriggerEnd - L::kJunctionTriggerStart;
  GameObject* jt =
      Trigger("JunctionTrigger", "Turntrigger", {0, 1.5f, L::kJunctionTriggerStart + len / 2}, {8, 6, len});
  BoxLook(jt, {8, 0.1f, len}, {0, 1, 0, 1});
  auto* junction = jt->AddComponent<game::CheckJunction>();
  junction->Disablecollider = straight_on;
  junction->Enablecollider = branch;
  junction->_Directionref = game::CheckJunction::Direction::Right;

  // Passing this group trigger forwards returns the junction to rest.
  GameObject* gt = Trigger("ResetGroup", "SetorReset", {0, 1.5f, L::kGroupTriggerZ}, {8, 6, 4});
  gt->transform()->SetEulerAngles({0, 180, 0});
  BoxLook(gt, {8, 0.1f, 4}, {0, 0, 1, 1});
  // Centred on z = 20, this lies ahead of the junction trigger's start at 55, so a train coming
  // from z = -100 meets the reset first.
  auto* group = gt->AddComponent<game::SetTrackStatus>();
  group->_trackstatus = game::SetTrackStatus::Trackstatus::Reset;
  group->CheckJunctionstatusObjs = {junction};

  // Camera rig with the main camera; the map camera stands apart, posed by the play content.
  GameObject* rig = GameObject::Create("CameraRig");
  rig->AddComponent<game::Camfollow>();
  GameObject* main_cam = Child(rig, "MainCamera", {0, 12, -30});
  main_cam->SetTag("MainCamera");
  auto* main_camera = main_cam->AddComponent<Camera>();
  art::OutdoorSky(main_camera);
  auto* map = GameObject::Create("MapCamera")->AddComponent<Camera>();
  map->SetOrthographic(true);
  map->SetEnabled(false);

  // Stations and the route set-up.
  GameObject* route_obj = GameObject::Create("AllstationsContainer");
  auto* route = route_obj->AddComponent<game::AllstationsContainer>();
  route->gameData = rt.LoadResource<game::GameConfigure>("GameConfigure");
  // A point 15% along the branch's last segment: 300 units past the arc if the 2000-unit straight
  // is one segment. kObstacle has fixed coordinates chosen to lie just past this stop, so a change
  // to the branch or to 0.15 must move it as well.
  Vector3 dest = Vector3::Lerp(branch_path.points()[branch_path.points().size() - 2],
                               branch_path.points().back(), 0.15f);
  const struct {
    Vector3 at;
    float yaw;
  } mains[] = {{{0, 0, -350}, 0}, {{0, 0, -140}, 0}, {dest, L::kBranchDegrees}};
  for (int i = 0; i < 3; ++i) {
    MainStation(route, kStates[i], mains[i].at, mains[i].yaw);
    StationPlatforms(kStates[i], mains[i].at, mains[i].yaw);
  }
  GameObject* mid = GameObject::Create("StationMiddle_NAGPUR");
  mid->transform()->SetPosition({0, 0, 700});
  auto* mid_cs = mid->AddComponent<game::CheckStation>();
  // The stop volume has its parent's name, but both stand at x = 0, z = 700, so a lookup by name
  // gives the same spot on the map.
  GameObject* mid_stop = Trigger("StationMiddle_NAGPUR", "FinishStation", {0, 1.5f, 700}, {8, 6, 30});
  mid_stop->transform()->SetParent(mid->transform());
  mid_cs->Finderobj = Child(mid, "Target", {0, 7.5f, 0});
  mid_cs->Finderobj->SetActive(false);
  mid_cs->Colliderobj = mid_stop;
  route->_Allmiddlestations.push_back(mid);
  GameObject* people = GameObject::Create("Peopleobj");
  people->AddComponent<game::CharactersHandler>();
  route->Peopleobj = people;

  // The HUD must exist before the play content: AddTestLevelPlay finds it and the route by name
  // and returns without adding anything if either is absent.
  BuildLevelHud(main_cam, main_camera, map, {});
  AddTestLevelPlay();
  AddTestLevelWorld();

  // The spawner, last: the train is made while the scene is being created, before any start.
  TrainSpawner(L::kTrainZ);
}

}  // namespace content
