#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "autodrive/AutoDriver.h"
#include "common/Names.h"
#include "content/art/Coaches.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/Charactermove.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "content/world/WorldLevels.h"
#include "fixtures/FailingStore.h"
#include "content/world/WorldMap.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

namespace w = content::world;
using namespace platform;

namespace {

float YawGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

class WorldScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderrEnabled(false);
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Random::InitState(3);
  }
  Runtime rt;
  autodrive::AutoDriver driver{rt};
};

}  // namespace

TEST(WorldData, NinetyLevelsEachOnItsOwnRouteWithNamesThatMatchTheStops) {
  auto c = w::MakeWorldConfigure();
  ASSERT_EQ(c->StationTimervalues.size(), 90u);
  ASSERT_EQ(c->Startpointindexes.size(), 90u);
  ASSERT_GE(c->LevelIndexes.size(), 99u);
  ASSERT_EQ(c->StationRotationValues.size(), 100u);
  ASSERT_EQ(c->DestinationStationName.size(), 10u);
  ASSERT_EQ(c->MainStationNames.size(), 10u);
  EXPECT_EQ(c->MainStationNames[2], "THIRUVANANTHAPURAM");
  std::set<std::pair<int, int>> pairs;
  for (int n = 1; n <= 90; ++n) {
    const int a = c->Startpointindexes[n - 1], b = c->LevelIndexes[n - 1];
    ASSERT_TRUE(a >= 0 && a < 10 && b >= 0 && b < 10 && a != b) << n;
    EXPECT_TRUE(pairs.insert({a, b}).second) << "level " << n << " repeats a route";
    EXPECT_GT(c->StationTimervalues[n - 1], 0);
  }
  // Each state's stop point carries the destination name after its seven-character prefix.
  for (int s = 0; s < 10; ++s) {
    const w::Station* st = w::TheWorld().Main(s);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(common::NameAfterPrefix(w::StopName(*st), common::kMainStopPrefix),
              c->DestinationStationName[s]);
  }
  for (const std::string& sub : w::SubstationNames()) {
    if (sub.empty()) continue;
    const w::Station* st = w::TheWorld().Middle(sub);
    ASSERT_NE(st, nullptr) << sub;
    EXPECT_EQ(common::NameAfterPrefix(w::StopName(*st), common::kMiddleStopPrefix), sub);
  }
  EXPECT_EQ(w::MakeWorldSceneNames()->LevelName, w::kLevelScene);
}

TEST(WorldData, LaterLevelsAreLongerWithMoreJunctionsTrafficAndLessSpareTime) {
  const auto& levels = w::Levels();
  auto avg = [&](int from, int to, auto f) {
    double sum = 0;
    for (int n = from; n <= to; ++n) sum += f(levels[n - 1]);
    return sum / (to - from + 1);
  };
  auto distance = [](const w::LevelDef& d) { return d.route.distance; };
  auto junctions = [](const w::LevelDef& d) { return double(d.route.switches.size()); };
  auto traffic = [](const w::LevelDef& d) { return double(d.traffic.size()); };
  auto slack = [](const w::LevelDef& d) { return d.seconds / (45.0 + d.route.distance / 30.0); };
  EXPECT_LT(avg(2, 20, distance), avg(71, 90, distance));
  EXPECT_LT(avg(2, 20, junctions), avg(71, 90, junctions));
  EXPECT_LT(avg(2, 20, traffic), avg(71, 90, traffic));
  EXPECT_GT(avg(2, 20, slack), avg(71, 90, slack));
  // Counter levels, and levels whose target is an intermediate station, exist among them.
  int counters = 0, subs = 0;
  for (const auto& d : levels) {
    counters += d.counter > 0;
    subs += !d.sub.empty();
  }
  EXPECT_GE(counters, 3);
  EXPECT_GE(subs, 3);
}

