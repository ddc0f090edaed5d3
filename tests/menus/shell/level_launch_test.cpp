// The level page played through its buttons: the grid, the arrows, the launch and its hand-over.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "content/world/WorldLevels.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelstatus.h"
#include "menus/pages/Upgradepage.h"
#include "platform/core/Prefab.h"
#include "platform/services/Settings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "publishersdk/sdk/KelmoSdk.h"

using namespace platform;
using content::menu::LevelButtonName;
using game::AllstationsContainer;
using game::Levelselction;

namespace {

// Reaches the page by pressing the menu's button, then reads the outcome from the static hand-over
// fields that the level scene takes over.
class LevelPage : public fixtures::MenuRig {
 protected:
  // An ASSERT failing in here ends this helper alone, so the test goes on with the failure
  // recorded. The half second lets the change from the menu to the level page finish.
  void OpenLevelPage() {
    OpenMenu();
    ASSERT_TRUE(Click("Levelsbtn"));
    Seconds(0.5f);
    ASSERT_TRUE(Shown("Levelselection"));
  }
  // Finds buttons of pages that are scrolled away as well, since the lookup ignores visibility;
  // nullptr when the object or its component does not exist.
  game::Levelstatus* Button(int level) {
    GameObject* g = Named(LevelButtonName(level));
    return g ? g->GetComponent<game::Levelstatus>() : nullptr;
  }
  // The container moves 1200 to the left per page, so page index 3 stands at -3600 and the last,
  // index 8, at -9600.
  float ContainerX() { return Levelselction::Obj->Containerobj->transform()->localPosition().x; }
};

TEST_F(LevelPage, OpenLevelLaunchesItsSceneWithTheHandOverAndAClosedOneDoesNothing) {
  OpenLevelPage();
  EXPECT_FALSE(Shown("Mainmenu"));
  // Level 1 open and numbered, level 2 closed.
  game::Levelstatus* one = Button(1);
  game::Levelstatus* two = Button(2);
  EXPECT_EQ(one->Currentimage->sprite(), one->Unlockedlevel);
  EXPECT_EQ(one->_levelnumbertext->text(), "1");
  EXPECT_EQ(two->Currentimage->sprite(), two->Lockedlevel);
  EXPECT_TRUE(OnScreen("WatchADButton"));

  ASSERT_TRUE(Click(LevelButtonName(2)));
  Frames(2);
  EXPECT_EQ(scene(), "Menupage");
  EXPECT_FALSE(Shown("LoadinSet"));
  // Still the rig's starting value: a closed level is not even recorded as selected.
  EXPECT_EQ(Levelselction::Selectedlevlenumber, 0);

  // A marker value; launching level 1 must not overwrite it, whereas level 36 further down stores
  // its own number there.
  Levelselction::AssignTimerIndexvalue = 12;
  ASSERT_TRUE(Click(LevelButtonName(1)));
  // The click's frame shows the loading overlay; the level is built at the end of that frame.
  EXPECT_EQ(scene(), "LEVEL1");
  EXPECT_EQ(game::UIcontrols::LevelNumber, 1);
  EXPECT_EQ(AllstationsContainer::MainstationNumber, 0);
  EXPECT_EQ(AllstationsContainer::DestinationStationNumber, 3);
  EXPECT_EQ(AllstationsContainer::TargetSubStationName, "");
  EXPECT_EQ(Levelselction::Rewardvalue, 4000);  // a price of 5000
  EXPECT_EQ(Levelselction::AssignTimerIndexvalue, 12);  // level 1 leaves it
  // The new scene's objects need frames to start before their static Obj can be checked.
  Frames(2);
  ASSERT_TRUE(game::AllstationsContainer::Obj);
  EXPECT_TRUE(game::UIcontrols::Obj);
}

TEST_F(LevelPage, LevelOnALaterPageLaunchesTheWorldSceneWithItsTargetAndComesBackToTheTrainPage) {
  // Level 36 runs to an intermediate station and costs 5000.
  const content::world::LevelDef& def = content::world::Levels()[35];
  // Guards the premise: without an intermediate station in the data, the target check below would
  // prove nothing.
  ASSERT_FALSE(def.sub.empty());
  OpenMenu();
  // Stored before the page is opened, so that the buttons pick it up when they refresh.
  game::Levelselction::SetLevelStatus(36);
  ASSERT_TRUE(Click("Levelsbtn"));
  Seconds(0.5f);
  EXPECT_FALSE(OnScreen(LevelButtonName(36)));
  // Ten levels to a page: (36 - 1) / 10 = 3, so three presses lead from the first page to the one
  // with level 36.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Click("Nextbtn"));
    Seconds(0.2f);
  }
  EXPECT_EQ(Levelselction::indexvalue, 3);
  EXPECT_FLOAT_EQ(ContainerX(), -3600);
  EXPECT_EQ(Button(36)->Currentimage->sprite(), Button(36)->Unlockedlevel);
  ASSERT_TRUE(Click(LevelButtonName(36)));
  EXPECT_EQ(scene(), content::world::kLevelScene);
  EXPECT_EQ(game::UIcontrols::LevelNumber, 36);
  EXPECT_EQ(Levelselction::AssignTimerIndexvalue, 36);
  EXPECT_EQ(AllstationsContainer::MainstationNumber, def.start);
  EXPECT_EQ(AllstationsContainer::DestinationStationNumber, def.dest);
  EXPECT_EQ(AllstationsContainer::TargetSubStationName, def.sub);
  EXPECT_EQ(Levelselction::Rewardvalue, 4000);
  Frames(2);
  ASSERT_TRUE(AllstationsContainer::Obj);
  EXPECT_EQ(AllstationsContainer::Obj->AssignTimervalue, def.seconds);
  // The levels share one scene, so the launched one must be shown and its neighbour must not.
  EXPECT_TRUE(Shown("Level36"));
  EXPECT_FALSE(Shown("Level35"));

