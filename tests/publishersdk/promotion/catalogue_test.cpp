/*
 * Checks how the catalogue text becomes titles, package ids and descriptions, and how clicks on
 * its entries open store pages and are stored. Parsing checks hand a text straight to the reader;
 * the others call StartPromotion, which builds the panels from the fixture's catalogue. A test
 * with its own catalogue has to assign it before that call, since the panels keep the text they
 * were built with. Outcomes are read from the opened addresses, the stored url_ keys and the log.
 */
#include <gtest/gtest.h>

#include "content/promotion/MoreGamesCatalogue.h"
#include "promo_fixture.h"

using platform::PlayerPrefs;
using Strings = std::vector<std::string>;

class CatalogueTest : public PromoTest {};

// Lines get their role by position in groups of three, and an empty line adds nothing but still
// takes a position. In the blank-line case the lines are A, com.a, da, empty, B, com.b, db: the
// empty one stands where a title should, B where a package should, com.b where a description
// should, and db becomes the next title.
TEST_F(CatalogueTest, ReadsTitlePackageAndDescriptionLines) {
  struct Case {
    const char* name;
    std::string text;
    Strings titles, urls, des;
    // With fewer than three lines nothing is read and each non-empty line logs one error: two
    // lines give 2, an empty line plus X gives 1, empty text gives 0.
    int errors;
  };
  const Case cases[] = {
      {"three entries, trailing line feed",
       kThreeGames,
       {"Alpha Rails", "Beta Roads", "Gamma Skies"},
       {"com.test.alpha", "com.test.beta", "com.test.gamma"},
       {"First game.", "Second game.", "Third game."},
       0},
      {"package without com. is dropped and later ids move forward",
       "A\ncom.a\nda\nB\nnet.b\ndb\nC\ncom.c\ndc",
       {"A", "B", "C"},
       {"com.a", "com.c"},
       {"da", "db", "dc"},
       0},
      {"a blank line between entries shifts the roles",
       "A\ncom.a\nda\n\nB\ncom.b\ndb\n",
       {"A", "db"},
       {"com.a"},  // "B" sits on a package line and has no "com."
       {"da", "com.b"},
       0},
      {"carriage returns stay at the line ends", "A\r\ncom.a\r\nda\r\n", {"A\r"}, {"com.a\r"}, {"da\r"}, 0},
      {"fewer than three lines", "A\ncom.a", {}, {}, {}, 2},
      {"empty lines among too few lines log nothing", "\nX", {}, {}, {}, 1},
      {"empty text", "", {}, {}, {}, 0},
  };
  for (const auto& c : cases) {
    // Collected anew for each case, so that errors of an earlier case do not add to the next
    // count.
    LogLines lines;
    MoreGames::Catalogue got = MoreGames::ReadCatalogue(c.text);
    EXPECT_EQ(got.titles, c.titles) << c.name;
    EXPECT_EQ(got.urls, c.urls) << c.name;
    EXPECT_EQ(got.descriptions, c.des) << c.name;
    EXPECT_EQ(lines.Count("error: contents has error."), c.errors) << c.name;
  }
}

TEST_F(CatalogueTest, TheShippedCatalogueIsWellFormed) {
  const std::string& text = content::MoreGamesCatalogue()->text;
  MoreGames::Catalogue c = MoreGames::ReadCatalogue(text);
  int n = content::MoreGamesCatalogueSize();
  ASSERT_GE(n, 3) << "the carousels show three pages";
  // A dropped package leaves no gap in urls, so only equal sizes keep title, package and
  // description of one game at the same index.
  EXPECT_EQ(c.titles.size(), static_cast<size_t>(n));
  EXPECT_EQ(c.urls.size(), static_cast<size_t>(n)) << "every entry keeps its package id";
  EXPECT_EQ(c.descriptions.size(), static_cast<size_t>(n));
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_LE(n, content::kMoreGamesListEntries) << "the list has an entry for every game";

  // The template the game ships, as the facade copies it.
  promotion->build = content::MakePromotionTemplate()->build;
  // The start copies the template, so the shipped build function has to be in place before this
  // call.
  MoreGames* games = StartPromotion();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(MoreGames::count, n);
  ASSERT_GE(games->icon_sprite.size(), static_cast<size_t>(content::kMoreGamesListEntries));
  ASSERT_GE(games->big_sprite.size(), static_cast<size_t>(content::kMoreGamesListEntries));
}

TEST_F(CatalogueTest, TheFacadeCopiesTheTemplateWhoseCatalogueLivesForTheRun) {
  MoreGames* games = StartPromotion();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games, panels.games);
  EXPECT_EQ(MoreGames::count, 3);
  EXPECT_FALSE(games->moreGameObj->activeSelf());
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  EXPECT_FALSE(games->popAdObj->activeSelf());
  EXPECT_FALSE(panels.mask->mask->activeSelf());

  rt.LoadSceneNow("Menupage");
  Frames(1);
  EXPECT_EQ(MoreGames::Instance(), games) << "kept across scene loads";
  EXPECT_EQ(Copies("PromotionTemplate(Clone)"), 1);

  // A second copy of the template destroys its catalogue's object at creation.
  platform::Instantiate(*promotion);
  Frames(1);
  EXPECT_EQ(Copies("PromotionTemplate(Clone)"), 1);
  EXPECT_EQ(MoreGames::Instance(), games);
}

