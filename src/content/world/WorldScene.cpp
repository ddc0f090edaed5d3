#include "content/world/WorldScene.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/Boarding.h"
#include "content/Builders.h"
#include "content/TrainResource.h"
#include "content/CameraRig.h"
#include "content/LevelWorld.h"
#include "content/art/GroundMesh.h"
#include "content/art/MeshKit.h"
#include "content/art/Scenery.h"
#include "content/art/Sky.h"
#include "content/art/StationArt.h"
#include "content/art/TrackArt.h"
#include "content/world/WorldHud.h"
#include "content/world/WorldLevels.h"
#include "content/world/WorldMap.h"
#include "content/world/Scenery.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/CheckJoint.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/Enableallnow.h"
#include "levelplay/world/RemoveObject.h"
#include "levelplay/world/Spawners.h"
#include "menus/pages/Levelscontainer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefab.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace content::world {
using namespace platform;

namespace {

constexpr float kTriggerY = 1.5f;
constexpr float kCountryReach = 1500.0f;
// How far the level camera sees: the hills on the horizon, not the far side of the country.
constexpr float kViewDistance = 2600.0f;
constexpr unsigned kCountrySeed = 11;
// How far inside a footprint the ground under it is left out.
constexpr float kCoverInset = 0.3f;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

const Ring& R() { return TheWorld().ring; }
const LoopLayout& LL() { return TheWorld().loop; }
const TrapLayout& TL() { return TheWorld().siding; }

RailTrack* Rail(const std::string& name, const std::vector<Vector3>& pts, art::TrackBed bed) {
  GameObject* g = GameObject::Create(name);
  g->SetLayer(game::Tyrecheck::kWheelLayer);
  auto* r = g->AddComponent<RailTrack>();
  r->SetPoints(pts);
  art::ShowTrack(g, pts, bed);
  return r;
}

// A trigger volume across the track at line position s, `inside` units towards the ring's inside, facing
// the clockwise direction or against it.
GameObject* Volume(const std::string& name, const std::string& tag, float s, float inside, bool clockwise,
                   Vector3 size = {10, 6, 2}, GameObject* parent = nullptr) {
  GameObject* g = parent ? Child(parent, name) : GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(R().Point(s) + R().Inside(s) * inside + Vector3{0, kTriggerY, 0});
  g->transform()->SetEulerAngles({0, R().Yaw(s, clockwise), 0});
  auto* box = g->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  return g;
}

game::CheckJunction* Junction(const std::string& name, float from, float to, Collider* rest,
                              Collider* switched, game::CheckJunction::Direction dir) {
  const float mid = (from + to) / 2, len = std::fabs(to - from);
  GameObject* g = Volume(name, "Turntrigger", mid, 0, true, {8, 6, len});
  auto* j = g->AddComponent<game::CheckJunction>();
  j->Disablecollider = rest;
  j->Enablecollider = switched;
  j->_Directionref = dir;
  art::SignalPost(name + "Signal", R().Point(to) - R().Inside(to) * 3.5f, R().Yaw(to, true));
  return j;
}

// A group trigger: `set` switches the group, else it returns it to rest; `clockwise` is the facing, so
// it acts for trains running the other way.
void Group(const std::string& name, float s, float inside, bool clockwise, bool set,
           std::vector<game::CheckJunction*> group) {
  GameObject* g = Volume(name, "SetorReset", s, inside, clockwise);
  auto* t = g->AddComponent<game::SetTrackStatus>();
  t->_trackstatus = set ? game::SetTrackStatus::Trackstatus::Set : game::SetTrackStatus::Trackstatus::Reset;
  for (auto* j : group) t->CheckJunctionstatusObjs.push_back(j);
}

// Cut points of the through line and the pieces between them, by their start.
struct Line {
  std::vector<float> cuts;
  std::map<float, RailTrack*> pieces;
  RailTrack* From(float s) const {
    auto it = pieces.find(s);
    return it == pieces.end() ? nullptr : it->second;
  }
};

float Wrap(float s) { return TheWorld().Wrap(s); }

void BuildLine(Line& line) {
  const World& w = TheWorld();
  for (const Station& st : w.stations) {
    for (float c : {st.s - LL().junction, st.s - LL().junction + LL().stub, st.s + LL().junction - LL().stub,
                    st.s + LL().junction})
      line.cuts.push_back(Wrap(c));
  }
  for (const Trap& t : w.traps) {
    line.cuts.push_back(t.s);
    line.cuts.push_back(Wrap(t.clockwise ? t.s + LL().stub : t.s - LL().stub));
  }
  std::sort(line.cuts.begin(), line.cuts.end());
  const int n = static_cast<int>(line.cuts.size());
  for (int i = 0; i < n; ++i) {
    float a = line.cuts[i];
    float b = i + 1 < n ? line.cuts[i + 1] : line.cuts[0] + R().length();
    line.pieces[a] =
        Rail("Line" + std::to_string(i + 1), R().Polyline(a, b, [](float) { return 0.0f; }), art::TrackBed::Main);
  }
}

struct StationParts {
  GameObject* building = nullptr;
  GameObject* finish = nullptr;
  game::StationAnouncement* announcer = nullptr;
  // Of the platforms, on the ground. Not the building's: a level turns its start station round.
  std::vector<art::Footprint> covers;
};

// A passing loop: the platform track swings inside the through line between the two junctions.
StationParts BuildStation(const Station& st, Line& line, int& savepoints) {
  StationParts out;
  const float W = Wrap(st.s - LL().junction), E = Wrap(st.s + LL().junction);
  const float base = st.s - LL().junction;
  auto offset = [base](float from) {
    return [base, from](float u) {
      float x = from - base + u;  // distance from the west junction
      const float span = 2 * LL().junction;
      return LL().offset * Smooth(x / LL().diverge) * Smooth((span - x) / LL().diverge);
    };
  };
  const float w0 = base, w1 = base + LL().stub, e0 = base + 2 * LL().junction - LL().stub,
              e1 = base + 2 * LL().junction;
  RailTrack* pw = Rail("Platform_W_" + st.name, R().Polyline(w0, w1, offset(w0)), art::TrackBed::Branch);
  Rail("Platform_" + st.name, R().Polyline(w1, e0, offset(w1)), art::TrackBed::Branch);
  RailTrack* pe = Rail("Platform_E_" + st.name, R().Polyline(e0, e1, offset(e0)), art::TrackBed::Branch);
  RailTrack* bw = line.From(W);
  RailTrack* be = line.From(Wrap(E - LL().stub));

  auto* jw = Junction(LoopJunctionName(st, true), W - LL().turnFrom, W - LL().turnTo, bw, pw,
                      game::CheckJunction::Direction::Right);
  auto* je = Junction(LoopJunctionName(st, false), E + LL().turnTo, E + LL().turnFrom, be, pe,
                      game::CheckJunction::Direction::Left);
  // Leaving the loop, the far junction follows the track the train is on.
  Group("PlatformSetE_" + st.name, st.s + LL().groupOnPlatform, LL().offset, false, true, {je});
  Group("PlatformSetW_" + st.name, st.s - LL().groupOnPlatform, LL().offset, true, true, {jw});
  Group("BypassResetE_" + st.name, st.s + 10, 0, false, false, {je});
  Group("BypassResetW_" + st.name, st.s - 10, 0, true, false, {jw});
  Volume("StationReach", "StationReach", st.s - LL().reach, 0, false);
  Volume("StationReach", "StationReach", st.s + LL().reach, 0, true);
  for (float side : {-1.0f, 1.0f})
    for (bool cw : {true, false})
      Volume("SavepointTrain" + std::to_string(++savepoints), "Savepoint", st.s + side * LL().savepoint, 0,
             cw);

  // Platforms either side of the platform track, and the building with the station's name.
  const Vector3 centre = R().Point(st.s) + R().Inside(st.s) * LL().offset;
  const float yaw = R().Yaw(st.s, true);
  for (float side : {-5.0f, 5.0f}) {
    GameObject* slab = GameObject::Create("PlatformSlab_" + st.name);
    slab->transform()->SetPosition(centre + R().Inside(st.s) * side);
    slab->transform()->SetEulerAngles({0, yaw, 0});
    const Vector2 size{2 * (std::fabs(side) - art::PlatformLayout::kEdge), 2 * (LL().junction - LL().diverge) + 20};
    art::ShowPlatform(slab, size.x, size.y, -side, st.name);
    out.covers.push_back(art::BoxFootprint(*slab->transform(), size, kCoverInset));
  }
  GameObject* building = GameObject::Create("Station_" + st.name);
  building->transform()->SetPosition(centre);
  building->transform()->SetEulerAngles({0, yaw, 0});
  GameObject* house = Child(building, "Building", {9, 3, 0});
  art::ShowStationBuilding(house, {6, 6, 40}, st.state >= 0);
  out.building = building;

  // The stop point: its parent carries the station component and the station's luggage trolley.
  const std::string stop = StopName(st);
  GameObject* fp = GameObject::Create(stop);
  fp->transform()->SetPosition(centre);
  fp->transform()->SetEulerAngles({0, yaw, 0});
  auto* cs = fp->AddComponent<game::CheckStation>();
  GameObject* trigger = Volume(stop, "FinishStation", st.s, LL().offset, true, {8, 6, 30}, fp);
  cs->Colliderobj = trigger;
  cs->TrainObj = Child(fp, "Trolley", {-5, 1.2f, 12});
  BoxLook(cs->TrainObj.get(), {1.5f, 1, 3}, {0.3f, 0.3f, 0.6f, 1});
  cs->Finderobj = Child(fp, "Target", {0, 12, 0});
  BoxLook(cs->Finderobj.get(), {2, 2, 2}, {1, 0.9f, 0, 1});
  cs->Finderobj->SetActive(false);
  out.finish = fp;
  if (st.state >= 0) out.announcer = MakeAnnouncer(st.name, centre + R().Inside(st.s) * 9);
  return out;
}

void BuildTrap(const Trap& t, Line& line, int& savepoints) {
  const float J = t.s;
  const float dir = t.clockwise ? 1.0f : -1.0f;
  // The siding swings outside and ends at a buffer.
  std::vector<Vector3> pts;
  if (t.clockwise) {
    pts = R().Polyline(J, J + TL().length, [](float u) { return -TL().offset * Smooth(u / TL().diverge); });
  } else {
    pts = R().Polyline(J - TL().length, J,
                       [](float u) { return -TL().offset * Smooth((TL().length - u) / TL().diverge); });
  }
  RailTrack* siding = Rail("Siding" + std::to_string(t.index), pts, art::TrackBed::Branch);
  RailTrack* stub = line.From(t.clockwise ? J : Wrap(J - LL().stub));
  const float end = J + dir * (TL().length - 30);
  GameObject* buffer =
      Volume("Buffer" + std::to_string(t.index), "Obstacle", end, -TL().offset, t.clockwise, {6, 6, 3});
  BoxLook(buffer, {4, 2, 1}, {0.8f, 0.1f, 0.1f, 1});

  auto* j =
      Junction(TrapJunctionName(t), J - dir * LL().turnFrom, J - dir * LL().turnTo, siding, stub,
               t.clockwise ? game::CheckJunction::Direction::Right : game::CheckJunction::Direction::Left);
  Group("TrapReset" + std::to_string(t.index), J - dir * TL().reset, 0, !t.clockwise, false, {j});
  Group("TrapSet" + std::to_string(t.index), J + dir * TL().set, 0, t.clockwise, true, {j});
  Volume("SavepointJunction" + std::to_string(++savepoints), "Savepoint", J - dir * (TL().reset + 40), 0,
         !t.clockwise);
}

// A point along a route: `d` from the start centre in the direction of travel.
float RouteS(const LevelDef& d, float dist) {
  const float s0 = TheWorld().Main(d.start)->s;
  return d.route.clockwise ? s0 + dist : s0 - dist;
}

Vector3 OnRoute(const LevelDef& d, const RoutePoint& p) {
  const float s = RouteS(d, p.along);
  return R().Point(s) + R().Inside(s) * p.inside;
}

GameObject* LevelContent(const LevelDef& d) {
  const World& w = TheWorld();
  GameObject* root = GameObject::Create("Level" + std::to_string(d.level));
  const Station* start = w.Main(d.start);
  const bool cw = d.route.clockwise;
  const float s = start->s + (cw ? LL().trainStart : -LL().trainStart);
  const Vector3 at = R().Point(s) + R().Inside(s) * LL().offset;
  const float yaw = R().Yaw(s, cw);
  GameObject* spawn_at = Child(root, "Instancepos");
  spawn_at->transform()->SetPosition(at);
  spawn_at->transform()->SetEulerAngles({0, yaw, 0});
  GameObject* pose = Child(root, "MainEnginepos");
  pose->transform()->SetPosition(at + Vector3{0, 1.5f, 0});
  pose->transform()->SetEulerAngles({0, yaw, 0});
  for (size_t k = 0; k < d.counterAt.size(); ++k) {
    GameObject* piece = Child(root, "CounterPiece" + std::to_string(k + 1));
    piece->AddComponent<game::RemoveObject>();
    GameObject* gate = Volume("Counter" + std::to_string(k + 1), "FinishTrigger", RouteS(d, d.counterAt[k]),
                              0, cw, {10, 6, 2}, piece);
    BoxLook(gate, {10, 0.2f, 2}, {0.9f, 0.2f, 0.9f, 1});
  }
  for (size_t k = 0; k < d.traffic.size(); ++k) {
    const TrafficDef& t = d.traffic[k];
    AITrainParts p = MakeAITrain("AITrain" + std::to_string(k + 1), OnRoute(d, t.from), OnRoute(d, t.to), t.seconds,
                                 t.cars, R().Point(RouteS(d, t.trigger)) + Vector3{0, kTriggerY, 0}, t.signals);
    p.root->transform()->SetParent(root->transform(), true);
    for (auto* b : p.boards) b->transform()->SetParent(root->transform(), true);
  }
  GameObject* spawner = Child(root, "InstantiateEnginenow");
  auto* sp = spawner->AddComponent<game::InstantiateEnginenow>();
  sp->Instancepos = spawn_at;
  sp->MainEnginepos = pose;
  root->SetActive(false);
  return root;
}

// A help trigger shortly before the level's first junction choice.
GameObject* HelpTrigger(const std::string& name, int level) {
  const LevelDef& d = Levels()[level - 1];
  float first =
      d.route.switches.empty() ? d.route.distance / 2 : d.route.switches.front().at - LL().turnFrom - 60;
  GameObject* g = Volume(name, "Untagged", RouteS(d, std::max(first, 200.0f)), 0, d.route.clockwise);
  g->SetActive(false);
  return g;
}

// What the map shows above the world, on a layer only the map camera draws: a wide band along the line,
// a square at each station and its name, north up.
GameObject* MapObjects() {
  const World& w = TheWorld();
  GameObject* root = GameObject::Create("Mapobjs");
  auto on_map = [](GameObject* g) { g->SetLayer(WorldHudLayout::kMapLayer); };
  on_map(root);
  GameObject* band = Child(root, "MapLine", {0, WorldHudLayout::kMapObjectsY, 0});
  on_map(band);
  band->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Extrude(
      {{-30, 0}, {30, 0}, {30, 1}, {-30, 1}}, R().Polyline(
                                                  0, R().length(), [](float) { return 0.0f; }, 40.0f)));
  band->AddComponent<MeshRenderer>()->material().color = {0.25f, 0.2f, 0.15f, 1};
  for (const Station& st : w.stations) {
    GameObject* mark = Child(root, "MapStation_" + st.name);
    on_map(mark);
    mark->transform()->SetPosition(R().Point(st.s) + Vector3{0, WorldHudLayout::kMapObjectsY + 2, 0});
    const float size = st.state >= 0 ? 180.0f : 110.0f;
    BoxLook(mark, {size, 2, size},
            st.state >= 0 ? Color{0.85f, 0.2f, 0.15f, 1} : Color{0.95f, 0.6f, 0.1f, 1});
    GameObject* label = Child(root, "MapLabel_" + st.name);
    on_map(label);
    label->transform()->SetPosition(R().Point(st.s) + R().Inside(st.s) * 380.0f +
                                    Vector3{0, WorldHudLayout::kMapObjectsY + 4, 0});
    label->transform()->SetEulerAngles({90, 90, 0});
    auto* t = label->AddComponent<TextMesh>();
    t->SetText(st.name);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetCharacterSize(st.state >= 0 ? 160.0f : 110.0f);
  }
  root->SetActive(false);
  return root;
}

}  // namespace

