// The train page and the station map inside the real menu scene: from the main menu to a bought train,
// the level page's map, a bought pair and its level launched.
#include <gtest/gtest.h>

#include "common/GameConfigure.h"
#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "content/menu/StationMapBuilder.h"
#include "content/menu/UpgradePageBuilder.h"
#include "fixtures/FailingStore.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Menupage.h"
#include "menus/pages/Upgradepage.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Selectable.h"

using game::Levelselction;
using game::Upgradepage;
using namespace platform;

namespace {

// Each test gets a new fixture with its own Runtime, but the page state lives in static fields and
// in PlayerPrefs, which the tests share. SetUp therefore resets the statics these tests rely on
// before the scene is built.
class MenuFlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    game::Menupage::IsUpgradeshown = false;
    Levelselction::Selectedlevlenumber = 0;
    Levelselction::Startpointindex = 0;
    Levelselction::Destinationpointindex = 1;
    Levelselction::Tempdestinationindex = 1;
    Upgradepage::Currenttrainnum = 0;
    game::UIcontrols::Engineselected = 1;
    game::UIcontrols::LevelNumber = 2;
    // The slot shuffle on the level page draws random numbers; a fixed seed makes each run draw
    // the same ones.
    Random::InitState(99);
    content::RegisterAll(rt_);
    // Build runs inside the scene load, so the page pointers are filled once LoadSceneNow returns.
    rt_.RegisterScene("MenuWithPages", -1, [this] { Build(); });
    ASSERT_TRUE(rt_.LoadSceneNow("MenuWithPages"));
    Frames(1);
  }
  void TearDown() override {
    PlayerPrefs::DeleteAll();
    game::Menupage::IsUpgradeshown = false;
    game::UIcontrols::LevelNumber = 2;
  }

  // The real menu scene, which puts the two pages into their places.
  void Build() {
    content::menu::BuildMenuScene();
    // The pages can be hidden at this point, so the search has to include inactive objects.
    menu_ = rt_.FindObjectOfType<game::Menupage>(true);
    level_ = rt_.FindObjectOfType<Levelselction>(true);
    trains_ = rt_.FindObjectOfType<game::Upgradepage>(true);
  }

  void Frames(int n) { rt_.RunFrames(n, kFrame); }
  void Seconds(float s) { rt_.RunSeconds(s, kFrame); }
  // Invokes the button's handler directly, without a pointer, but first insists that a player
  // could press it. A failed ASSERT here leaves just this helper; the test itself goes on.
  static void Press(const Ref<GameObject>& g) {
    ASSERT_TRUE(g && g->activeInHierarchy());
    auto* b = g->GetComponent<Button>();
    ASSERT_TRUE(b && b->IsInteractable()) << g->name();
    b->onClick.Invoke();
  }

  Runtime rt_;
  // Not owned: these point at components of the menu scene and are of no use once the level scene
  // has replaced it.
  game::Menupage* menu_ = nullptr;
  Levelselction* level_ = nullptr;
  Upgradepage* trains_ = nullptr;
};

TEST_F(MenuFlowTest, BuyATrainPickAPairBuyItAndPlayItsLevel) {
  PlayerPrefs::SetInt(Upgradepage::TotalCash, 40000);
  menu_->ShowUpgradepage();
  Seconds(0.3f);
  ASSERT_TRUE(trains_->gameObject()->activeSelf());
  for (int i = 0; i < 3; ++i) trains_->Nextbuttonclicked();
  Press(trains_->Buybtn);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 40000 - content::UpgradePageLayout::kPrices[3]);
  Press(trains_->Selectbtn);
  // The engine number is the train index plus one: train 3 becomes engine 4.
  EXPECT_EQ(game::UIcontrols::Engineselected, 4);
  Seconds(0.3f);
  EXPECT_FALSE(trains_->gameObject()->activeSelf());
  ASSERT_TRUE(level_->gameObject()->activeSelf());
  EXPECT_TRUE(level_->Mapobj->activeSelf());  // drawn a quarter second after the opening

  // The first start choice, through the list with its hints.
  Press(level_->Dropdownbuttondown);
  Seconds(0.3f);
  Press(level_->AllStatesbtns[4]);
  // The destination shuffle settles about 0.6 s after the choice; reading the slot earlier could
  // give a passing draw and the wrong price.
  Seconds(0.7f);
  EXPECT_EQ(Levelselction::Startpointindex, 4);
  EXPECT_TRUE(level_->Buybtn->activeSelf());
  const int cash = PlayerPrefs::GetInt(Upgradepage::TotalCash);
  // Prices are indexed by the slot, not by the destination station.
  const int price = level_->LevelPrices[static_cast<size_t>(Levelselction::Tempdestinationindex)];
  Press(level_->Buybtn);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), cash - price);
  // Copied before the press, so the checks compare with the pair that was chosen and not with what
  // the launch leaves in the statics.
  const int s = Levelselction::Startpointindex, d = Levelselction::Destinationpointindex;
  Press(level_->Playbtn);
  const int n = Levelselction::Selectedlevlenumber;
  // SetUp left 0 here, so a larger value comes from the press. It also keeps the n - 1 indexes
  // below from going negative.
  ASSERT_GT(n, 1);
  EXPECT_EQ(level_->gameData->Startpointindexes[static_cast<size_t>(n - 1)], s);
  EXPECT_EQ(level_->gameData->LevelIndexes[static_cast<size_t>(n - 1)], d);
  EXPECT_EQ(game::UIcontrols::LevelNumber, n);
  EXPECT_EQ(game::AllstationsContainer::MainstationNumber, s);
  EXPECT_EQ(game::AllstationsContainer::DestinationStationNumber, d);
  Frames(1);
  EXPECT_EQ(rt_.activeScene().name, "Levelscene");
}

// A purchase is one event: when the store refuses its second write, the coins are not taken either.
TEST_F(MenuFlowTest, APurchaseWhoseSecondWriteFailsCostsNothing) {
  fixtures::FailingStore store;
  Levelselction::Initializedata();
  PlayerPrefs::SetInt(Upgradepage::TotalCash, 40000);
  menu_->ShowUpgradepage();
  Seconds(0.3f);
  for (int i = 0; i < 3; ++i) trains_->Nextbuttonclicked();
  // The refusal names the ownership key and not the coin key, so an unchanged balance means the
  // payment was held back or undone.
  store.RefuseWritesOf(Upgradepage::AlltrainsStatus);
  Press(trains_->Buybtn);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 40000);
  // The padding makes index 3 exist even if the stored string is empty or short; at() would throw
  // otherwise.
  EXPECT_NE((PlayerPrefs::GetString(Upgradepage::AlltrainsStatus) + "0000").at(3), '1');

  // Train 3 was not bought and so has no select button. Going back to train 0, which is owned, is
  // what lets the test reach the level page.
  for (int i = 0; i < 3; ++i) trains_->Previousbuttonclicked();
  Press(trains_->Selectbtn);
  Seconds(0.3f);
  Press(level_->Dropdownbuttondown);
  Seconds(0.3f);
  Press(level_->AllStatesbtns[4]);
  Seconds(0.7f);
  ASSERT_TRUE(level_->Buybtn->activeSelf());
  store.RefuseWritesOf(Upgradepage::Totallevelsunlocked);
  Press(level_->Buybtn);
  // Still the full 40000, as neither refused purchase took anything.
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 40000);
  EXPECT_TRUE(level_->Buybtn->activeSelf()) << "the pair is still for sale";
}

}  // namespace
