/*
 * Checks how scenery gets into a level: pieces switched on one by one in a fixed order, prefabs
 * created at start-up or after a delay, and profile keys written when a level starts without them.
 * Objects are made inside a BuildScope, which holds back start-up until it closes, so fields can
 * be filled in after a component is added. The clock then moves in steps of 0.01 s, which sets the
 * precision of the measured times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/ProfileKeys.h"
#include "levelplay/world/Enableallnow.h"
#include "levelplay/world/Spawners.h"
#include "platform/core/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

constexpr float kStep = 0.01f;

struct SceneryTest : ::testing::Test {
  Runtime rt;
};

TEST_F(SceneryTest, PiecesComeOnOneEveryFifteenHundredthsFromOneSecond) {
  std::vector<GameObject*> pieces;
  game::Enableallnow* e;
  {
    Runtime::BuildScope scope(rt);
    GameObject* holder = GameObject::Create("Scenery");
    e = holder->AddComponent<game::Enableallnow>();
    for (int k = 1; k <= 77; ++k) {
      pieces.push_back(GameObject::Create("Piece" + std::to_string(k)));
      pieces.back()->SetActive(false);
      // Piece numbers count from 1 but the list from 0, so piece k sits at index k - 1 here and in
      // the lookups below.
      e->obj.push_back(pieces.back());
    }
  }
  EXPECT_EQ(game::Enableallnow::Instanceobj.get(), e);
  std::vector<std::pair<int, double>> on;  // piece number, time it came on
  // The 1400 ticks make 14 s. The last piece is due after 1 + 76 * 0.15 = 12.4 s, or about 13.2 s
  // if each delay runs one step over.
  for (int i = 0; i < 1400; ++i) {
    rt.Tick(kStep);
    for (int k = 1; k <= 77; ++k) {
      // A piece is recorded once, at the first tick that finds it active, so the list holds the
      // order of switching on.
      bool seen = std::any_of(on.begin(), on.end(), [k](auto& p) { return p.first == k; });
      if (!seen && pieces[k - 1]->activeSelf()) on.push_back({k, rt.time()});
    }
  }
  ASSERT_EQ(on.size(), 77u);
  for (size_t i = 0; i < on.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(on[i].first, e->Piecenumbers[i]);
    // Each delay counts from the frame of the previous switch-on.
    if (i == 0) {
      EXPECT_NEAR(on[i].second, 1.0, 1.5 * kStep);
    } else {
      // A delay can end only on a tick, so 0.15 s may stretch by up to one step. The accepted gap
      // is 0.15 to 0.16 s, with 0.0001 s for rounding at either end.
      EXPECT_NEAR(on[i].second - on[i - 1].second, 0.15 + kStep / 2, kStep / 2 + 1e-4);
    }
  }
  EXPECT_EQ(on.front().first, 73);
  EXPECT_EQ(on[75].first, 77);
  // Piece 76 is switched on last, after all the others.
  EXPECT_EQ(on.back().first, 76);
  EXPECT_EQ(e->count, 77);
  EXPECT_FALSE(e->IsInvoking("Enableall"));
  // A set drops duplicates, so 77 entries prove that no number occurs twice in the order.
  std::set<int> numbers(e->Piecenumbers.begin(), e->Piecenumbers.end());
  EXPECT_EQ(numbers.size(), 77u);
}

TEST_F(SceneryTest, ShortPieceListSkipsTheMissingNumbersInTheirTurn) {
  game::Enableallnow* e;
  std::vector<GameObject*> pieces;
  {
    Runtime::BuildScope scope(rt);
    e = GameObject::Create("Scenery")->AddComponent<game::Enableallnow>();
    for (int k = 1; k <= 10; ++k) {
      pieces.push_back(GameObject::Create("Piece"));
      pieces.back()->SetActive(false);
      e->obj.push_back(pieces.back());
    }
  }
  while (e->count < 14) rt.Tick(kStep);  // the 14th turn is number 6
  // Number 6 is at index 5. The count reaches 14 with only ten pieces listed, so turns without a
  // piece are counted too and the others keep their place in the order.
  EXPECT_TRUE(pieces[5]->activeSelf());
  EXPECT_FALSE(pieces[8]->activeSelf());  // number 9 comes at index 19
  // 63 turns remain. At 0.16 s or less each they take about 10.1 s, well within the 13 s.
  rt.RunSeconds(13.0f, kStep);
  for (auto* p : pieces) EXPECT_TRUE(p->activeSelf());
  EXPECT_EQ(e->count, 77);
}

TEST_F(SceneryTest, SpawnersCreateTheirTemplatesAtTheirPose) {
  auto bench = std::make_shared<Prefab>();
  bench->name = "Bench";
  // The tag is how the test finds the created copies, whichever spawner made them.
  bench->build = [](GameObject& g) { g.SetTag("Prop"); };
  rt.AddResource<Prefab>("Props/Bench", bench);
  game::Instantiateobj *later, *missing;
  {
    Runtime::BuildScope scope(rt);
    GameObject* a = GameObject::Create("BenchSpot");
    a->transform()->SetPosition({5, 0, 9});
    a->transform()->SetEulerAngles({0, 45, 0});
    later = a->AddComponent<game::Instantiateobj>();
    later->Objname = "Props/Bench";
    later->Timevalue = 2;
    missing = GameObject::Create("Nothing")->AddComponent<game::Instantiateobj>();
    // Nothing is registered under this name. The delayed call must still be used up, without
    // adding an object.
    missing->Objname = "Props/Fountain";
    missing->Timevalue = 0.5f;
    GameObject* b = GameObject::Create("LampSpot");
    b->transform()->SetPosition({-3, 1, 0});
    b->transform()->SetEulerAngles({0, 90, 0});
    b->AddComponent<game::Instantiateobject>()->Objecttoinstantiate = bench;
  }
  auto props = [] { return GameObject::FindGameObjectsWithTag("Prop"); };
  // No tick has run yet, so this copy was made when the scope closed. The delayed one is bracketed
  // below by 1.9 s and 2.1 s.
  ASSERT_EQ(props().size(), 1u);
  EXPECT_EQ(props()[0]->transform()->position(), Vector3(-3, 1, 0));
  EXPECT_NEAR(props()[0]->transform()->eulerAngles().y, 90.0f, 1e-3f);
  rt.RunSeconds(1.9f, kStep);
  EXPECT_EQ(props().size(), 1u);
  rt.RunSeconds(0.2f, kStep);
  ASSERT_EQ(props().size(), 2u);
  GameObject* spawned = props()[1];
  EXPECT_EQ(spawned->transform()->position(), Vector3(5, 0, 9));
  // The delayed spawner takes only the position of its spot: the 45 degree turn is not passed on,
  // while the copy at the lamp spot did take its 90 degrees.
  EXPECT_NEAR(Quaternion::Angle(spawned->transform()->rotation(), Quaternion::Identity()), 0.0f, 1e-3f);
  EXPECT_FALSE(missing->IsInvoking("Instantiatenow"));
}

TEST_F(SceneryTest, LevelStartedWithoutTheMenuGetsAProfile) {
  // Stored keys are wiped first, so those found below must have been written while the two
  // components started.
  PlayerPrefs::DeleteAll();
  ASSERT_FALSE(PlayerPrefs::HasKey(common::ProfileKeys::TotalCash));
  {
    Runtime::BuildScope scope(rt);
    GameObject::Create("Themes")->AddComponent<game::InstantiateThemePieces>();
    GameObject::Create("Triggers")->AddComponent<game::ThemeTriggerhandler>();
  }
  EXPECT_TRUE(PlayerPrefs::HasKey(common::ProfileKeys::TotalCash));
  EXPECT_TRUE(PlayerPrefs::HasKey(common::ProfileKeys::Totallevelsunlocked));
  EXPECT_TRUE(game::ThemeTriggerhandler::Obj);
}

}  // namespace
