/*
 * Exercises the traffic between the game and its host in both directions: messages that the host
 * addresses to the bridge object by object and method name, and calls that the bridge makes to the
 * host class. The fake host records links, toasts and view addresses, and the tests read them
 * back.
 */
#include "adsservices/bridge/WebViewController.h"
#include "fixtures/StartupRig.h"

using game::WebViewController;
using platform::HostBridge;

namespace {

class HostBridgeTest : public StartupTest {
 protected:
  // The assertion matters because bridge() dereferences the instance without a check.
  void SetUp() override {
    StartupTest::SetUp();
    OfferedGiftBefore();
    Start();
    ASSERT_TRUE(WebViewController::instance);
  }
  WebViewController& bridge() { return *WebViewController::instance; }
  platform::HostScreen& screen() { return platform::HostScreen::Current(); }
};

TEST_F(HostBridgeTest, OpenLinkFromTheHostOpensTheStorePageOfThePackage) {
  ASSERT_TRUE(HostBridge::SendMessage(content::StartupLayout::kBridge, "OpenLink", "com.example.game_2"));
  ASSERT_EQ(screen().addresses().size(), 1u);
  EXPECT_EQ(screen().addresses()[0], "market://details?id=com.example.game_2");
  EXPECT_EQ(log.Count("---------- OpenLink=com.example.game_2"), 1);
}

TEST_F(HostBridgeTest, OpenLinkRefusesWhatIsNotAPackageName) {
  // Each row breaks the package form in one way: nothing at all, a query separator, a path, an
  // empty segment in the middle or at the start, a space.
  for (const char* bad : {"", "a&referrer=x", "com.x/../y", "com..x", ".com", "com x"}) {
    bridge().OpenLink(bad);
    EXPECT_TRUE(screen().addresses().empty()) << bad;
  }
}

TEST_F(HostBridgeTest, TheHostClosingItsViewClearsBothFlags) {
  bridge().ShowMoreGames();
  EXPECT_TRUE(bridge().showWebView);
  // Set directly, so that both flags are up before the message arrives.
  bridge().showExitView = true;
  ASSERT_TRUE(HostBridge::SendMessage(content::StartupLayout::kBridge, "veltohideWebView", "x"));
  EXPECT_FALSE(bridge().showWebView);
  EXPECT_FALSE(bridge().showExitView);
}

TEST_F(HostBridgeTest, ExitAppQuitsWhateverItIsGiven) {
  HostBridge::SendMessage(content::StartupLayout::kBridge, "ExitApp", "anything");
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(HostBridgeTest, HostCallsReachTheHostClass) {
  // LoadDummyUrls takes no arguments; it reads both addresses from the manager, so they must be
  // set first.
  game::AdManager::instance->ExitLink = "https://exit.example/page";
  game::AdManager::instance->MgLink = "https://more.example/page";
  EXPECT_TRUE(bridge().LoadDummyUrls());
  EXPECT_EQ(HostBridge::Current().exitViewUrl(), "https://exit.example/page");
  EXPECT_EQ(HostBridge::Current().moreGamesViewUrl(), "https://more.example/page");
  EXPECT_TRUE(bridge().ShowToastMsg("250 Coins added successfully"));
  EXPECT_EQ(screen().currentToast(), "250 Coins added successfully");
}

TEST_F(HostBridgeTest, WithoutTheHostClassEveryCallFailsAndSaysSo) {
  WebViewController::HostClassName = "";
  game::AdManager::instance->ExitLink = "https://exit.example/page";
  EXPECT_FALSE(bridge().LoadDummyUrls());
  EXPECT_FALSE(bridge().ShowToastMsg("hello"));
  EXPECT_EQ(HostBridge::Current().exitViewUrl(), "");
  EXPECT_EQ(screen().currentToast(), "");
  // LoadDummyUrls and ShowToastMsg each leave at least one line of their own.
  EXPECT_GE(log.Starting("host call ").size(), 2u);
  // The flag is set before the lookup and stays until the host says its view closed.
  bridge().ShowMoreGames();
  EXPECT_TRUE(bridge().showWebView);
}

}  // namespace