TEST(WorldData, EveryRouteEndsWithTheSwitchIntoTheTargetsPlatform) {
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      if (a == b) continue;
      w::RoutePlan r = w::PlanRoute(a, b);
      ASSERT_FALSE(r.switches.empty());
      const w::Station* dest = w::TheWorld().Main(b);
      EXPECT_EQ(r.switches.back().junction, w::LoopJunctionName(*dest, r.clockwise));
      EXPECT_LE(r.distance, w::TheWorld().ring.length() / 2 + 1);
    }
}

TEST_F(WorldScene, TheLevelSceneTurnsTheStartStationAndSpawnsTheTrainOnItsPlatform) {
  const int level = 42;
  ASSERT_EQ(driver.Launch(level), "");
  const w::LevelDef& d = w::Levels()[level - 1];
  auto* route = game::AllstationsContainer::Obj.get();
  ASSERT_NE(route, nullptr);
  // Only this level's content is on.
  EXPECT_NE(GameObject::Find("Level42"), nullptr);
  EXPECT_EQ(GameObject::Find("Level41"), nullptr);
  GameObject* start = route->_Allstations[d.start].get();
  ASSERT_NE(start, nullptr);
  const float yaw = route->gameData->StationRotationValues[d.start * 10 + d.dest];
  EXPECT_LT(YawGap(start->transform()->eulerAngles().y, yaw), 0.5f);
  game::Engine* e = game::Engine::Obj.get();
  ASSERT_NE(e, nullptr);
  Transform* loco = e->_Enginebodies[0]->transform();
  EXPECT_LT(Vector3::Distance(loco->position(), start->transform()->position()), 60.0f);
  EXPECT_LT(YawGap(loco->eulerAngles().y, yaw), 3.0f);
  // The start's stop point is off; the target is marked.
  EXPECT_FALSE(route->_AllstationFinishpoints[d.start]->activeSelf());
  if (d.sub.empty()) {
    EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, w::TheWorld().states[d.dest].name);
    auto* cs = route->_AllstationFinishpoints[d.dest]->GetComponent<game::CheckStation>();
    EXPECT_TRUE(cs->Finderobj->activeSelf());
  } else {
    EXPECT_EQ(game::AllstationsContainer::TargetSubStationName, d.sub);
  }
  // Every junction the route switches exists with the turn the plan pushes.
  for (const auto& s : d.route.switches) {
    GameObject* j = GameObject::Find(s.junction);
    ASSERT_NE(j, nullptr) << s.junction;
    auto* cj = j->GetComponent<game::CheckJunction>();
    ASSERT_NE(cj, nullptr);
    EXPECT_EQ(cj->_Directionref, s.turn == w::Turn::Right ? game::CheckJunction::Direction::Right
                                                          : game::CheckJunction::Direction::Left);
    EXPECT_FALSE(cj->isSwitched());
  }
}

// A spread of levels, driven end to end through the HUD's controls.
TEST_F(WorldScene, TheDriverCompletesASpreadOfLevelsWithTimeToSpare) {
  for (int level : {2, 15, 42, 66, 90}) {
    autodrive::Result r = driver.Drive(level);
    EXPECT_TRUE(r.complete) << autodrive::Describe(r);
    EXPECT_GE(r.limit - r.seconds, 0.15 * r.limit) << autodrive::Describe(r);
    EXPECT_GE(r.stars, 1);
  }
}

// Starting platforms lie on curves of the line, where the train's straight-laid last coaches stand
// metres beside the rails: every car still runs on the rails from the first frame to the level's end.
TEST_F(WorldScene, EveryCarOfTheTrainRunsOnTheRailsFromSpawnToTheEnd) {
  for (int level : {6, 10, 12, 90}) {
    std::vector<int> off;
    std::vector<bool> held;
    autodrive::Result r = driver.Drive(level, 1, true, [&] {
      auto& bodies = game::Engine::Obj->_Enginebodies;
      off.resize(bodies.size(), 0);
      held.resize(bodies.size(), false);
      for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* b = bodies[i].get();
        // A car released from a hold takes to the rails in the next step.
        if (!b->isKinematic() && !held[i] && !b->onRail()) ++off[i];
        held[i] = b->isKinematic();
      }
    });
    EXPECT_TRUE(r.complete) << autodrive::Describe(r);
    for (size_t i = 0; i < off.size(); ++i) EXPECT_EQ(off[i], 0) << "level " << level << " car " << i;
  }
}

