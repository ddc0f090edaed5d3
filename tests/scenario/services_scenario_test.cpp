// The manager's services as a player meets them: the game starts in "Splash", the menu opens, and the
// script presses the shipped controls by name.
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/bridge/WebViewController.h"
#include "platform/render/Camera.h"
#include "platform/services/HostExitView.h"
#include "scenario/Documents.h"
#include "scenario/GameRun.h"

namespace {

using scenario::CommonDocument;
using scenario::MenuDocument;

class ServicesScenario : public GameRun {};

TEST_F(ServicesScenario, SharingWithNoLinkSharesNothingStoresNothingAndSaysWhy) {
  SecondStart();  // offline: no document, so no share link
  Start("9 click Sharebtn\n10 click ShareBtn\n");
  PlayUntil(11);
  EXPECT_EQ(SceneName(), "Menupage");
  EXPECT_FALSE(common::KeyValue::HasKey("IsFBShared"));
  EXPECT_TRUE(bridge().sharedLinks().empty());
  ASSERT_FALSE(host().toasts().empty());
  EXPECT_EQ(host().toasts().back(), game::AdManager::kNoShareLinkToast);
  EXPECT_TRUE(Shown("SharePage"));  // the offer stays
}

TEST_F(ServicesScenario, SharingTheDocumentsLinkStoresItAndPays) {
  SecondStart();
  ServeDocuments(CommonDocument(), MenuDocument("", ""));
  Start("9 click Sharebtn\n10 click ShareBtn\n");
  PlayUntil(9.5);
  const int before = Coins();
  PlayUntil(12.5);
  EXPECT_EQ(common::KeyValue::GetString("IsFBShared"), "true");
  ASSERT_EQ(bridge().sharedLinks().size(), 1u);
  EXPECT_EQ(bridge().sharedLinks()[0], "https://share.test/app");
  EXPECT_EQ(Coins(), before + 200);
}

// A document is outside input: what is not a web or store address never reaches the host, and a
// newline in it cannot forge a log line.
TEST_F(ServicesScenario, HostAddressesFromTheDocumentsAreCheckedBeforeTheHostGetsThem) {
  SecondStart();
  ServeDocuments(CommonDocument("javascript:alert(1)"),
                 MenuDocument("https://games.test/more", "https://exit.test/a&#10;[error] forged line"));
  Start();
  PlayUntil(3);
  EXPECT_EQ(bridge().moreGamesViewUrl(), "https://games.test/more");
  EXPECT_EQ(bridge().exitViewUrl(), "");
  ASSERT_TRUE(game::AdManager::instance);
  EXPECT_EQ(game::AdManager::instance->ShareUrl, "");
  EXPECT_EQ(game::AdManager::instance->ExitLink, "");
  EXPECT_EQ(log.Starting("urlFB refused").size(), 1u);
  ASSERT_EQ(log.Starting("exitLink refused").size(), 1u);
  EXPECT_NE(log.Starting("exitLink refused")[0].find("https://exit.test/a\\n[error] forged line"),
            std::string::npos);
  for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(ServicesScenario, BackOnTheMenuWhileOnlineShowsTheHostsExitViewWhichGoesBackOrQuits) {
  SecondStart();
  ServeDocuments(CommonDocument(), MenuDocument("", "https://exit.test/bye"));
  Start("9 key down Escape\n9.05 key up Escape\n"
        "10 click HostExitBack\n"
        "11 key down Escape\n11.05 key up Escape\n"
        "12 click HostExitQuit\n");
  PlayUntil(9.5);
  ASSERT_EQ(SceneName(), "Menupage");
  platform::HostExitView* view = platform::HostExitView::Current();
  ASSERT_TRUE(view && view->shown());
  EXPECT_EQ(view->url(), "https://exit.test/bye");
  EXPECT_FALSE(Shown("ExitInNoNet"));  // the game's own popup stays closed
  EXPECT_TRUE(game::WebViewController::instance->showExitView);
  PlayUntil(10.5);
  EXPECT_FALSE(view->shown());
  EXPECT_FALSE(game::WebViewController::instance->showExitView);
  EXPECT_FALSE(rt.quitRequested());
  PlayUntil(12.5);
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(ServicesScenario, LeavingTheTrainPageSwitchesItsCameraOff) {
  SecondStart();
  Start("9 click Playbtn\n10 click Back\n11 click Settingsbtn\n");
  PlayUntil(9.8);
  auto* cam = platform::GameObject::Find("Upgradecam")->GetComponent<platform::Camera>();
  ASSERT_TRUE(cam);
  EXPECT_TRUE(cam->enabled());
  PlayUntil(11.5);
  EXPECT_FALSE(cam->enabled());
  EXPECT_TRUE(Shown("Settingspage"));
  EXPECT_TRUE(Shown("Menucam"));
  EXPECT_FALSE(Shown("Upgradeset"));
}

// A bought pair opens its level of the grid: with no coins, no pair on the map can be had.
TEST_F(ServicesScenario, NoPairOnTheMapOpensAGridLevelForNothing) {
  SecondStart();
  common::KeyValue::SetInt("TotalCash", 0);
  std::string script = "9 click Levelsbtn\n9.6 click Dropdownbuttondown\n10 click State2\n11 click Mapbuy\n";
  for (int k = 0; k < 9; ++k) {
    const double t = 11.3 + 0.4 * k;
    script += std::to_string(t) + " click DestinationNext\n" + std::to_string(t + 0.2) + " click Mapbuy\n";
  }
  Start(script);
  PlayUntil(9.5);
  const std::string open = common::KeyValue::GetString("Totallevelsunlocked");
  ASSERT_FALSE(open.empty());
  PlayUntil(15.5);
  EXPECT_EQ(common::KeyValue::GetString("Totallevelsunlocked"), open);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
