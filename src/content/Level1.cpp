#include "content/Level1.h"

#include <cmath>

#include "content/promotion/PromotionPages.h"
#include "content/Boarding.h"
#include "content/Builders.h"
#include "content/CameraRig.h"
#include "content/LevelHud.h"
#include "content/TutorialHud.h"
#include "content/LevelWorld.h"
#include "content/art/Scenery.h"
#include "content/art/StationArt.h"
#include "content/TrainResource.h"
#include "content/world/GameData.h"
#include "content/world/Scenery.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/CheckJoint.h"
#include "levelplay/world/Spawners.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace content {
using namespace platform;
using L = Level1Layout;

namespace {
constexpr Vector3 kLineStart{0, 0, -300};
}  // namespace

Vector3 AlongPath(const std::vector<Vector3>& pts, float distance, float* heading) {
  if (pts.empty()) return {};
  float left = distance;
  for (size_t i = 1; i < pts.size(); ++i) {
    Vector3 d = pts[i] - pts[i - 1];
    float len = d.Magnitude();
    if (len <= 0) continue;
    if (left <= len || i + 1 == pts.size()) {
      if (heading) *heading = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
      return pts[i - 1] + d * (Mathf::Min(left, len) / len);
    }
    left -= len;
  }
  return pts.back();
}

namespace {
float AlongLength(const std::vector<Vector3>& pts) {
  float total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).Magnitude();
  return total;
}

// From the first junction, right and on to the second junction.
RailPath BranchPath() {
  RailPath p({0, 0, L::kJunctionZ}, 0);
  p.Arc(L::kBranchRadius, L::kBranchDegrees);
  p.Straight(L::kJunction2At - AlongLength(p.points()));
  return p;
}

// From the second junction back to the left, onto the line to BIHAR.
RailPath LeftPath(const RailPath& branch) {
  RailPath p(branch.end(), L::kBranchDegrees);
  p.Arc(L::kBranchRadius, -L::kBranchDegrees).Straight(3000);
  return p;
}

// A trigger volume with a flat mark on the ground, so the tutorial's places can be seen.
GameObject* MarkedTrigger(const std::string& name, const std::string& tag, const Vector3& at, float yaw,
                          const Vector3& size, const Color& look) {
  GameObject* g = Trigger(name, tag, at, size, yaw);
  BoxLook(Child(g, "Mark", {0, -1.4f, 0}), {size.x, 0.05f, size.z}, look);
  return g;
}


}  // namespace

std::vector<Vector3> TutorialRoute(bool from_line_start) {
  const RailPath branch = BranchPath();
  std::vector<Vector3> pts;
  if (from_line_start) pts.push_back(kLineStart);
  pts.insert(pts.end(), branch.points().begin(), branch.points().end());
  const RailPath left = LeftPath(branch);
  pts.insert(pts.end(), left.points().begin() + 1, left.points().end());
  return pts;
}

void RegisterLevel1(Runtime& rt) {
  world::RegisterGroves(rt, world::TheGameData().tutorialScenery, world::Ring::Through(TutorialRoute(true)));
  rt.RegisterScene(L::kScene, L::kBuildIndex, BuildLevel1);
}

