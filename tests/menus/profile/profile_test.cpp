/*
 * Pins down the stored form of the player's profile: strings holding one character per level or
 * train, a coin balance and a few flags. Initializedata fills in what is missing, the level and
 * star setters replace one character, and Addcoins moves the balance. The tests go through the raw
 * strings as well as the getters, so a change of format shows even when reading and writing still
 * agree. Levels count from 1, so level n is character n - 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "common/ProfileKeys.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Storepage.h"
#include "menus/pages/Upgradepage.h"
#include "platform/storage/PlayerPrefs.h"

using game::Levelselction;
using game::Storepage;
using game::Upgradepage;
using platform::PlayerPrefs;

namespace {

// The functions under test are static and keep their state in the preferences, so an empty store
// is all a test needs to start afresh.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::DeleteAll(); }
  static std::string Str(const std::string& key) { return PlayerPrefs::GetString(key); }
};

TEST_F(ProfileTest, FirstRunWritesEveryDefault) {
  Levelselction::Initializedata();
  // 100 characters with only level 1 open; the train string below has 10 with only the first set.
  EXPECT_EQ(Str(Upgradepage::Totallevelsunlocked), "1" + std::string(99, '0'));
  EXPECT_EQ(Str(Upgradepage::Levelsstarsunlocked), std::string(100, '0'));
  EXPECT_EQ(Str(Upgradepage::Totallevelsplayed), std::string(100, '0'));
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1000000000");
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 1000);
  EXPECT_EQ(Str(Upgradepage::Tutorialcheck), "false");
  EXPECT_EQ(Str(Upgradepage::Leveltutorialcheck), "false");
  EXPECT_EQ(Str(Upgradepage::Handanimshown), "false");
  // Fixes the key's text itself: with another name, balances already stored would no longer be
  // found.
  EXPECT_EQ(Upgradepage::TotalCash, "TotalCash");
  EXPECT_EQ(Levelselction::GetHighestlevelunlocked(), 1);
}

TEST_F(ProfileTest, ExistingProfileKeepsEverythingButLevelOneOpens) {
  // 1 + 10 + 89 = 100 characters, with level 1 closed although levels 2 to 11 are open, a state
  // Initializedata has to mend.
  std::string levels = "0" + std::string(10, '1') + std::string(89, '0');
  PlayerPrefs::SetString(Upgradepage::Totallevelsunlocked, levels);
  PlayerPrefs::SetString(Upgradepage::Levelsstarsunlocked, "3" + std::string(99, '0'));
  PlayerPrefs::SetString(Upgradepage::AlltrainsStatus, "1100000000");
  // Too short and not a digit, yet kept: the first-run step fills missing entries and does not
  // repair this one.
  PlayerPrefs::SetString(Upgradepage::Totallevelsplayed, "x");
  PlayerPrefs::SetInt(Upgradepage::TotalCash, 7);
  PlayerPrefs::SetString(Upgradepage::Tutorialcheck, "true");
  PlayerPrefs::SetString(Upgradepage::Leveltutorialcheck, "true");
  PlayerPrefs::SetString(Upgradepage::Handanimshown, "true");
  Levelselction::Initializedata();
  levels[0] = '1';
  EXPECT_EQ(Str(Upgradepage::Totallevelsunlocked), levels);
  EXPECT_EQ(Str(Upgradepage::Levelsstarsunlocked), "3" + std::string(99, '0'));
  EXPECT_EQ(Str(Upgradepage::AlltrainsStatus), "1100000000");
  EXPECT_EQ(Str(Upgradepage::Totallevelsplayed), "x");
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 7);
  EXPECT_EQ(Str(Upgradepage::Tutorialcheck), "true");
}

// The default of 1000 is for a profile with no balance. Coins credited earlier count as one, so
// 250 stays and becomes neither 1000 nor 1250.
TEST_F(ProfileTest, GiftCreditedBeforeFirstRunIsNotToppedUp) {
  Storepage::Addcoins(250);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 250);
  Levelselction::Initializedata();
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 250);
}

TEST_F(ProfileTest, LevelAndStarEditsChangeOneCharacter) {
  Levelselction::Initializedata();
  Levelselction::SetLevelStatus(5);
  EXPECT_EQ(Levelselction::GetLevelStatus(5), 1);
  EXPECT_EQ(Levelselction::GetLevelStatus(4), 0);
  // Levels 1 and 5 are open, which makes 2 despite the method's name.
  EXPECT_EQ(Levelselction::GetHighestlevelunlocked(), 2);  // a count, not the highest level
  Levelselction::SetLevelStarsStatus(7, 3);
  EXPECT_EQ(Levelselction::GetLevelStarstatus(7), 3);
  std::string stars(100, '0');
  // Level 7 is index 6.
  stars[6] = '3';
  EXPECT_EQ(Str(Upgradepage::Levelsstarsunlocked), stars);
  // The last valid level; the length check shows that it replaces the final character instead of
  // adding one.
  Levelselction::SetLevelStatus(100);
  EXPECT_EQ(Levelselction::GetLevelStatus(100), 1);
  EXPECT_EQ(Str(Upgradepage::Totallevelsunlocked).size(), 100u);
}

TEST_F(ProfileTest, AnyCharacterButZeroIsOpen) {
  PlayerPrefs::SetString(Upgradepage::Totallevelsunlocked, "0123x");
  EXPECT_EQ(Levelselction::GetLevelStatus(1), 0);
  for (int level : {2, 3, 4, 5}) EXPECT_EQ(Levelselction::GetLevelStatus(level), 1) << level;
}

// Stored strings that are short, missing or hold foreign characters read safely and are repaired on write.
TEST_F(ProfileTest, ShortOrForeignStringsReadClosedAndArePaddedOnWrite) {
  // One stored text serves as both strings. In "1x3", level 2 is open because x is not 0 but has
  // no stars because x is no digit, while level 3 is open with 3 stars. Levels past the end, above
  // 100 or below 1 read as closed with none.
  struct Case {
    const char* stored;
    int level;
    int open;
    int stars;
  };
  const Case cases[] = {
      {"", 1, 0, 0},    {"1", 2, 0, 0},     {"11", 50, 0, 0}, {"1x3", 2, 1, 0},
      {"1x3", 3, 1, 3}, {"1x3", 101, 0, 0}, {"1x3", 0, 0, 0}, {"1x3", -4, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString(Upgradepage::Totallevelsunlocked, c.stored);
    PlayerPrefs::SetString(Upgradepage::Levelsstarsunlocked, c.stored);
    EXPECT_EQ(Levelselction::GetLevelStatus(c.level), c.open) << c.stored << " @" << c.level;
    EXPECT_EQ(Levelselction::GetLevelStarstatus(c.level), c.stars) << c.stored << " @" << c.level;
  }
  PlayerPrefs::DeleteAll();
  // Covers a missing key, as opposed to the empty string in the table.
  EXPECT_EQ(Levelselction::GetLevelStatus(1), 0);
  PlayerPrefs::SetString(Upgradepage::Levelsstarsunlocked, "12");
  Levelselction::SetLevelStarsStatus(40, 2);
  // The write pads "12" with zeros to 100 characters, then sets level 40 at index 39.
  std::string expect = "12" + std::string(98, '0');
  expect[39] = '2';
  EXPECT_EQ(Str(Upgradepage::Levelsstarsunlocked), expect);
  Levelselction::SetLevelStatus(3);
  // Built from a missing string, so level 1 stays closed: opening it is left to Initializedata.
  EXPECT_EQ(Str(Upgradepage::Totallevelsunlocked), "001" + std::string(97, '0'));
}

TEST_F(ProfileTest, OutOfRangeEditsChangeNothing) {
  Levelselction::Initializedata();
  const std::string levels = Str(Upgradepage::Totallevelsunlocked);
  const std::string stars = Str(Upgradepage::Levelsstarsunlocked);
  Levelselction::SetLevelStatus(0);
  Levelselction::SetLevelStatus(101);
  // A star count must fit one digit; 10 would need two characters and shift the levels behind it.
  Levelselction::SetLevelStarsStatus(3, 10);
  Levelselction::SetLevelStarsStatus(3, -1);
  Levelselction::SetLevelStarsStatus(0, 2);
  EXPECT_EQ(Str(Upgradepage::Totallevelsunlocked), levels);
  EXPECT_EQ(Str(Upgradepage::Levelsstarsunlocked), stars);
}

TEST_F(ProfileTest, CoinCreditsAddAndSaturate) {
  Storepage::Addcoins(40);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), 40);
  // 40 - 50 = -10: a balance may go below zero and is held only at the limits of the 32-bit range.
  Storepage::Addcoins(-50);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), -10);
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  PlayerPrefs::SetInt(Upgradepage::TotalCash, kMax - 5);
  // kMax - 5 + 1000 does not fit 32 bits and must stop at kMax instead of wrapping to a negative
  // balance; the debit below mirrors this at kMin.
  Storepage::Addcoins(1000);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), kMax);
  PlayerPrefs::SetInt(Upgradepage::TotalCash, kMin + 5);
  Storepage::Addcoins(-1000);
  EXPECT_EQ(PlayerPrefs::GetInt(Upgradepage::TotalCash), kMin);
}

}  // namespace
