/*
 * Drives the demo pages the way a player would: a test opens a scene, taps buttons by object name,
 * steps frames or seconds, then compares label text, the active scene, stored prefs and the pages
 * reported in the log. The level number, the prefs and the log outlive a scene load, so tests set
 * the level before opening a scene and clear the log just before the step whose reports they
 * compare. Page objects belong to their scene and are looked up again after a reload.
 */
#include <climits>
#include <string>

#include "adsservices/adsservices_fixture.h"
#include "adsservices/demo/InGameSample.h"
#include "adsservices/demo/LevelCompleteSample.h"
#include "adsservices/demo/LevelFailSample.h"
#include "adsservices/demo/LevelSelectionSample.h"
#include "adsservices/demo/MenuSample.h"
#include "adsservices/demo/PreLFPage.h"
#include "adsservices/demo/UpgradeSample.h"
#include "content/demo_pages/DemoPages.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

using common::PageType;
using platform::GameObject;
using platform::PlayerPrefs;

// The four demo scenes, with the run-long objects of the first scene alive.
class DemoPagesTest : public AdsServicesTest {
 protected:
  void SetUp() override {
    AdsServicesTest::SetUp();
    // A static outlives each test, so without this reset a level such as 6 would carry over into
    // the next test in the same process.
    game::InGameSample::CurrentLvl = 0;
    content::RegisterDemoPages(rt);
  }
  void Open(const std::string& scene) {
    rt.LoadSceneNow(scene);
    // One frame lets the new page do its start work, so its labels and its report are there when
    // the test reads them.
    Frames(1);
  }
  // Taps the button of that name in the open scene.
  void Tap(const std::string& name) {
    GameObject* go = rt.Find(name);
    // A fatal assertion leaves only this helper; the calling test carries on after the failed tap.
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<platform::Button>()->OnPointerClick();
  }
  // A tap that loads another scene takes effect at the end of the frame.
  void TapAndLoad(const std::string& name) {
    Tap(name);
    Frames(2);
  }
  std::string Text(const std::string& name) {
    GameObject* go = rt.Find(name);
    // A missing object yields a marker such as "(missing CoinsTxt)", so the comparison fails with
    // the name in its message instead of crashing.
    return go ? go->GetComponent<platform::Text>()->text() : "(missing " + name + ")";
  }
  std::string Scene() const { return rt.activeScene().name; }
  // Warnings of taps whose bound method does not exist.
  int BindingWarnings() const {
    int n = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 0 or 1.
    // Lines dropped by log.Clear() no longer count.
    for (auto& l : log.lines()) n += l.rfind("warning: UI binding:", 0) == 0;
    return n;
  }
};

TEST_F(DemoPagesTest, EachPageShowsTheDemoCoinsAndReportsItselfWhenItStarts) {
  struct Case {
    const char* scene;
    PageType page;
  };
  const Case cases[] = {{"MenuSample", PageType::Menu},
                        {"LevelSelectionSample", PageType::LvlSelection},
                        {"UpgradeSample", PageType::Upgrade}};
  for (const Case& c : cases) {
    log.Clear();
    Open(c.scene);
    EXPECT_EQ(Text("CoinsTxt"), "Coins:100") << c.scene << ": a fresh install holds 100";
    // Comparing the whole list also catches a page that reports twice.
    EXPECT_EQ(Reports(), std::vector<PageType>{c.page}) << c.scene;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins")) << "showing the count stores nothing";
}

TEST_F(DemoPagesTest, CoinButtonsAddToTheDemoCountOnly) {
  PlayerPrefs::SetInt("TotalCash", 500);
  Open("LevelSelectionSample");
  Tap("AddCoinsBtn");
  EXPECT_EQ(Text("CoinsTxt"), "Coins:200");
  Open("UpgradeSample");
  EXPECT_EQ(Text("CoinsTxt"), "Coins:200") << "the count persists";
  Tap("AddCoinsBtn");
  EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 300);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalCash"), 500) << "the game's wallet is not touched";

  // Written behind the open page's back: the next tap must start from the stored value. Adding 100
  // to INT_MAX - 10 would pass the int range by 90.
  PlayerPrefs::SetInt("MyCoins", INT_MAX - 10);
  Tap("AddCoinsBtn");
  EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), INT_MAX) << "a huge stored count is held, not wrapped";
}

