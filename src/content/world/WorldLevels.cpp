#include "content/world/WorldLevels.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace content::world {

namespace {

// The tutorial level's route.
constexpr int kLevel1Start = 0, kLevel1Dest = 3;

bool IsCounterLevel(int n) { return n % 15 == 0; }
bool IsSubstationLevel(int n) { return n % 6 == 0 && !IsCounterLevel(n); }

// Seconds a careful driver needs over `distance`: coupling and boarding, the run at cruising speed, the
// stop or the last pass.
float Estimate(float distance) { return 25.0f + distance / 30.0f + 20.0f; }

// Leaves a generous margin on the first levels and a tight one on the last.
int TimeLimit(int level, float distance) {
  const float f = 2.0f - 0.75f * (level - 2) / float(kLevels - 2);
  return static_cast<int>(std::ceil(Estimate(distance) * f / 10.0f) * 10.0f);
}

std::vector<LevelDef> Build() {
  struct Pair {
    int a, b;
    RoutePlan r;
    float score;
  };
  std::vector<Pair> pairs;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      if (a == b || (a == kLevel1Start && b == kLevel1Dest)) continue;
      RoutePlan r = PlanRoute(a, b);
      pairs.push_back({a, b, r, r.distance + 400.0f * r.switches.size()});
    }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const Pair& x, const Pair& y) { return x.score < y.score; });

  std::vector<LevelDef> out(kLevels);
  std::set<std::pair<int, std::string>> used_subs;  // no two levels from one start to one sub-station
  out[0].level = 1;
  out[0].start = kLevel1Start;
  out[0].dest = kLevel1Dest;
  out[0].route = PlanRoute(kLevel1Start, kLevel1Dest);
  out[0].seconds = 300;
  for (int n = 2; n <= kLevels; ++n) {
    const Pair& p = pairs[n - 2];
    LevelDef& d = out[n - 1];
    d.level = n;
    d.start = p.a;
    d.dest = p.b;
    d.route = p.r;
    if (IsSubstationLevel(n) && !p.r.stationsPassed.empty()) {
      // The last intermediate station before the destination not yet a target from this start.
      for (auto it = p.r.stationsPassed.rbegin(); it != p.r.stationsPassed.rend(); ++it) {
        const std::string prefix = "StationMiddle_";
        if (it->rfind(prefix, 0) != 0) continue;
        if (!used_subs.insert({p.a, it->substr(prefix.size())}).second) continue;
        d.sub = it->substr(prefix.size());
        d.route = PlanRoute(p.a, p.b, d.sub);
        break;
      }
    }
    if (IsCounterLevel(n)) {
      d.counter = 2 + n / 30;
      for (int k = 0; k < d.counter; ++k)
        d.counterAt.push_back(d.route.distance * (k + 1) / (d.counter + 2.0f));
    }
    d.aiTrains = n >= 75 ? 3 : (n >= 50 ? 2 : (n >= 20 ? 1 : 0));
    for (int k = 0; k < d.aiTrains; ++k) d.aiAt.push_back(d.route.distance * (k + 1) / (d.aiTrains + 1.5f));
    d.seconds = TimeLimit(n, d.counter ? d.counterAt.back() + 200.0f : d.route.distance);
  }
  return out;
}

}  // namespace

const std::vector<LevelDef>& Levels() {
  static const std::vector<LevelDef> levels = Build();
  return levels;
}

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
  for (const char* s : kStateNames) c->DestinationStationName.push_back(s);
  return c;
}

std::shared_ptr<game::StringNameManager> MakeWorldSceneNames() {
  auto n = std::make_shared<game::StringNameManager>();
  n->LevelName = kLevelScene;
  return n;
}

std::vector<std::string> SubstationNames() {
  std::vector<std::string> out;
  for (const LevelDef& d : Levels()) out.push_back(d.sub);
  return out;
}

std::vector<int> LevelTargets() {
  std::vector<int> out;
  for (const LevelDef& d : Levels()) out.push_back(d.counter > 0 ? d.counter : kNoCounterTarget);
  return out;
}

}  // namespace content::world