TEST_F(CatalogueTest, ClicksOpenStorePagesAndTheFirstThreeAreRemembered) {
  // Adds a fourth game at index 3, one beyond the three games that AllClickUrl asks about.
  catalogue = std::string(kThreeGames) + "Delta Seas\ncom.test.delta\nFourth game.\n";
  MoreGames* games = StartPromotion();
  games->ClickUrl(1);
  // A click stores the index plus one, so game 1 stores 2 and game 0 stores 1, which differs from
  // a zero in the store.
  EXPECT_EQ(PlayerPrefs::GetInt("url_1"), 2);
  EXPECT_FALSE(games->AllClickUrl());
  games->ClickSpecialUrl(3);  // opened, not recorded
  EXPECT_FALSE(PlayerPrefs::HasKey("url_3"));
  games->ClickUrl(4);   // past the list
  games->ClickUrl(-1);  // before it
  EXPECT_EQ(opened(), (Strings{Page("com.test.beta"), Page("com.test.delta")}));

  games->ShowLocalAd();
  EXPECT_TRUE(games->popAdObj->activeSelf());
  games->ClosePopAd();
  EXPECT_FALSE(games->popAdObj->activeSelf());

  games->ClickUrl(0);
  games->ClickUrl(2);
  EXPECT_EQ(PlayerPrefs::GetInt("url_0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("url_2"), 3);
  EXPECT_TRUE(games->AllClickUrl());
  games->ShowLocalAd();
  EXPECT_FALSE(games->popAdObj->activeSelf()) << "every advertised game was clicked";
}

TEST_F(CatalogueTest, TheClickRecordOutlivesTheRun) {
  // Nothing is clicked in this test, so AllClickUrl can only answer from these stored values.
  for (int i : {2, 0, 1}) PlayerPrefs::SetInt("url_" + std::to_string(i), i + 1);  // an earlier run
  MoreGames* games = StartPromotion();
  EXPECT_TRUE(games->AllClickUrl());
  PlayerPrefs::SetInt("url_1", 0);
  EXPECT_FALSE(games->AllClickUrl());
}

TEST_F(CatalogueTest, ADroppedPackageShiftsLaterClicksAndTheLastEntryOpensNothing) {
  // The urls become com.a and com.c while the count stays 3. Click 1 therefore opens com.c and
  // stores url_1 = 2; click 2 finds no package, opens nothing and stores nothing.
  catalogue = "A\ncom.a\nda\nB\nnot-a-package\ndb\nC\ncom.c\ndc\n";
  MoreGames* games = StartPromotion();
  EXPECT_EQ(MoreGames::count, 3);
  games->ClickUrl(1);
  games->ClickUrl(2);
  EXPECT_EQ(opened(), (Strings{Page("com.c")})) << "entry 1 opens entry 2's page; entry 2 has none";
  EXPECT_EQ(PlayerPrefs::GetInt("url_1"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("url_2"));
}

TEST_F(CatalogueTest, ACarriageReturnNeverReachesTheStoreAddress) {
  catalogue = "A\r\ncom.a\r\nda\r\n";
  MoreGames* games = StartPromotion();
  // The title keeps its carriage return; only the address is built without it.
  EXPECT_EQ(games->GetMoreGameTitle(0), "A\r");
  games->ClickUrl(0);
  EXPECT_EQ(opened(), (Strings{Page("com.a")}));
}

TEST_F(CatalogueTest, TooShortACatalogueLeavesItEmptyAndTheGettersSafe) {
  catalogue = "Only a title\ncom.only";
  MoreGames* games = StartPromotion();
  EXPECT_EQ(log.Count("error: contents has error."), 2);
  EXPECT_EQ(MoreGames::count, 0);
  // The indexes tried are the first one of an empty list, one beyond it, a negative one and a far
  // one.
  EXPECT_EQ(games->GetBannerTitle(0), "");
  EXPECT_EQ(games->GetMoreGameDes(7), "");
  EXPECT_EQ(games->GetBannerIconTexture(-1), nullptr);
  EXPECT_EQ(games->GetBannerTexture(99), nullptr);
  games->ClickUrl(0);
  EXPECT_TRUE(opened().empty());
}

TEST_F(CatalogueTest, PanelButtonsCloseTheirPanelsAndReachTheFacade) {
  MoreGames* games = StartPromotion();
  // Both panels are hidden after the start, so they must be shown first for the closing to prove
  // anything.
  for (auto* panel : {games->moreGameObj.get(), games->quitGameObj.get()}) panel->SetActive(true);
  games->CloseMoreGames();
  games->CloseQuitGame();
  EXPECT_FALSE(games->moreGameObj->activeSelf());
  EXPECT_FALSE(games->quitGameObj->activeSelf());

  games->OpenMoreGames();
  games->OpenMoreGamesFromQuit();
  games->OpenQuitGame();
  const std::string dev = "https://play.google.com/store/apps/developer?id=Dorvanex";
  EXPECT_EQ(opened(), (Strings{dev, dev, dev}));

  games->DownloadForFree();
  games->DownGame();
  EXPECT_TRUE(log.Has("info: download for free!"));
  EXPECT_TRUE(log.Has("info: download game!"));
  games->CloseApp();
  EXPECT_TRUE(rt.quitRequested());
}