void RegisterWorld(Runtime& rt) {
  rt.AddResource<game::GameConfigure>(kConfigurePath, MakeWorldConfigure());
  rt.AddResource<game::StringNameManager>(kSceneNamesPath, MakeWorldSceneNames());
  // Groves that appear beside the line as the train comes near.
  RegisterGroves(rt, TheWorld().scenery, R());
  rt.RegisterScene(kLevelScene, kLevelSceneBuildIndex, BuildWorldScene);
}

void BuildWorldScene() {
  Runtime& rt = Runtime::Current();
  const World& w = TheWorld();

  Line line;
  BuildLine(line);

  GameObject* route_obj = GameObject::Create("AllstationsContainer");
  auto* route = route_obj->AddComponent<game::AllstationsContainer>();
  route->gameData = rt.LoadResource<game::GameConfigure>(kConfigurePath);
  route->_Allstations.resize(10);
  route->_AllstationFinishpoints.resize(10);
  int savepoints = 0;
  std::vector<art::Footprint> covers;
  for (const Station& st : w.stations) {
    StationParts p = BuildStation(st, line, savepoints);
    covers.insert(covers.end(), p.covers.begin(), p.covers.end());
    if (st.state >= 0) {
      route->_Allstations[st.state] = p.building;
      route->_AllstationFinishpoints[st.state] = p.finish;
    } else {
      route->_Allmiddlestations.push_back(p.finish);
    }
    if (p.announcer) route->_Allstationanouncements.push_back(p.announcer);
  }
  int junction_savepoints = 0;
  for (const Trap& t : w.traps) BuildTrap(t, line, junction_savepoints);
  route->Level2help = HelpTrigger("Level2help", 9);
  route->Level3help = HelpTrigger("Level3help", 8);
  route->Mapobjs = MapObjects();

  GameObject* people = GameObject::Create("Peopleobj");
  people->AddComponent<game::CharactersHandler>();
  // On the right-hand platform by the first coach, which waits 20 ahead of the station's centre.
  MakeBoardingGroup(people, {0, BoardingLayout::kPlatformY, w.loop.trainStart + TrainLayout::kFirstCoachZ});
  route->Peopleobj = people;

  // A level started without the menu still finds a profile.
  GameObject::Create("InstantiateThemePieces")->AddComponent<game::InstantiateThemePieces>();

  // Scenery: groves by trigger, staggered rows of trees, pass-by trains and loose props.
  for (const Placement& p : w.scenery)
    if (p.kind != "ground") BuildScenery(p, R());
  // The country around the line: fields, roads, ponds, trees, villages and hills, clear of every track.
  const auto track = art::TrackLines();
  for (const Placement& p : w.scenery)
    if (p.kind == "ground") art::Countryside(p.centre, {p.width, p.length}, track, kCountryReach, kCountrySeed);
  // The plain ground under it all, last of the still scenery: drawn after what stands on it, it is shaded
  // only where nothing covers it.
  for (const Placement& p : w.scenery)
    if (p.kind == "ground") BuildScenery(p, R(), covers);

  // Camera rig; the map camera looks down with north up.
  const Station* first = w.stations.empty() ? nullptr : &w.stations.front();
  const Vector3 rig_at = first ? R().Point(first->s) + Vector3{0, 12, 0} : Vector3{0, 12, 0};
  GameObject* rig = BuildCameraRig(rig_at, {15, 0, 0}, WorldHudLayout::kMapCamera - Vector3{0, 3000, 0},
                                   WorldHudLayout::kMapSize);
  auto* follow = rig->GetComponent<game::Camfollow>();
  Camera* main_camera = rig->GetComponent<Camera>();
  main_camera->SetFarClipPlane(kViewDistance);
  art::OutdoorSky(main_camera);
  main_camera->SetCullingMask(main_camera->cullingMask() & ~(1 << WorldHudLayout::kMapLayer));
  Camera* map = follow->Mapcamera.get();
  map->transform()->SetPosition(WorldHudLayout::kMapCamera);
  map->transform()->SetEulerAngles({90, 90, 0});

  BuildWorldHud(rig, main_camera, map, LevelTargets());

  // The launched level's own content, last: its train is made while the scene is created.
  GameObject* holder = GameObject::Create("Levelscontainer");
  auto* levels = holder->AddComponent<game::Levelscontainer>();
  const int n = game::UIcontrols::LevelNumber;
  if (n >= 2 && n <= static_cast<int>(Levels().size())) levels->Alllevels.push_back(LevelContent(Levels()[n - 1]));
}

}  // namespace content::world