// A level's result is one event: a reward that cannot be stored takes the stars and the next level
// with it, so that a later run that earns them pays the reward.
TEST_F(WorldScene, AResultWhoseRewardCannotBeStoredKeepsNothingOfIt) {
  fixtures::FailingStore store;
  game::Levelselction::Initializedata();
  const int cash = PlayerPrefs::GetInt("TotalCash");
  store.RefuseWritesOf("TotalCash");
  autodrive::Result r = driver.Drive(2);
  ASSERT_TRUE(r.complete) << autodrive::Describe(r);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCash"), cash);
  EXPECT_EQ(game::Levelselction::GetLevelStarstatus(2), 0);
  EXPECT_NE(game::Levelselction::GetLevelStatus(3), 1);
}

// Across a spread of levels and every train, the whole group sits inside the first coach, at its
// windows, by the time the boarding pause gives the controls back.
TEST_F(WorldScene, EveryPassengerIsSeatedInTheFirstCoachBeforeTheBoardingPauseEnds) {
  using C = content::art::CoachLayout;
  const int levels[] = {2, 9, 17, 26, 38, 47, 55, 64, 71, 83, 90};
  for (size_t k = 0; k < std::size(levels); ++k) {
    const int level = levels[k], train = 1 + static_cast<int>(k % 5);
    bool boarding = false, checked = false;
    autodrive::Result r = driver.Drive(level, train, true, [&] {
      auto* ui = game::UIcontrols::Obj.get();
      if (checked || !ui) return;
      if (ui->IsPassengersGettingIntoTrain) {
        boarding = true;
        return;
      }
      if (!boarding) return;
      checked = true;
      auto* people = game::CharactersHandler::Obj.get();
      ASSERT_TRUE(people);
      ASSERT_FALSE(people->_Allchars.empty());
      Transform* coach = game::Engine::Obj->_Enginebodies[1]->transform();
      for (auto& c : people->_Allchars) {
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->seated()) << "level " << level << " " << c->name();
        EXPECT_TRUE(c->transform()->IsChildOf(coach)) << "level " << level << " " << c->name();
        const Vector3 p = coach->InverseTransformPoint(c->transform()->position());
        EXPECT_LT(std::fabs(p.x), C::kHalfWidth - 0.3f) << "level " << level;
        EXPECT_NEAR(p.y, C::kFloorY, 0.05f) << "level " << level;
        EXPECT_LT(std::fabs(p.z), C::kDoorZ - C::kDoorWidth) << "level " << level;
      }
    });
    EXPECT_TRUE(checked) << "level " << level << " never boarded: " << autodrive::Describe(r);
  }
}

TEST_F(WorldScene, TheTutorialLevelIsPlayedByAnsweringItsHints) {
  autodrive::Result r = driver.Drive(1);
  EXPECT_TRUE(r.complete) << autodrive::Describe(r);
  EXPECT_EQ(game::Levelselction::GetLevelStatus(2), 1);
}