TEST_F(DemoPagesTest, TheMenuVideoPaysTheDemoCountOnlyWhenItRewarded) {
  Open("MenuSample");
  auto* menu = rt.FindObjectOfType<game::MenuSample>();
  ASSERT_NE(menu, nullptr);
  Tap("WatchVideoBtn");  // the manager holds the answer; nothing is paid yet
  EXPECT_EQ(Text("CoinsTxt"), "Coins:100");

  // Calling the callback directly stands in for the video's answer, so both outcomes can be tried
  // on the same page.
  menu->VideoCallback(false);
  EXPECT_EQ(Text("CoinsTxt"), "Coins:100");
  EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins"));
  menu->VideoCallback(true);
  // The unset count reads as 100 and the reward adds 1000; this is the first write of the key.
  EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 1100);
  EXPECT_EQ(Text("CoinsTxt"), "Coins:1100");
}

TEST_F(DemoPagesTest, MenuButtonsThatForwardToTheFrameworkKeepThePageWhereItIs) {
  Open("MenuSample");
  for (const char* name : {"LBBtn", "ACHBtn", "MoreGamesBtn", "SubmitScoreBtn", "ShowAdBtn",
                           "ShowRewardVideoAdBtn", "FBLoginBtn", "FBShareBtn", "ValidateIntegrationBtn",
                           "LoadInterstitialBtn", "ShowInterstitialBtn", "ShowRewardedVideoBtn"}) {
    Tap(name);
    // A load takes effect at the end of a frame, so without this step an unwanted scene change
    // would go unseen.
    Frames(1);
    EXPECT_EQ(Scene(), "MenuSample") << name;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins")) << "the framework's rewards go to the game's wallet";
  EXPECT_EQ(BindingWarnings(), 0);
}

TEST_F(DemoPagesTest, TheFlowRunsFromTheMenuToALevelAndTheBackButtonsReturn) {
  Open("MenuSample");
  TapAndLoad("PlayBtn");
  EXPECT_EQ(Scene(), "LevelSelectionSample");
  TapAndLoad("BackBtn");
  EXPECT_EQ(Scene(), "MenuSample");
  TapAndLoad("PlayBtn");
  TapAndLoad("Level3");
  // Picking a level stores its number but leads to the upgrade page; the car tapped there starts
  // the level.
  EXPECT_EQ(Scene(), "UpgradeSample");
  EXPECT_EQ(game::InGameSample::CurrentLvl, 3);
  TapAndLoad("BackBtn");
  EXPECT_EQ(Scene(), "LevelSelectionSample");
  TapAndLoad("Level3");
  log.Clear();
  TapAndLoad("Car2");
  EXPECT_EQ(Scene(), "InGameSample");
  EXPECT_EQ(Text("LvlNo"), "Level3");
  EXPECT_EQ(Reports(), std::vector<PageType>{PageType::InGame});
}

TEST_F(DemoPagesTest, TheLevelButtonsIgnoreTapsForThreeSeconds) {
  game::InGameSample::CurrentLvl = 2;
  Open("InGameSample");
  auto* complete = game::LevelCompleteSample::instance.get();
  auto* prefail = game::PreLFPage::instance.get();
  ASSERT_NE(complete, nullptr);
  ASSERT_NE(prefail, nullptr);
  EXPECT_FALSE(complete->gameObject()->activeSelf()) << "the popups hide themselves at creation";
  EXPECT_FALSE(prefail->gameObject()->activeSelf());
  EXPECT_FALSE(game::LevelFailSample::instance->gameObject()->activeSelf());

  // 2.8 s is still inside the three-second wait; the further 0.3 s below brings the total to 3.1
  // s, just past it.
  Seconds(2.8f);
  Tap("LCBtn");
  Tap("LFBtn");
  EXPECT_FALSE(complete->gameObject()->activeSelf());
  EXPECT_FALSE(prefail->gameObject()->activeSelf());
  Seconds(0.3f);
  Tap("LCBtn");
  EXPECT_TRUE(complete->gameObject()->activeSelf());
}

TEST_F(DemoPagesTest, LevelCompleteReportsItsScoreAndNextGoesOnToTheFollowingLevel) {
  game::InGameSample::CurrentLvl = 3;
  Open("InGameSample");
  Seconds(3.1f);
  log.Clear();
  Tap("LCBtn");
  auto* complete = game::LevelCompleteSample::instance.get();
  EXPECT_EQ(Text("CoinsTxt"), "1000");
  EXPECT_EQ(Reports(), std::vector<PageType>{PageType::LC});
  GameObject* panel = complete->PopUp.get();
  // Read before any frame runs, while the panel is still at the start of its drop.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 1000) << "the panel drops in from above";
  Seconds(0.5f);
  EXPECT_NEAR(panel->transform()->localPosition().y, 0, 1e-3);

  log.Clear();
  TapAndLoad("NextBtn");
  EXPECT_EQ(Scene(), "InGameSample");
  // Next reloads the same scene, so the scene name proves little; the raised level, the label and
  // the fresh report show the move from 3 to 4.
  EXPECT_EQ(game::InGameSample::CurrentLvl, 4);
  EXPECT_EQ(Text("LvlNo"), "Level4");
  EXPECT_EQ(Reports(), std::vector<PageType>{PageType::InGame});

  // The reloaded page starts its three-second wait anew, so each round waits again before tapping.
  Seconds(3.1f);
  Tap("LCBtn");
  TapAndLoad("RetryBtn");
  EXPECT_EQ(Text("LvlNo"), "Level4") << "retry keeps the level";
  Seconds(3.1f);
  Tap("LCBtn");
  TapAndLoad("CloseBtn");
  EXPECT_EQ(Scene(), "MenuSample");
}

TEST_F(DemoPagesTest, TheDoubleRewardDoublesTheShownFigureOnEachRewardedVideo) {
  Open("InGameSample");
  Seconds(3.1f);
  Tap("LCBtn");
  auto* complete = game::LevelCompleteSample::instance.get();
  Tap("DoubleRewardBtn");
  EXPECT_EQ(Text("CoinsTxt"), "1000");
  complete->DoubleRewardCallback(false);
  EXPECT_EQ(Text("CoinsTxt"), "1000");
  complete->DoubleRewardCallback(true);
  EXPECT_EQ(Text("CoinsTxt"), "2000");
  complete->DoubleRewardCallback(true);
  EXPECT_EQ(Text("CoinsTxt"), "4000");
  // From 4000, 19 doublings give 2,097,152,000, which still fits; the 20th would pass INT_MAX and
  // is capped. The other 20 check that the cap holds.
  for (int i = 0; i < 40; ++i) complete->DoubleRewardCallback(true);
  EXPECT_EQ(complete->lvlCompleteCoins(), INT_MAX) << "held at the int range";
  EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins")) << "the figure is not paid into the demo count";
}

TEST_F(DemoPagesTest, TheFailPathReportsThePreFailPageBeforeShowingIt) {
  game::InGameSample::CurrentLvl = 6;
  Open("InGameSample");
  Seconds(3.1f);
  auto* prefail = game::PreLFPage::instance.get();
  std::vector<bool> shown_at_report;
  // The hook runs as each line is logged, so it samples the popup's state at the moment of the
  // report, which a check after the tap could not do.
  log.on_line = [&](const std::string& line) {
    if (ReportedPage(line) == PageType::PreLF) shown_at_report.push_back(prefail->gameObject()->activeSelf());
  };
  log.Clear();
  Tap("LFBtn");
  // The hook captures locals by reference, so it is removed before later taps add samples or the
  // test returns.
  log.on_line = nullptr;
  EXPECT_EQ(shown_at_report, std::vector<bool>{false});
  EXPECT_TRUE(prefail->gameObject()->activeSelf());
  EXPECT_EQ(prefail->Desc->text(), "You Crashed");
  EXPECT_TRUE(prefail->WatchToContinueBtn->activeSelf());
  GameObject* close = prefail->CloseBtn.get();
  EXPECT_FLOAT_EQ(close->transform()->localScale().x, 0) << "the close button grows in";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(close->transform()->localScale().y, 0) << "after a 0.5 s wait";
  // 1.2 s in all: the 0.5 s wait plus at most 0.7 s of growth.
  Seconds(0.9f);
  EXPECT_NEAR(close->transform()->localScale().x, 1, 1e-3);

  // Several popups have a button of this name; the tap lands on the one showing, here the pre-fail
  // page, which gives way to the fail popup.
  Tap("CloseBtn");
  auto* fail = game::LevelFailSample::instance.get();
  EXPECT_FALSE(prefail->gameObject()->activeSelf());
  EXPECT_TRUE(fail->gameObject()->activeSelf());
  EXPECT_EQ(Reports(), (std::vector<PageType>{PageType::PreLF, PageType::LF}));

  TapAndLoad("RetryBtn");
  EXPECT_EQ(Scene(), "InGameSample");
  EXPECT_EQ(Text("LvlNo"), "Level6");
  Seconds(3.1f);
  Tap("LFBtn");
  Tap("WatchToContinueBtn");
  Frames(2);
  EXPECT_FALSE(game::PreLFPage::instance->gameObject()->activeSelf());
  EXPECT_FALSE(game::LevelFailSample::instance->gameObject()->activeSelf());
  EXPECT_EQ(Scene(), "InGameSample") << "the in-game page stays";
  // No new wait is needed: the scene was not reloaded, so this page is already past its three
  // seconds.
  Tap("LFBtn");
  Tap("CloseBtn");
  // This second CloseBtn is the fail popup's, and it leads to the menu.
  TapAndLoad("CloseBtn");
  EXPECT_EQ(Scene(), "MenuSample");
}

TEST_F(DemoPagesTest, TheSessionLabelShowsTheLaunchCountHalfASecondAfterStart) {
  // The empty case has no stored key and must show 1; a stored 7 is shown as 7, not raised by the
  // page.
  for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{7}}) {
    // Clears the key left by the previous pass.
    PlayerPrefs::DeleteAll();
    if (stored) PlayerPrefs::SetInt("SessionCount", *stored);
    Open("UpgradeSample");
    EXPECT_EQ(Text("SessionCountText"), "");
    Seconds(0.5f);
    EXPECT_EQ(Text("SessionCountText"), "SessionCount=" + std::to_string(stored.value_or(1)));
  }
}

// A demo page that starts the run (on the command line) brings the manager and its companions up
// first, and the manager then leaves the player on that page.
TEST_F(DemoPagesTest, APageThatStartsTheRunBringsTheRunLongObjectsUp) {
  platform::Destroy(ads->gameObject());
  // The destroyed manager is gone only once a frame has run; the instance then tests false.
  Frames(1);
  ASSERT_FALSE(game::AdManager::instance);
  Open("MenuSample");
  ASSERT_TRUE(game::AdManager::instance);
  // Ten seconds leave room for a delayed scene change by the new manager, which must not come.
  Seconds(10);
  EXPECT_EQ(Scene(), "MenuSample");
  EXPECT_EQ(Reports(), std::vector<PageType>{PageType::Menu});
  TapAndLoad("PlayBtn");
  // The log is not cleared in between, so the menu's earlier report still leads the list.
  EXPECT_EQ(Reports(), (std::vector<PageType>{PageType::Menu, PageType::LvlSelection}));
  EXPECT_EQ(BindingWarnings(), 0);
}