  // The pause page's home button brings the menu back, which now opens on the train page.
  Seconds(3);
  ASSERT_TRUE(Click("Pause"));
  ASSERT_TRUE(Click("PauseHome"));
  Frames(1);
  EXPECT_EQ(scene(), "Menupage");
  // The main menu is there first and gives way to the train page within the next 0.3 s, so the
  // order of these checks matters.
  EXPECT_TRUE(Shown("Mainmenu"));
  Seconds(0.3f);
  EXPECT_FALSE(Shown("Mainmenu"));
  EXPECT_FALSE(Shown("Levelselection"));
  // The container starts where the scene put it; the page number is kept.
  EXPECT_FLOAT_EQ(ContainerX(), 0);
  EXPECT_EQ(Levelselction::indexvalue, 3);
}

TEST_F(LevelPage, LaunchLabelsShowTheRouteAndAnIntermediateTargetReplacesTheDestination) {
  OpenLevelPage();
  Levelselction* page = Levelselction::Obj.get();
  const auto& levels = content::world::Levels();
  // No frame runs between the two launches, so the scene change does not take place and the page
  // pointer stays valid for both.
  for (int n : {2, 36}) {
    const content::world::LevelDef& d = levels[n - 1];
    Levelselction::Selectedlevlenumber = n;
    page->Playbuttonclicked();
    EXPECT_EQ(page->Startstate->text(), page->gameData->MainStationNames[d.start]) << n;
    // The end label names the intermediate station when the level has one, otherwise the
    // destination looked up by its index.
    EXPECT_EQ(page->Endstate->text(), d.sub.empty() ? page->gameData->MainStationNames[d.dest] : d.sub) << n;
    EXPECT_EQ(AllstationsContainer::TargetSubStationName, d.sub) << n;
    EXPECT_FALSE(page->StartstationState->text().empty());
    EXPECT_TRUE(Shown("LoadinSet"));
  }
}

