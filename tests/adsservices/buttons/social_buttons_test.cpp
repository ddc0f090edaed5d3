/*
 * Checks the rotation of the social panel, which shows one of four network buttons at a time and
 * moves on with each opening and each tap. The position to try next is kept in the preferences, so
 * it carries over to a newly opened scene. Networks with a used mark are skipped, and positions
 * outside the range start again at Facebook. Taps also go to the manager when there is one, but
 * the rotation does not depend on it.
 */
#include <climits>
#include <string>

#include "adsservices/adsservices_fixture.h"
#include "adsservices/buttons/SocialBtnsController.h"
#include "content/social/SocialBtnsPanel.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Selectable.h"

using game::SocialBtnsController;
using platform::PlayerPrefs;

namespace {

// The order is that of the rotation; index i also matches kUsedKeys[i] and the pointer array in
// Shown.
const char* const kButtons[4] = {"FacebookBtn", "YoutubeBtn", "TwitterBtn", "InstagramBtn"};

}  // namespace

// A menu-like scene whose canvas holds the social panel, active, so it shows itself when the scene opens.
class SocialPanelTest : public AdsServicesTest {
 protected:
  void SetUp() override {
    AdsServicesTest::SetUp();
    // The builder runs on each load, so every OpenScene gets a new panel that knows only what the
    // preferences hold.
    rt.RegisterScene("Social", 5, [] {
      platform::GameObject* canvas = platform::GameObject::Create("Canvas");
      content::BuildSocialBtnsPanel(canvas);
    });
  }
  SocialBtnsController* OpenScene() {
    rt.LoadSceneNow("Social");
    // The panel shows itself when it starts, which takes a frame after the load.
    Frames(1);
    return SocialBtnsController::instance.get();
  }
  // The one button shown, or "" when none is.
  std::string Shown(SocialBtnsController* panel) const {
    std::string shown;
    platform::GameObject* buttons[4] = {panel->FacebookBtn.get(), panel->YoutubeBtn.get(),
                                        panel->TwitterBtn.get(), panel->InstagramBtn.get()};
    for (int i = 0; i < 4; ++i) {
      if (!buttons[i]->activeSelf()) continue;
      EXPECT_EQ(shown, "") << "more than one button is shown";
      shown = kButtons[i];
    }
    return shown;
  }
  // The fallback of -100 is a value that no check expects, so a missing key cannot pass for a
  // stored position.
  int Stored() const { return PlayerPrefs::GetInt("ScocialBtnType", -100); }
  void Tap(platform::GameObject* button) { button->GetComponent<platform::Button>()->OnPointerClick(); }
};

TEST_F(SocialPanelTest, EachOpeningShowsTheNextNetworkAndTheOrderSurvivesRestarts) {
  SocialBtnsController* panel = OpenScene();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Shown(panel), "FacebookBtn") << "an active panel shows itself when its scene opens";
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(panel->FBCoinsTxt->text(), "50");
  EXPECT_EQ(panel->InstagramCoinsTxt->text(), "50");

  // Opened from the manager while closed: activating it must not step the rotation a second time.
  const char* want[] = {"YoutubeBtn", "TwitterBtn", "InstagramBtn", "FacebookBtn", "YoutubeBtn"};
  // The stored number is the shown index plus one. Instagram, index 3, stores 4; the next opening
  // wraps that to 0, shows Facebook and stores 1.
  const int stored[] = {2, 3, 4, 1, 2};
  for (int i = 0; i < 5; ++i) {
    panel->Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->Open();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Shown(panel), want[i]) << "opening " << i + 2;
    EXPECT_EQ(Stored(), stored[i]) << "opening " << i + 2;
  }

  OpenScene();  // a later run reads the stored position
  EXPECT_EQ(Shown(SocialBtnsController::instance.get()), "TwitterBtn");
}