// The tutorial level stands in the same kind of world as the others: ground under it, platforms and
// announcers at its stations, passengers who board, and scenery along its route.
TEST_F(WorldScene, TheTutorialLevelHasGroundStationsWithPassengersAndAnnouncersAndScenery) {
  ASSERT_EQ(driver.Launch(1), "");
  EXPECT_NE(GameObject::Find("Ground"), nullptr);
  EXPECT_NE(GameObject::Find("PlatformSlab_PUNJAB"), nullptr);
  EXPECT_NE(GameObject::Find("Enableallnow"), nullptr);
  EXPECT_NE(GameObject::Find("TutorialGrove1"), nullptr);
  auto* route = game::AllstationsContainer::Obj.get();
  ASSERT_NE(route, nullptr);
  std::set<std::string> announced;
  for (auto& a : route->_Allstationanouncements)
    if (a) announced.insert(a->StationName);
  EXPECT_EQ(announced, (std::set<std::string>{"PUNJAB", "BIHAR"}));
  auto* people = game::CharactersHandler::Obj.get();
  ASSERT_NE(people, nullptr);
  ASSERT_FALSE(people->_Allchars.empty());
  // They wait on the platform beside the waiting coaches, not in the void.
  GameObject* punjab = route->_Allstations[0].get();
  for (auto& c : people->_Allchars) {
    const Vector3 p = c->transform()->position();
    EXPECT_LT(Vector3::Distance(p, punjab->transform()->position()), 40.0f) << c->name();
    EXPECT_GT(p.y, 0.5f) << c->name();
  }

  autodrive::Result r = driver.Drive(1);
  ASSERT_TRUE(r.complete) << autodrive::Describe(r);
  people = game::CharactersHandler::Obj.get();
  ASSERT_NE(people, nullptr);
  for (auto& c : people->_Allchars) EXPECT_TRUE(c && c->seated());
}

TEST_F(WorldScene, LeavingTheJunctionsAloneEndsTheRunOnTheResumePage) {
  // The first level whose route meets a siding before its target.
  int level = 0;
  for (const auto& d : w::Levels())
    if (d.level >= 2 && d.route.switches.size() >= 2) {
      level = d.level;
      break;
    }
  ASSERT_GT(level, 0);
  autodrive::Result r = driver.Drive(level, 1, false);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.reason, "CRASHED!") << autodrive::Describe(r);
}

TEST(WorldData, InAThirdOfTheLevelsAComputerDrivenTrainCrossesTheRouteAfterItsTrigger) {
  int crossing = 0;
  for (const auto& d : w::Levels()) {
    bool crosses = false;
    for (const auto& t : d.traffic) {
      if ((t.from.inside > 0) == (t.to.inside > 0)) continue;
      crosses = true;
      // Set off by the player's train well before the crossing, which lies on the way to the target.
      EXPECT_LT(t.trigger + 300, t.from.along) << "level " << d.level;
      EXPECT_LT(t.from.along, d.route.distance) << "level " << d.level;
    }
    crossing += crosses && d.level >= 2;
  }
  EXPECT_GE(3 * crossing, w::kLevels - 1);
}

// The train that crosses is timed so that a train driven flat out meets it at the crossing, and one
// that slows down lets it pass.
TEST_F(WorldScene, ACrossingTrainMeetsATrainDrivenFlatOutAndLetsOneThatSlowsDownPass) {
  for (int level : {21, 62, 90}) {
    autodrive::Result flat = driver.Drive(level, 1, true, {}, false);
    EXPECT_EQ(flat.reason, "CRASHED!") << autodrive::Describe(flat);
    autodrive::Result careful = driver.Drive(level);
    EXPECT_TRUE(careful.complete) << autodrive::Describe(careful);
    EXPECT_GE(careful.limit - careful.seconds, 0.15 * careful.limit);
    EXPECT_NE(careful.traffic.find("crossed the route, the driver held back"), std::string::npos) << careful.traffic;
  }
}

TEST(AutoDriverText, OneLineALevel) {
  autodrive::Result ok{7, true, 95, 200, 3, "", ""};
  EXPECT_EQ(autodrive::Describe(ok), "level 7: complete in 95 s, stars 3");
  autodrive::Result bad{8, false, 12, 200, 0, "CRASHED!", ""};
  EXPECT_EQ(autodrive::Describe(bad), "level 8: failed: CRASHED!");
}
