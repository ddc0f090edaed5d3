// The publisher's promotion panels as a player reaches them: the menu's MORE GAMES button (the scroller
// of the first three games, then the whole list) and the quit dialog's MORE in a level.
#include <string>

#include "publishersdk/promotion/MoreGames.h"
#include "scenario/GameRun.h"

namespace {

class PromotionScenario : public GameRun {};

TEST_F(PromotionScenario, MoreGamesFromTheMenuAndTheQuitDialogOpenScrollAndOpenAnEntry) {
  SecondStart();
  Start(
      // the scroller: page 0 at once, page 1 from 1 s, page 2 from 5 s after it opened
      "9 click Moregamesbtn\n9.5 click Page0\n12.5 click Page1\n15.5 click Page2\n16 click Close\n"
      // every one of the three was opened: now the list
      "16.5 click Moregamesbtn\n17 click Item3\n17.5 click Close\n"
      // in a level, Back brings the quit dialog, whose MORE shows the list
      "18 click Levelsbtn\n18.7 click Levelbutton1\n22 key down Escape\n22.05 key up Escape\n23 click MoreGames\n");
  PlayUntil(16.2);
  MoreGames* games = MoreGames::Instance();
  ASSERT_TRUE(games);
  ASSERT_GE(games->moregame_url.size(), 4u);
  const std::string store = "https://play.google.com/store/apps/details?id=";
  std::vector<std::string> opened;
  for (const auto& a : host().addresses())
    if (a.rfind(store, 0) == 0) opened.push_back(a.substr(store.size()));
  EXPECT_EQ(opened, (std::vector<std::string>{games->moregame_url[0], games->moregame_url[1],
                                              games->moregame_url[2]}));
  EXPECT_FALSE(Shown("PopAdPanel"));
  PlayUntil(17.2);
  EXPECT_TRUE(Shown("MoreGamePanel"));
  EXPECT_EQ(host().addresses().back(), store + games->moregame_url[3]);
  PlayUntil(22.5);
  ASSERT_EQ(SceneName(), "LEVEL1");
  EXPECT_TRUE(Shown("QuitGamePanel"));
  PlayUntil(23.5);
  EXPECT_TRUE(Shown("MoreGamePanel"));
  EXPECT_FALSE(Shown("QuitGamePanel"));
}

}  // namespace