TEST_F(SocialPanelTest, TheRotationSkipsUsedNetworksAndWrapsStrayPositions) {
  struct Case {
    const char* name;
    std::optional<int> stored;  // none: a fresh install
    const char* used[4];        // values of the four "used" keys; null leaves the key out
    const char* shown;
    int stored_after;
  };
  // The search starts at the stored position and wraps. With 3 stored and both Instagram and
  // Facebook used, it passes 3 and 0, shows YouTube at 1 and stores 2. Stray positions restart at
  // 0 and are not reduced by remainder: 7 would otherwise give Instagram. When all are used,
  // nothing is shown and the position stays as it was.
  const Case cases[] = {
      {"fresh install", std::nullopt, {}, "FacebookBtn", 1},
      {"after Instagram", 4, {}, "FacebookBtn", 1},
      {"Facebook liked", 0, {"true", nullptr, nullptr, nullptr}, "YoutubeBtn", 2},
      {"Facebook and Instagram taken, at Instagram", 3, {"true", nullptr, nullptr, "true"}, "YoutubeBtn", 2},
      {"anything but false counts as used", 0, {"yes", "false", "false", "false"}, "YoutubeBtn", 2},
      {"stray position 7", 7, {}, "FacebookBtn", 1},
      {"largest int", INT_MAX, {}, "FacebookBtn", 1},
      {"negative", -3, {}, "FacebookBtn", 1},
      {"all used", 2, {"true", "true", "true", "true"}, "", 2},
  };
  for (const Case& c : cases) {
    // Marks and position from the previous row would otherwise steer this one.
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt("ScocialBtnType", *c.stored);
    for (int i = 0; i < 4; ++i)
      if (c.used[i]) PlayerPrefs::SetString(SocialBtnsController::kUsedKeys[i], c.used[i]);
    SocialBtnsController* panel = OpenScene();
    EXPECT_EQ(Shown(panel), c.shown) << c.name;
    EXPECT_EQ(Stored(), c.stored_after) << c.name;
  }
}

TEST_F(SocialPanelTest, EachTapMovesTheRotationOnAndMarksNoVideoOrTwitterUse) {
  SocialBtnsController* panel = OpenScene();
  ASSERT_EQ(Shown(panel), "FacebookBtn");
  Tap(panel->FacebookBtn.get());
  EXPECT_EQ(Shown(panel), "YoutubeBtn");
  Tap(panel->YoutubeBtn.get());
  EXPECT_EQ(Shown(panel), "TwitterBtn");
  Tap(panel->TwitterBtn.get());
  EXPECT_EQ(Shown(panel), "InstagramBtn");
  EXPECT_FALSE(PlayerPrefs::HasKey("YoutubeUsed")) << "nothing marks YouTube or Twitter used";
  EXPECT_FALSE(PlayerPrefs::HasKey("TwitterUsed"));
}

TEST_F(SocialPanelTest, ATapOpensTheNetworksLinkOnlyWhenItsSettingIsGiven) {
  platform::Settings::Set("links.open_in_browser", "true");
  SocialBtnsController* panel = OpenScene();
  // Opening in the browser is switched on, so the missing Facebook link is what keeps the launcher
  // from being called.
  Tap(panel->FacebookBtn.get());
  EXPECT_TRUE(opened.empty()) << "no link by default";

  platform::Settings::Set("social.youtube_link", "https://video.example/channel");
  // The first tap moved the rotation on, so the YouTube button is the one now showing.
  Tap(panel->YoutubeBtn.get());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://video.example/channel");
}

TEST_F(SocialPanelTest, WithoutTheManagerATapStillMovesTheRotation) {
  platform::Destroy(ads);
  // Runs the destruction through, so that the instance reads as empty before the panel is built.
  Frames(1);
  ASSERT_FALSE(game::AdManager::instance);
  SocialBtnsController* panel = OpenScene();
  Tap(panel->FacebookBtn.get());
  EXPECT_EQ(Shown(panel), "YoutubeBtn");
}
