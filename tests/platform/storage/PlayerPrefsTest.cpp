/*
 * Tests a static preferences interface whose open store is shared by the whole process. Open picks
 * a folder, Close drops the store, and a call made with nothing open falls back to the default
 * folder, which comes from the environment. Since this state outlasts a single test, the fixture
 * closes it after each one, and tests that could reach the default folder redirect it through
 * scoped environment variables.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

using platform::PlayerPrefs;
using namespace storage_test;

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // A value of nullopt unsets the variable while "" sets it to empty, two cases the folder lookup
  // is tested with.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because the pointer from getenv may stop being valid when the variable
    // changes.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Runs before dir_ is destroyed, so the store is closed before its folder is removed.
  void TearDown() override { PlayerPrefs::Close(); }
  TempDir dir_;
};

TEST_F(PlayerPrefsTest, OpenCreatesTheFolderAndKeepsValuesAcrossReopen) {
  const std::string data = dir_.File("nested/data");
  ASSERT_TRUE(PlayerPrefs::Open(data));
  EXPECT_TRUE(fs::exists(fs::path(data) / "prefs.sqlite3"));
  PlayerPrefs::SetInt("Coins", 120);
  PlayerPrefs::SetFloat("Volume", 0.75f);
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  PlayerPrefs::SetString("gone", "x");
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(data));
  EXPECT_TRUE(PlayerPrefs::HasKey("IsGotWelcomeGift"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 120);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("IsGotWelcomeGift"), "true");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(PlayerPrefsTest, OpenInMemoryLeavesNoFileAndForgetsOnClose) {
  // Points the default folder into the test's own, where a mistaken fallback to it would show up
  // in the last check.
  ScopedEnv env("TRAIN_DATA_DIR", dir_.File("default"));
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("k", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
  // Opening in memory again replaces the store with an empty one.
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_FALSE(fs::exists(dir_.File("default")));
}

TEST_F(PlayerPrefsTest, InMemoryDataFolderWritesNothing) {
  // Test runs set this so that nothing they do reaches a player's saved data.
  ScopedEnv env("TRAIN_DATA_DIR", std::string(PlayerPrefs::kInMemory));
  // With nothing open, the next call has to consult the environment.
  PlayerPrefs::Close();
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  EXPECT_FALSE(fs::exists(PlayerPrefs::kInMemory));
  // False means that nothing will be saved, not that the store is unusable; it starts empty, so
  // the earlier key is gone.
  EXPECT_FALSE(PlayerPrefs::Open(PlayerPrefs::kInMemory));
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_FALSE(fs::exists(PlayerPrefs::kInMemory));
}

TEST_F(PlayerPrefsTest, FirstUseWithoutOpenUsesTheDefaultFolder) {
  ScopedEnv env("TRAIN_DATA_DIR", dir_.File("default"));
  PlayerPrefs::Close();
  PlayerPrefs::SetString("first", "yes");
  EXPECT_TRUE(fs::exists(fs::path(dir_.File("default")) / "prefs.sqlite3"));
  PlayerPrefs::Close();
  // This read reopens the default folder by itself, so the value comes from the file.
  EXPECT_EQ(PlayerPrefs::GetString("first"), "yes");
}

TEST_F(PlayerPrefsTest, DefaultFolderFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> train, xdg, home;
    std::string expected;
  } cases[] = {
      {"/data/train", "/xdg", "/home/u", "/data/train"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/traingame"},
      {"", "/xdg", "/home/u", "/xdg/traingame"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/traingame"},
      {std::nullopt, "relative/xdg", "/home/u", "/home/u/.local/share/traingame"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/traingame"},
  };
  // TRAIN_DATA_DIR wins and is used as it stands. Empty counts as unset, and a relative
  // XDG_DATA_HOME is ignored: "relative/xdg" with home "/home/u" ends under /home/u/.local/share.
  for (const Case& c : cases) {
    ScopedEnv train("TRAIN_DATA_DIR", c.train);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(PlayerPrefs::DefaultDataDir(), c.expected)
        << c.train.value_or("(unset)") << " " << c.xdg.value_or("(unset)");
  }
}

TEST_F(PlayerPrefsTest, UnusableFolderStillWorksInMemory) {
  WriteAll(dir_.path() / "file", "x");
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(dir_.File("file") + "/sub"));
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  // The failed Open logs once; the set and get after it add nothing.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("in memory"), std::string::npos) << log.Errors()[0];
}

}  // namespace
