/*
 * Checks two parts of the game-services bridge: the sign-in check, whose flag belongs to each
 * created component, and the lookup of a level in the achievement list, which reports the position
 * found and the sign-in state read from the settings.
 */
#include <string>

#include "adsservices/adsservices_fixture.h"
#include "adsservices/buttons/PlayServicesController.h"
#include "platform/services/GameServices.h"

using game::PlayServicesController;

class PlayServicesTest : public AdsServicesTest {};

TEST_F(PlayServicesTest, TheSignInCheckHappensOncePerCreation) {
  ASSERT_EQ(PlayServicesController::instance.get(), play);
  EXPECT_FALSE(play->IsCheckedSignIn);
  play->CheckAutoSignIn();
  EXPECT_TRUE(play->IsCheckedSignIn);
  play->CheckAutoSignIn();
  EXPECT_TRUE(play->IsCheckedSignIn);

  platform::GameObject* again = rt.CreateObject("Second");
  auto* second = again->AddComponent<PlayServicesController>();
  // The newest component takes over as the instance and brings its own flag, so the check can
  // happen again after a new creation.
  EXPECT_EQ(PlayServicesController::instance.get(), second);
  EXPECT_FALSE(second->IsCheckedSignIn);
}

TEST_F(PlayServicesTest, AnAchievementLevelReadsWhetherThePlayerIsSignedIn) {
  play->UnlockAchievementsInLvls = {5, 10, 20};
  struct Case {
    int level;
    const char* signed_in;   // the setting; null leaves it out
    const char* index_line;  // null: the level earns nothing
  };
  const Case cases[] = {
      {10, nullptr, "info: Achievement index=1 signedIn=False"},
      {5, "true", "info: Achievement index=0 signedIn=True"},
      {20, "off", "info: Achievement index=2 signedIn=False"},
      {7, "true", nullptr},
  };
  for (const Case& c : cases) {
    log.Clear();
    // Removes the value of the previous row, so that a null entry really means a missing setting,
    // which reads as not signed in.
    platform::Settings::Clear();
    if (c.signed_in) platform::Settings::Set(platform::GameServices::kSignedInSetting, c.signed_in);
    play->Check_UnlockAchievement(c.level);
    EXPECT_TRUE(log.Has("info: Check_UnlockAchievement LvlNo=" + std::to_string(c.level)));
    int index_lines = 0;
    // The comparison adds 1 for each matching line. The index is the position in the list: level
    // 10 in {5, 10, 20} reports 1.
    for (auto& l : log.lines()) index_lines += l.rfind("info: Achievement index=", 0) == 0;
    if (c.index_line) {
      EXPECT_TRUE(log.Has(c.index_line)) << c.level;
    } else {
      EXPECT_EQ(index_lines, 0) << "level " << c.level << " is not in the list";
    }
  }
}
