/*
 * Follows a start from the first frame to the open menu: the welcome gift of a first run, the
 * eight second wait, the earlier opening when the promotion image is there, and the promotion
 * popup on a menu load. Tests that must change the manager before it starts call BuildStartup and
 * run the first frame themselves; the others call Start. Stored values such as the gift mark and
 * the session count have to be written before that first frame. Scene times are readings of the
 * simulated clock.
 */
#include <cstdint>
#include <limits>

#include "fixtures/StartupRig.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "menus/popups/WelcomeGiftPage.h"
#include "platform/render/Texture.h"
#include "publishersdk/promotion/MenuAdPage.h"

using game::AdManager;

namespace {

platform::SpritePtr AnImage() { return platform::Sprite::Create(std::make_shared<platform::Texture>(2, 2)); }

TEST_F(StartupTest, FirstStartOffersTheGiftAndOpensTheMenuOnlyEightSecondsAfterItCloses) {
  AdManager* m = Start();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(common::KeyValue::GetInt("SessionCount"), 1);
  // The manager keeps the count from before this start, 0, while the store already holds the
  // raised one, 1.
  EXPECT_EQ(m->SessionCount, 0);
  EXPECT_EQ(common::KeyValue::GetString("IsGotWelcomeGift"), "true");
  EXPECT_EQ(log.Count("------Give welcome gift"), 1);
  game::WelcomeGiftPage* gift = game::WelcomeGiftPage::instance.get();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->gameObject()->activeInHierarchy());
  EXPECT_FALSE(LoadingShown());  // the gift shows without the overlay
  // Twenty seconds is well past the eight second wait, so staying in the startup scene shows that
  // the wait does not begin while the gift is open.
  Seconds(20);
  EXPECT_EQ(rt.activeScene().name, content::StartupLayout::kScene);

  // Claiming credits the gift without the reward popup and closes the popup, which hands back to the
  // manager.
  const int before = Wallet();
  // Taken before the click, because the eight seconds count from the closing of the popup and not
  // from the start.
  double closed = rt.time();
  gift->claimBtnClick();
  EXPECT_EQ(Wallet(), before + m->WelcomeGiftReward);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  EXPECT_FALSE(game::CoinsAddedPopUp::instance->gameObject()->activeSelf());
  EXPECT_TRUE(LoadingShown());
  double opened = RunUntilScene("Menupage", 60);
  EXPECT_NEAR(opened - closed, 8, 0.15);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(m->IsMenuLoaded);
}

