/*
 * Checks how junctions switch, how a route is laid out and how the locomotive's trigger dispatch
 * reaches junctions and groups. Objects are created in the current Runtime, so a Runtime has to
 * exist before a helper builds into it, and one step lets the track components take up their
 * starting state. The route tests hand their choices over through static fields of
 * AllstationsContainer and UIcontrols, which outlive a test and are therefore put back by the
 * fixture. The closing test calls the trigger callbacks by hand instead of driving a train through
 * the volumes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/TrainRig.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckJunction.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/track/CheckTrigger.h"
#include "platform/render/Renderer.h"

using namespace platform;
using fixtures::Steps;
using game::AllstationsContainer;
using game::CheckJunction;
using game::SetTrackStatus;

namespace {

struct Junction {
  CheckJunction* j;
  BoxCollider* own;
};

// Fields are filled after AddComponent, so callers step the runtime once before they look at the
// state; after that step a Default junction has switched itself and the mesh is hidden.
Junction MakeJunction(CheckJunction::Direction dir) {
  GameObject* g = GameObject::Create("Junction");
  g->SetTag("Turntrigger");
  auto* own = g->AddComponent<BoxCollider>();
  own->SetIsTrigger(true);
  g->AddComponent<MeshRenderer>();
  auto* j = g->AddComponent<CheckJunction>();
  j->Disablecollider = GameObject::Create("Main")->AddComponent<BoxCollider>();
  j->Enablecollider = GameObject::Create("Branch")->AddComponent<BoxCollider>();
  j->_Directionref = dir;
  return {j, own};
}

TEST(JunctionTest, StartsAtRestOrSwitchedWhenDefault) {
  Runtime rt;
  auto left = MakeJunction(CheckJunction::Direction::Left);
  auto def = MakeJunction(CheckJunction::Direction::Default);
  Steps(rt, 1);
  EXPECT_FALSE(left.j->isSwitched());
  EXPECT_TRUE(left.own->enabled());
  EXPECT_FALSE(left.j->gameObject()->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(def.j->isSwitched());
  EXPECT_FALSE(def.own->enabled());
  EXPECT_TRUE(def.j->Enablecollider->enabled());
  // Drivers cannot switch a Default junction, and only the matching turn switches the others.
  left.j->CheckTurnNow(CheckJunction::Direction::Right);
  EXPECT_FALSE(left.j->isSwitched());
  left.j->CheckTurnNow(CheckJunction::Direction::Left);
  EXPECT_TRUE(left.j->isSwitched());
  // A repeated matching turn leaves the junction switched; it does not toggle back.
  left.j->CheckTurnNow(CheckJunction::Direction::Left);
  EXPECT_TRUE(left.j->isSwitched());
}

TEST(JunctionTest, GroupTriggerSetsAndResetsInOrder) {
  Runtime rt;
  auto a = MakeJunction(CheckJunction::Direction::Left);
  auto b = MakeJunction(CheckJunction::Direction::Default);
  GameObject* g = GameObject::Create("Group");
  g->SetTag("SetorReset");
  g->AddComponent<MeshRenderer>();
  auto* group = g->AddComponent<SetTrackStatus>();
  // The null entry checks that an empty slot in the list is tolerated by both passes, Set and
  // Reset.
  group->CheckJunctionstatusObjs = {a.j, b.j, nullptr};
  Steps(rt, 1);
  EXPECT_FALSE(g->GetComponent<MeshRenderer>()->enabled());
  group->CheckTracksStatusNow();
  EXPECT_TRUE(a.j->isSwitched());
  group->_trackstatus = SetTrackStatus::Trackstatus::Reset;
  group->CheckTracksStatusNow();
  EXPECT_FALSE(a.j->isSwitched());
  // A reset leaves a Default junction switched with its trigger off.
  EXPECT_TRUE(b.j->isSwitched());
  EXPECT_FALSE(b.own->enabled());
  // Missing colliders and an empty group are skipped.
  a.j->Disablecollider = nullptr;
  a.j->SetJuntctionNow();
  a.j->ResetJunctionNow();
  // This one lives on the stack with no GameObject, so the call has neither junctions nor an owner
  // to work on.
  SetTrackStatus empty;
  empty.SetTracksnow();
}

class RouteTest : public ::testing::Test {
 protected:
  // Static hand-over values are rewritten for each test. The rotation table holds its own index in
  // each slot, so an angle read back from a station tells which slot was used: 47 degrees means
  // slot 47.
  void SetUp() override {
    AllstationsContainer::MainstationNumber = 1;
    AllstationsContainer::DestinationStationNumber = 2;
    AllstationsContainer::TargetSubStationName = "";
    game::UIcontrols::LevelNumber = 2;
    data->StationTimervalues = {100, 200, 300};
    data->StationRotationValues.assign(100, 0.0f);
    for (int i = 0; i < 100; ++i) data->StationRotationValues[i] = static_cast<float>(i);
    data->DestinationStationName = {"PUNJAB", "HARYANA", "GUJARAT", "BIHAR",
                                    "KERALA", "ASSAM",   "GOA",     "ODISHA"};
  }
  void TearDown() override { SetUp(); }

  // Eight main stations with stop points "Finish_<name>", two intermediate "StationMiddle_<name>".
  AllstationsContainer* Build() {
    GameObject* g = GameObject::Create("Route");
    // The scope holds back Awake until it closes at the end of Build(). The container therefore
    // sees its config, stations and finish points already filled, and callers can check the result
    // without a step.
    Runtime::BuildScope scope(Runtime::Current());
    auto* c = g->AddComponent<AllstationsContainer>();
    c->gameData = data;
    for (size_t i = 0; i < data->DestinationStationName.size(); ++i) {
      GameObject* st = GameObject::Create("Station" + std::to_string(i));
      st->SetActive(false);
      st->transform()->SetPosition({0, 0, 100.0f * i});
      c->_Allstations.push_back(st);
      GameObject* fp = GameObject::Create("Finish_" + data->DestinationStationName[i]);
      auto* cs = fp->AddComponent<game::CheckStation>();
      cs->Finderobj = GameObject::Create("Marker" + std::to_string(i));
      cs->Finderobj->SetActive(false);
      c->_AllstationFinishpoints.push_back(fp);
    }
    // The duplicate NAGPUR lets a test tell marking by name from stopping at the first match.
    for (const char* n : {"StationMiddle_NAGPUR", "StationMiddle_NAGPUR", "StationMiddle_JHANSI"}) {
      GameObject* m = GameObject::Create(n);
      auto* cs = m->AddComponent<game::CheckStation>();
      cs->Finderobj = GameObject::Create("MidMarker");
      cs->Finderobj->SetActive(false);
      cs->Colliderobj = GameObject::Create("MidCollider");
      cs->Colliderobj->SetActive(false);
      c->_Allmiddlestations.push_back(m);
    }
    c->Peopleobj = GameObject::Create("People");
    return c;
  }
  static bool Marker(GameObject* holder) {
    return holder->GetComponent<game::CheckStation>()->Finderobj->activeSelf();
  }

  Runtime rt;
  std::shared_ptr<game::GameConfigure> data = std::make_shared<game::GameConfigure>();
};

TEST_F(RouteTest, StartStationTurnedTargetMarkedTimerAndNamePublished) {
  AllstationsContainer::MainstationNumber = 4;
  AllstationsContainer::DestinationStationNumber = 7;
  game::UIcontrols::LevelNumber = 3;
  auto* c = Build();
  EXPECT_EQ(AllstationsContainer::Obj.get(), c);
  // Start and destination act as tens and units of the rotation slot: 4 and 7 give 47. Station
  // numbers index their lists from 0, while levels count from 1, so level 3 reads timer slot 2,
  // which is 300.
  EXPECT_EQ(c->LevelValue, 47);
  EXPECT_EQ(c->AssignTimervalue, 300);
  GameObject* start = c->_Allstations[4].get();
  EXPECT_TRUE(start->activeSelf());
  EXPECT_NEAR(start->transform()->eulerAngles().y, 47.0f, 1e-3f);
  // Station 4 is the departure, so its own stop point is hidden while the marker of stop 7 is
  // shown.
  EXPECT_FALSE(c->_AllstationFinishpoints[4]->activeSelf());
  EXPECT_EQ(AllstationsContainer::TargetDestinationName, "ODISHA");
  EXPECT_EQ(c->Peopleobj->transform()->position(), start->transform()->position());
  EXPECT_NEAR(c->Peopleobj->transform()->eulerAngles().y, 47.0f, 1e-3f);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Marker(c->_AllstationFinishpoints[i].get()), i == 7) << i;
  for (auto& m : c->_Allmiddlestations) EXPECT_FALSE(Marker(m.get()));
}

TEST_F(RouteTest, SubStationTargetMarksEveryStationOfThatName) {
  // A sub-station name takes precedence over DestinationStationNumber, so no finish point is
  // marked although destination 2 is still set.
  AllstationsContainer::TargetSubStationName = "NAGPUR";
  GameObject* short_named = GameObject::Create("Station");
  short_named->AddComponent<game::CheckStation>();
  auto* c = Build();
  c->_Allmiddlestations.push_back(short_named);
  c->Awake();  // the set-up again, now with a name shorter than the prefix among the stations
  EXPECT_TRUE(Marker(c->_Allmiddlestations[0].get()));
  EXPECT_TRUE(Marker(c->_Allmiddlestations[1].get()));
  EXPECT_FALSE(Marker(c->_Allmiddlestations[2].get()));
  for (auto& f : c->_AllstationFinishpoints) EXPECT_FALSE(Marker(f.get()));
}

TEST_F(RouteTest, OutOfRangeHandOverSkipsOnlyTheStepsThatNeedIt) {
  struct Case {
    int start, dest, level;
  };
  // The first three cases break one value each (start 9 of 8 stations, destination 12, level 40)
  // and the last breaks all three. A bad value may cancel only the work that depends on it: with
  // destination 12 and level 2 the timer is still 200.
  for (Case k : {Case{9, 2, 2}, Case{1, 12, 2}, Case{1, 2, 40}, Case{-1, -3, 0}}) {
    Runtime local;
    AllstationsContainer::MainstationNumber = k.start;
    AllstationsContainer::DestinationStationNumber = k.dest;
    game::UIcontrols::LevelNumber = k.level;
    // The name is seeded so that a skipped assignment can be told from one that wrote something
    // else.
    AllstationsContainer::TargetDestinationName = "before";
    auto* c = Build();
    Steps(local, 1);
    EXPECT_EQ(c->AssignTimervalue, k.level >= 1 && k.level <= 3 ? data->StationTimervalues[k.level - 1] : 0);
    if (k.dest < 0 || k.dest >= 8) {
      EXPECT_EQ(AllstationsContainer::TargetDestinationName, "before");
    }
  }
}

TEST_F(RouteTest, ReArmingShowsAllButTheServedStation) {
  auto* c = Build();
  c->EnableStationsNow("GUJARAT");
  // Stop names are compared after their prefix is cut off, so "Finish_GUJARAT" matches and slot 2
  // is the one left hidden.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c->_AllstationFinishpoints[i]->activeSelf(), i != 2) << i;
  for (auto& m : c->_Allmiddlestations) {
    EXPECT_TRUE(m->activeSelf());
    EXPECT_TRUE(m->GetComponent<game::CheckStation>()->Colliderobj->activeSelf());
  }
  // An unknown name also brings back slot 2, hidden by the call before: each call sets the state
  // afresh instead of only hiding.
  c->EnableStationsNow("NOWHERE");
  for (auto& f : c->_AllstationFinishpoints) EXPECT_TRUE(f->activeSelf());
  // Stop names shorter than their prefix carry no station name: they never match.
  c->_AllstationFinishpoints[0]->SetName("Fin");
  c->EnableStationsNow("Fin");
  EXPECT_TRUE(c->_AllstationFinishpoints[0]->activeSelf());
}

TEST_F(RouteTest, StartMovesTheRigShowsHelpAndAnnouncementsMute) {
  game::UIcontrols::LevelNumber = 9;
  data->StationTimervalues.resize(9, 60);
  GameObject* rig = GameObject::Create("Rig");
  rig->AddComponent<game::Camfollow>();
  auto* c = Build();
  // These are assigned after Build(), which works because the help is chosen in the first step and
  // not during Awake.
  c->Level2help = GameObject::Create("Help2");
  c->Level2help->SetActive(false);
  c->Level3help = GameObject::Create("Help3");
  c->Level3help->SetActive(false);
  GameObject* ann = GameObject::Create("Announcer");
  auto* a1 = ann->AddComponent<AudioSource>();
  auto* a2 = ann->AddComponent<AudioSource>();
  c->_Allstationanouncements = {ann->AddComponent<game::StationAnouncement>()};
  Steps(rt, 1);
  EXPECT_EQ(rig->transform()->position(), c->_Allstations[1]->transform()->position());
  EXPECT_TRUE(c->Level2help->activeSelf());
  EXPECT_FALSE(c->Level3help->activeSelf());
  // Both sources sit on the announcer object, so muting has to reach more than the first
  // AudioSource found.
  c->Allstaionsanouncementsstatus(true);
  EXPECT_TRUE(a1->mute());
  EXPECT_TRUE(a2->mute());
  c->Allstaionsanouncementsstatus(false);
  EXPECT_FALSE(a1->mute());
}

}  // namespace

namespace {

TEST(TriggerDispatchTest, JunctionHeldWhileInsideAndGroupsApplyOnlyAgainstTheirHeading) {
  Runtime rt;
  auto t = fixtures::MakeTrain();
  auto* dispatch = t.bodies[0]->gameObject()->AddComponent<game::CheckTrigger>();
  auto junction = MakeJunction(CheckJunction::Direction::Right);
  GameObject* g = GameObject::Create("Group");
  g->SetTag("SetorReset");
  auto* group_box = g->AddComponent<BoxCollider>();
  auto* group = g->AddComponent<SetTrackStatus>();
  group->CheckJunctionstatusObjs = {junction.j};
  Steps(rt, 1);
  t.bodies[0]->SetIsKinematic(true);
  // With the locomotive at yaw 0, the group's yaw is itself the heading difference in the cases
  // below.
  t.bodies[0]->transform()->SetRotation(Quaternion::Identity());
  // Track triggers act only once the locomotive is coupled.
  t.engine->isEngineattached = true;
  // Entering a junction volume does not switch it; the engine just remembers the object for a
  // later turn command, and leaving the volume drops it again.
  dispatch->OnTriggerEnter(junction.own);
  EXPECT_EQ(t.engine->CheckTriggerObj.get(), junction.j->gameObject());
  dispatch->OnTriggerExit(junction.own);
  EXPECT_FALSE(t.engine->CheckTriggerObj);
  // Aligned with the locomotive: no effect. Turned against it (170 < d <= 271): applied.
  struct Case {
    float yaw;
    bool applies;
  };
  for (Case c : {Case{0, false}, Case{169.5f, false}, Case{170.5f, true}, Case{180, true}, Case{270.5f, true},
                 Case{271.5f, false}}) {
    // An applied case leaves the junction switched, so it is reset before each case.
    junction.j->ResetJunctionNow();
    g->transform()->SetEulerAngles({0, c.yaw, 0});
    dispatch->OnTriggerEnter(group_box);
    EXPECT_EQ(junction.j->isSwitched(), c.applies) << c.yaw;
  }
}

}  // namespace