TEST_F(LevelPage, RewardFollowsThePriceAndAnUnknownPriceKeepsTheLastReward) {
  OpenLevelPage();
  Levelselction* page = Levelselction::Obj.get();
  // The order matters: 7000 is no known price, so it must keep the 6000 left by the 10000 case
  // before it.
  const struct { int price, reward; } cases[] = {{0, 2000}, {5000, 4000}, {10000, 6000}, {7000, 6000}};
  for (const auto& c : cases) {
    // Index 4 holds the price of level 5.
    page->LevelPrices[4] = c.price;
    Levelselction::Selectedlevlenumber = 5;
    page->Playbuttonclicked();
    EXPECT_EQ(Levelselction::Rewardvalue, c.reward) << c.price;
  }
}

TEST_F(LevelPage, LevelNumberOutsideTheDataLaunchesNothing) {
  OpenLevelPage();
  // 91 is one past the last level and 0 one before the first.
  for (int n : {0, -1, 91}) {
    Levelselction::Selectedlevlenumber = n;
    Levelselction::Obj->Playbuttonclicked();
    Frames(1);
    EXPECT_EQ(scene(), "Menupage") << n;
    // 2 is what the rig's SetUp stored, so the hand-over was not touched.
    EXPECT_EQ(game::UIcontrols::LevelNumber, 2) << n;
  }
}

TEST_F(LevelPage, ScrollBarShowsThePageOfTheLastOpenLevel) {
  const struct {
    int open;
    // Nine pages give eight steps of 0.125. Level 21 is on page index (21 - 1) / 10 = 2, hence 2 /
    // 8 = 0.25; level 81 is on index 8, hence 1.
    float value;
  } cases[] = {{1, 0}, {10, 0}, {11, 0.125f}, {20, 0.125f}, {21, 0.25f}, {80, 0.875f}, {81, 1}, {90, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Levelselction::ScrollValueFor(c.open), c.value) << c.open;

  OpenMenu();
  // With level 1 open already, this opens 1 to 25 without a gap. Level 25 is on page index 2,
  // which gives the 0.25 and the -2400 below.
  for (int n = 2; n <= 25; ++n) Levelselction::SetLevelStatus(n);
  ASSERT_TRUE(Click("Levelsbtn"));
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Levelselction::Obj->_scrollbar->value(), 0.25f);
  EXPECT_NEAR(ContainerX(), -2400, 0.5f);
  EXPECT_TRUE(OnScreen(LevelButtonName(25)));
}

TEST_F(LevelPage, ArrowsStopAtTheFirstAndLastPage) {
  OpenLevelPage();
  ASSERT_TRUE(Click("Prevbtn"));
  Seconds(0.2f);
  EXPECT_EQ(Levelselction::indexvalue, 0);
  EXPECT_FLOAT_EQ(ContainerX(), 0);
  // Eight steps reach the last page, so the ninth call must change nothing.
  for (int i = 0; i < 9; ++i) Levelselction::Obj->ClickedNext();
  Seconds(0.2f);
  EXPECT_EQ(Levelselction::indexvalue, 8);
  EXPECT_FLOAT_EQ(ContainerX(), -9600);
  EXPECT_TRUE(OnScreen(LevelButtonName(90)));
}

TEST_F(LevelPage, ButtonsShowTheStoredStarsAndAClosedLevelNone) {
  OpenMenu();
  Levelselction::SetLevelStatus(3);
  Levelselction::SetLevelStarsStatus(3, 2);
  game::Levelstatus* open = Button(3);
  game::Levelstatus* closed = Button(4);
  // Stars already on stay on; the refresh only switches on as many as are stored.
  open->Allstars[2]->SetActive(true);
  // All stars are lit beforehand, so the check below shows that the refresh switches them off for
  // a closed level and does not merely leave them dark.
  for (auto& s : closed->Allstars) s->SetActive(true);
  ASSERT_TRUE(Click("Levelsbtn"));
  Seconds(0.5f);
  EXPECT_TRUE(open->Allstars[0]->activeSelf());
  EXPECT_TRUE(open->Allstars[1]->activeSelf());
  EXPECT_TRUE(open->Allstars[2]->activeSelf());
  for (auto& s : closed->Allstars) EXPECT_FALSE(s->activeSelf());
  EXPECT_EQ(closed->Currentimage->sprite(), closed->Lockedlevel);
}