TEST_F(StartupTest, ASessionCountAtTheTopOfItsRangeDoesNotWrap) {
  OfferedGiftBefore();
  // Adding one to the largest 32-bit value would overflow, so the count has to stay where it is,
  // in the member as well as in the store.
  common::KeyValue::SetInt("SessionCount", std::numeric_limits<std::int32_t>::max());
  AdManager* m = Start();
  EXPECT_EQ(m->SessionCount, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(common::KeyValue::GetInt("SessionCount"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(StartupTest, AFirstStartWithoutAGiftPopupStillReachesTheMenu) {
  BuildStartup();
  // Cleared before the first frame, so the manager finds no popup when it starts. The gift still
  // counts as given, and the wait runs from the start because no closing will trigger it.
  game::WelcomeGiftPage::instance = nullptr;
  Frames(1);
  EXPECT_EQ(common::KeyValue::GetString("IsGotWelcomeGift"), "true");
  EXPECT_NEAR(RunUntilScene("Menupage", 30), 8, 0.25);
}

struct MenuOpening {
  const char* name;
  float image_at;  // seconds after start; < 0: before the manager starts; > 100: never
  double menu_at;
};
// googletest finds this overload by its name and argument type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const MenuOpening& c, std::ostream* os) { *os << c.name; }

class MenuOpeningTest : public StartupTest, public ::testing::WithParamInterface<MenuOpening> {};

TEST_P(MenuOpeningTest, TheFirstSequenceToWakeLoadsTheMenuOnce) {
  const MenuOpening& c = GetParam();
  OfferedGiftBefore();
  common::KeyValue::SetInt("SessionCount", 4);
  AdManager* m = BuildStartup();
  // This has to precede Frames(1), which starts the manager; an image set later would be the three
  // second case instead.
  if (c.image_at < 0) m->menuAdImg = AnImage();
  Frames(1);
  EXPECT_EQ(m->SessionCount, 4);
  EXPECT_EQ(common::KeyValue::GetInt("SessionCount"), 5);
  EXPECT_EQ(common::KeyValue::GetString("IsGotWelcomeGift"), "true");
  EXPECT_EQ(log.Count("------Give welcome gift"), 0);
  EXPECT_TRUE(LoadingShown());
  if (c.image_at >= 0 && c.image_at < 100) {
    Seconds(c.image_at);
    // What the configuration download does when the image has arrived.
    m->menuAdImg = AnImage();
    m->StartCoroutine(m->OpenMenuScene(0, true));
  }
  // RunUntilScene returns the clock reading, not the time it waited. For an image at 3 s the
  // result is therefore about 3, although the scene opens almost at once after the call.
  double opened = RunUntilScene("Menupage", 30);
  EXPECT_NEAR(opened, c.menu_at, 0.25);
  EXPECT_FALSE(LoadingShown());
  // Runs past the eight second mark, when the waiting sequence would wake too. The single log line
  // below shows that it does not load the menu a second time.
  Seconds(15);
  EXPECT_EQ(rt.activeScene().name, "Menupage");
  EXPECT_EQ(log.Starting("-------- CallToOpenMenuScene").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Starts, MenuOpeningTest,
                         ::testing::Values(MenuOpening{"OfflineOrNoImage", 1000, 8},
                                           MenuOpening{"ImageAfterThreeSeconds", 3, 3},
                                           MenuOpening{"ImageBeforeStart", -1, 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, TheStartupObjectsOutliveTheMenuAndLevelLoads) {
  OfferedGiftBefore();
  AdManager* m = Start();
  RunUntilScene("Menupage", 30);
  rt.LoadSceneNow("Level");
  Frames(1);
  EXPECT_EQ(AdManager::instance.get(), m);
  EXPECT_EQ(m->gameObject()->name(), "AdManager");
  EXPECT_TRUE(game::CallbacksController::instance);
  EXPECT_TRUE(game::CoinsAddedPopUp::instance);
  EXPECT_TRUE(game::WebViewController::instance);
  EXPECT_EQ(game::WebViewController::instance->gameObject()->name(), content::StartupLayout::kBridge);
  EXPECT_NE(KelmoSdk::Instance(), nullptr);
  ASSERT_TRUE(game::WelcomeGiftPage::instance);
  ASSERT_TRUE(MenuAdPage::instance);
  EXPECT_FALSE(game::WelcomeGiftPage::instance->gameObject()->activeSelf());
  EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
  EXPECT_TRUE(m->Loading);
  // A second manager here would mean that a scene load had built the startup objects again.
  EXPECT_EQ(rt.FindObjectsOfType<AdManager>(true).size(), 1u);
}

TEST_F(StartupTest, TheMenuPromotionOpensOnceOnTheFirstMenuLoadThatHasItsImage) {
  OfferedGiftBefore();
  AdManager* m = Start();
  MenuAdPage* popup = MenuAdPage::instance.get();
  ASSERT_NE(popup, nullptr);
  RunUntilScene("Menupage", 30);
  Seconds(2);
  EXPECT_FALSE(m->IsMenuAdOpened);  // no image yet
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // The image arrived while the menu was up; the next menu load, back from a level, shows it.
  rt.LoadSceneNow("Level");
  m->menuAdImg = AnImage();
  // Raised by hand so that the check after the load proves that the menu load itself lowers the
  // overlay.
  m->Loading->SetActive(true);
  rt.LoadSceneNow("Menupage");
  EXPECT_TRUE(m->IsMenuAdOpened);
  EXPECT_FALSE(LoadingShown());
  Seconds(m->menuAdDelay + 0.1f);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  popup->Close();

  rt.LoadSceneNow("Level");
  m->Loading->SetActive(true);
  rt.LoadSceneNow("Menupage");
  EXPECT_FALSE(LoadingShown());
  // The promotion has had its one opening, so the popup stays closed even after its delay, while
  // the overlay is still taken down.
  Seconds(m->menuAdDelay + 0.5f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(StartupTest, TheMenuPromotionSwitchedOffNeverOpens) {
  OfferedGiftBefore();
  AdManager* m = BuildStartup();
  m->menuAdImg = AnImage();
  // The image is present, so this switch is the one thing that holds the promotion back.
  m->AdInPages[0] = 0;
  Frames(1);
  RunUntilScene("Menupage", 30);
  Seconds(m->menuAdDelay + 0.5f);
  EXPECT_FALSE(m->IsMenuAdOpened);
  EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
}

TEST_F(StartupTest, OnlineMeansCarrierDataOrLocalNetwork) {
  for (auto [reach, online] : {std::pair{"none", false}, {"carrier", true}, {"local", true}}) {
    platform::Settings::Set("net.reachability", reach);
    EXPECT_EQ(AdManager::isWifi_OR_Data_Availble(), online) << reach;
  }
}

}  // namespace
