#include "content/Content.h"
#include "fixtures/StartupRig.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "menus/popups/SharePage.h"

using game::AdManager;

namespace {

// The whole game as it ships: its own scenes, a second start.
class GameStartTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    content::RegisterAll(rt);
    OfferedGiftBefore();
  }
};

TEST_F(GameStartTest, TheStartupSceneHandsOverToTheMenuWhichFindsItsServices) {
  ASSERT_EQ(rt.SceneNameAt(0), content::StartupLayout::kScene);
  AdManager* m = Start();
  EXPECT_NEAR(RunUntilScene("Menupage", 30), 8, 0.25);
  Frames(2);
  EXPECT_EQ(log.Count("----- RunActions pageType=Menu"), 1);
  EXPECT_EQ(AdManager::instance.get(), m);
  EXPECT_FALSE(LoadingShown());
  // One reward popup serves the menu too.
  EXPECT_EQ(rt.FindObjectsOfType<game::CoinsAddedPopUp>(true).size(), 1u);
  // The menu's share popup is what the manager's share opener opens.
  ASSERT_TRUE(game::SharePage::instance);
  m->ShowSharePopUp();
  EXPECT_TRUE(game::SharePage::instance->gameObject()->activeSelf());
}

}  // namespace
