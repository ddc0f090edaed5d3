#include "content/world/WorldLevels.h"

#include "content/world/GameData.h"

namespace content::world {

std::shared_ptr<game::GameConfigure> MakeWorldConfigure() {
  auto c = std::make_shared<game::GameConfigure>();
  const World& w = TheWorld();
  for (const LevelDef& d : Levels()) {
    c->StationTimervalues.push_back(d.seconds);
    c->LevelIndexes.push_back(d.dest);
    c->Startpointindexes.push_back(d.start);
  }
  // The map also reads this table as start * 10 + slot; the entries past the grid's 90 (start 9) name
  // each other state in turn.
  for (int slot = 0; c->LevelIndexes.size() < 100; ++slot) c->LevelIndexes.push_back(slot < 9 ? slot : 8);
  c->StationRotationValues.assign(100, 0.0f);
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      if (a == b) continue;
      RoutePlan r = PlanRoute(a, b);
      c->StationRotationValues[a * 10 + b] = w.ring.Yaw(w.Main(a)->s, r.clockwise);
    }
  // A level with an intermediate target may leave its start the other way.
  for (const LevelDef& d : Levels())
    if (!d.sub.empty())
      c->StationRotationValues[d.start * 10 + d.dest] = w.ring.Yaw(w.Main(d.start)->s, d.route.clockwise);
  c->MainStationNames.clear();
  for (const State& s : w.states) {
    c->DestinationStationName.push_back(s.name);
    c->MainStationNames.push_back(s.station);
  }
  return c;
}

std::shared_ptr<game::StringNameManager> MakeWorldSceneNames() {
  auto n = std::make_shared<game::StringNameManager>();
  n->LevelName = TheGameData().levelScene;
  return n;
}

std::vector<std::string> SubstationNames() {
  std::vector<std::string> out;
  for (const LevelDef& d : Levels()) out.push_back(d.sub);
  return out;
}

std::vector<int> LevelPrices() {
  std::vector<int> out;
  for (const LevelDef& d : Levels()) out.push_back(d.price);
  return out;
}

std::vector<int> LevelTargets() {
  std::vector<int> out;
  for (const LevelDef& d : Levels()) out.push_back(d.counter > 0 ? d.counter : kNoCounterTarget);
  return out;
}

}  // namespace content::world