TEST_F(LevelPage, BackButtonSlidesTheMenuInToTheSamePlaces) {
  // Past the map's first-use hints, which hold the back button until a start state is chosen.
  common::KeyValue::SetString(common::ProfileKeys::Leveltutorialcheck, common::kTrue);
  OpenMenu();
  game::Menupage* menu = game::Menupage::Obj.get();
  std::vector<Vector3> start;
  // Taken before the menu is left, as the places to which the slide has to bring every piece back.
  for (auto& w : menu->Allobjs) start.push_back(w->transform()->localPosition());
  ASSERT_TRUE(Click("Levelsbtn"));
  Seconds(0.5f);
  ASSERT_TRUE(Click("Levelback"));
  // Samples the return at three moments: at 0.1 s the menu is still hidden, at 0.2 s it is shown
  // but above its place, and 0.3 s later it has settled and the level page is gone.
  Seconds(0.1f);
  EXPECT_FALSE(Shown("Mainmenu"));
  Seconds(0.1f);
  ASSERT_TRUE(Shown("Mainmenu"));
  EXPECT_GT(menu->Allobjs[0]->transform()->localPosition().y, start[0].y);  // still sliding down
  Seconds(0.3f);
  EXPECT_FALSE(Shown("Levelselection"));
  for (size_t i = 0; i < start.size(); ++i)
    EXPECT_TRUE(Vector3::Approximately(menu->Allobjs[i]->transform()->localPosition(), start[i])) << i;
  EXPECT_TRUE(OnScreen("Levelsbtn"));
}

}  // namespace

namespace {

// The level page's video button with the publisher SDK in the run: ads load in 1 s and last 2 s.
class LevelPageVideo : public LevelPage {
 protected:
  // The SDK keeps class-wide state and the settings are static, so both are cleared before the
  // component is created; the ad timings are in place by then.
  void SetUp() override {
    LevelPage::SetUp();
    Settings::Clear();
    Settings::Set("ads.load_delay", "1");
    Settings::Set("ads.show_seconds", "2");
    KelmoSdk::ResetClassState();
    GameObject::Create("SdkHolder")->AddComponent<KelmoSdk>()->moregameObj = std::make_shared<Prefab>();
  }
  // Undoes the set-up in reverse, leaving neither SDK state nor ad settings to tests that run
  // without them.
  void TearDown() override {
    KelmoSdk::ResetClassState();
    Settings::Clear();
    LevelPage::TearDown();
  }
};

TEST_F(LevelPageVideo, OnlyAWatchedVideoCreditsTheCoinsAndRefreshesTheLabel) {
  using common::KeyValue;
  using common::ProfileKeys;
  // The skipped ad runs first, so a credit given by mistake is seen against an untouched label.
  for (const char* result : {"skipped", "finished"}) {
    game::Menupage::IsUpgradeshown = false;  // opens on the main menu again
    OpenLevelPage();
    // Just over the 1 s an ad takes to load; the button is pressed once one is ready.
    Seconds(1.1f);
    ASSERT_TRUE(KelmoSdk::IsReady()) << result;
    Settings::Set("ads.network1.result", result);
    // Written straight to the store while the page is open, so the label still shows the older
    // text. That makes it visible whether the ad refreshes the label: it must after a finished ad
    // and must not after a skipped one.
    KeyValue::SetInt(ProfileKeys::TotalCash, 1234);
    const std::string before = Levelselction::Obj->Availabelcashtext->text();
    ASSERT_TRUE(Click("WatchADButton")) << result;
    // Outlasts the 2 s ad, so its result has been reported.
    Seconds(2.5f);
    const bool watched = std::string(result) == "finished";
    // The train page credits the coins when there is one; the label shows the balance either way.
    const int expected = 1234 + (watched && game::Upgradepage::Obj ? 5000 : 0);
    EXPECT_EQ(KeyValue::GetInt(ProfileKeys::TotalCash), expected) << result;
    EXPECT_EQ(Levelselction::Obj->Availabelcashtext->text(), watched ? std::to_string(expected) : before)
        << result;
  }
}

}  // namespace