void BuildLevel1() {
  Runtime& rt = Runtime::Current();

  // Track: the main line to the first junction, straight on beyond it, and the branch to the right; on the
  // branch the second junction, straight on, or back to the left onto the line to BIHAR.
  Rail("MainLine", RailPath(kLineStart, 0).Straight(L::kJunctionZ - kLineStart.z));
  RailTrack* straight_on = Rail("MainLineOn", RailPath({0, 0, L::kJunctionZ}, 0).Straight(3000));
  const RailPath branch_path = BranchPath();
  RailTrack* branch = Rail("Branch", branch_path);
  // The second junction: straight on, or back to the left onto the line to BIHAR.
  Vector3 j2 = branch_path.end();
  RailTrack* branch_on = Rail("BranchOn", RailPath(j2, L::kBranchDegrees).Straight(3000));
  RailTrack* branch_left = Rail("BranchLeft", LeftPath(branch_path));
  // The route the tutorial takes from the first junction, for placing things along it.
  const std::vector<Vector3> bp = TutorialRoute(false);

  float len = L::kJunctionZ - 2 - L::kJunctionTriggerStart;
  GameObject* jt = MarkedTrigger("JunctionTrigger", "Turntrigger",
                                 {0, 1.5f, L::kJunctionTriggerStart + len / 2}, 0, {8, 6, len}, {0, 1, 0, 1});
  auto* junction = jt->AddComponent<game::CheckJunction>();
  junction->Disablecollider = straight_on;
  junction->Enablecollider = branch;
  junction->_Directionref = game::CheckJunction::Direction::Right;

  float j2_yaw = 0;
  float len2 = L::kJunction2At - 2 - L::kJunction2TriggerFrom;
  Vector3 j2_at = AlongPath(bp, L::kJunction2TriggerFrom + len2 / 2, &j2_yaw) + Vector3{0, 1.5f, 0};
  GameObject* jt2 =
      MarkedTrigger("JunctionTrigger2", "Turntrigger", j2_at, j2_yaw, {8, 6, len2}, {0, 1, 0, 1});
  auto* junction2 = jt2->AddComponent<game::CheckJunction>();
  junction2->Disablecollider = branch_on;
  junction2->Enablecollider = branch_left;
  junction2->_Directionref = game::CheckJunction::Direction::Left;

  // The tutorial triggers.
  const Color help{0.9f, 0.4f, 0.9f, 1};
  MarkedTrigger("HelpTurnTrigger", "Untagged", {0, 1.5f, L::kHelpTurnZ}, 0, {8, 6, 4}, help);
  auto along = [&](float d, float& yaw) { return AlongPath(bp, d, &yaw) + Vector3{0, 1.5f, 0}; };
  float yaw = 0;
  Vector3 p = along(L::kHelpFinishAt, yaw);
  MarkedTrigger("HelpFinishTrigger", "Untagged", p, yaw, {8, 6, 4}, help);
  p = along(L::kHelpTurn2At, yaw);
  MarkedTrigger("HelpTurnTrigger2", "Untagged", p, yaw, {8, 6, 4}, help);
  p = along(L::kHelpFinishFinalAt, yaw);
  MarkedTrigger("HelpFinishTriggerFinal", "Untagged", p, yaw, {8, 6, 4}, help);

  // Camera rig, behind the waiting train; the map shows the whole run.
  GameObject* rig = BuildCameraRig({0, 12, L::kTrainZ - 30}, {15, 0, 0}, {100, 0, 400}, 5000);
  auto* main_camera = rig->GetComponent<Camera>();

  // Stations: PUNJAB where the train waits, BIHAR after the left turn.
  GameObject* route_obj = GameObject::Create("AllstationsContainer");
  auto* route = route_obj->AddComponent<game::AllstationsContainer>();
  route->gameData = rt.LoadResource<game::GameConfigure>("GameConfigure");
  const Vector3 punjab{0, 0, L::kTrainZ - 30};
  MainStation(route, "PUNJAB", punjab, 0);
  StationPlatforms("PUNJAB", punjab, 0);
  route->_Allstations.resize(L::kDestinationStation);
  route->_AllstationFinishpoints.resize(L::kDestinationStation);
  p = AlongPath(bp, L::kBiharStopAt, &yaw);
  MainStation(route, "BIHAR", p, yaw);
  StationPlatforms("BIHAR", p, yaw);
  for (auto& st : route->_Allstations)
    if (st) route->_Allstationanouncements.push_back(MakeAnnouncer(st->name().substr(8), st->transform()->position()));
  // The passengers wait on the platform by the first coach; the route set-up moves them to the start
  // station's building, so they are laid out from there.
  GameObject* people = GameObject::Create("Peopleobj");
  people->AddComponent<game::CharactersHandler>();
  const Vector3 building = route->_Allstations[0]->transform()->position();
  MakeBoardingGroup(people, Vector3{0, BoardingLayout::kPlatformY, L::kTrainZ + TrainLayout::kFirstCoachZ} -
                                Vector3{building.x, 0, building.z});
  route->Peopleobj = people;

  // Ground and scenery along the route, from the data.
  const world::Ring line = world::Ring::Through(TutorialRoute(true));
  // The plain ground last, so that it is drawn after what stands on it and shaded only where it shows.
  for (const world::Placement& s : world::TheGameData().tutorialScenery)
    if (s.kind != "ground") world::BuildScenery(s, line);
  for (const world::Placement& s : world::TheGameData().tutorialScenery)
    if (s.kind == "ground") art::Countryside(s.centre, {s.width, s.length}, art::TrackLines(), 1500.0f, 3);
  for (const world::Placement& s : world::TheGameData().tutorialScenery)
    if (s.kind == "ground") world::BuildScenery(s, line);
  // A level started without the menu still finds a profile.
  GameObject::Create("InstantiateThemePieces")->AddComponent<game::InstantiateThemePieces>();

  // The HUD, with both tutorials.
  BuildTutorialHud(BuildLevelHud(rig, main_camera, rig->GetComponent<game::Camfollow>()->Mapcamera.get(), {}));

  // The spawner, last: the train is made while the scene is being created, before any start.
  TrainSpawner(L::kTrainZ);
}

}  // namespace content
