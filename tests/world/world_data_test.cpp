/*
 * Checks how the game's data files are read, by making private copies of them, changing text in
 * the copies and loading the result. `DataCopy` holds the three files as text in memory, the tests
 * edit that text, and `Write` puts it on disk and returns the folder to read. `ReadGameData` fills
 * an object the test owns, whereas `LoadGameData` replaces the data shared by the whole process,
 * which `w::Levels()` and the level scene use. The `GameDataFiles` fixture therefore loads the
 * shipped files again after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "autodrive/AutoDriver.h"
#include "content/world/GameData.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

namespace w = content::world;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, so positions and line counts match the file on disk.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped data files, copied into a folder of their own with edits.
class DataCopy {
 public:
  // The folder depends only on `name`, so copies with the same name share it. Nothing is written
  // there until `Write`.
  explicit DataCopy(const std::string& name) {
    const char* tmp = std::getenv("TRAIN_TEST_TMP");
    dir_ = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / ("gamedata_" + name);
    fs::create_directories(dir_);
    for (const char* f : {"world.xml", "levels.xml", "level1.xml"}) texts_[f] = ReadText(fs::path(w::GameDataDir()) / f);
  }
  // Hands out the stored text itself, so edits made through the reference are what `Write` saves.
  std::string& text(const std::string& file) { return texts_[file]; }
  // The 1-based line on which `needle` first stands in `file`.
  int LineOf(const std::string& file, const std::string& needle) {
    const std::string& t = texts_[file];
    const size_t at = t.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    return 1 + static_cast<int>(std::count(t.begin(), t.begin() + static_cast<long>(std::min(at, t.size())), '\n'));
  }
  std::string Write() {
    // Writes all three files each time, replacing edits left by an earlier copy. Each temporary
    // stream closes at the end of its statement, so the files are complete before the folder is
    // returned.
    for (auto& [file, t] : texts_) std::ofstream(dir_ / file, std::ios::binary) << t;
    return dir_.string();
  }
  std::string path(const std::string& file) const { return (dir_ / file).string(); }

 private:
  fs::path dir_;
  std::map<std::string, std::string> texts_;
};

// Sets one attribute in the opening tag of level `n`'s entry.
void SetLevelAttribute(std::string& levels, int n, const std::string& name, const std::string& value) {
  // The closing quote makes the number match whole: level 3 does not find `number="37"`. `number`
  // has to be the first attribute.
  const std::string open = "<level number=\"" + std::to_string(n) + "\"";
  const size_t at = levels.find(open);
  ASSERT_NE(at, std::string::npos);
  const size_t end = levels.find('>', at);
  std::string tag = levels.substr(at, end - at);
  // The leading space ties the match to a whole attribute name, not the tail of a longer one.
  const std::regex attr(" " + name + "=\"[^\"]*\"");
  tag = std::regex_search(tag, attr) ? std::regex_replace(tag, attr, " " + name + "=\"" + value + "\"")
                                     : tag + " " + name + "=\"" + value + "\"";
  levels.replace(at, end - at, tag);
}

bool SameLevel(const w::LevelDef& a, const w::LevelDef& b) {
  // Equal sizes are needed before the loop may index both lists.
  if (a.traffic.size() != b.traffic.size()) return false;
  for (size_t i = 0; i < a.traffic.size(); ++i)
    if (a.traffic[i].trigger != b.traffic[i].trigger || a.traffic[i].from.along != b.traffic[i].from.along ||
        a.traffic[i].seconds != b.traffic[i].seconds)
      return false;
  return a.level == b.level && a.start == b.start && a.dest == b.dest && a.sub == b.sub &&
         a.seconds == b.seconds && a.price == b.price && a.counter == b.counter && a.counterAt == b.counterAt &&
         a.route.distance == b.route.distance;
}

class GameDataFiles : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ended the test early, so edited data does not reach the next test.
  void TearDown() override {
    std::string error;
    ASSERT_TRUE(w::LoadGameData(w::GameDataDir(), error)) << error;
  }
};

}  // namespace

TEST_F(GameDataFiles, EditingOneLevelsEntryChangesThatLevelAloneInTheTableAndTheScene) {
  w::GameData shipped, edited;
  std::string error;
  ASSERT_TRUE(w::ReadGameData(w::GameDataDir(), shipped, error)) << error;
  // Levels count from 1 and the table from 0, so index 36 is level 37.
  const w::LevelDef before = shipped.levels[36];
  // Another destination at least as far, so that the level's traffic still lies on its route.
  int dest = -1;
  for (int d = 0; d < 10 && dest < 0; ++d)
    if (d != before.start && d != before.dest &&
        w::PlanRoute(shipped.world, before.start, d).distance >= before.route.distance)
      dest = d;
  // `dest` is still -1 if no station qualified; stopping here keeps it from being used as an index
  // below.
  ASSERT_GE(dest, 0);

  DataCopy copy("level37");
  SetLevelAttribute(copy.text("levels.xml"), 37, "destination", std::to_string(dest));
  SetLevelAttribute(copy.text("levels.xml"), 37, "seconds", "777");
  ASSERT_TRUE(w::ReadGameData(copy.Write(), edited, error)) << error;
  ASSERT_EQ(edited.levels.size(), shipped.levels.size());
  for (size_t i = 0; i < shipped.levels.size(); ++i) {
    if (i == 36) continue;
    EXPECT_TRUE(SameLevel(shipped.levels[i], edited.levels[i])) << "level " << i + 1;
  }
  EXPECT_EQ(edited.levels[36].dest, dest);
  EXPECT_EQ(edited.levels[36].seconds, 777);
  EXPECT_EQ(edited.levels[36].start, before.start);

  // The level scene launched for level 37 runs on the edited entry.
  ASSERT_TRUE(w::LoadGameData(copy.Write(), error)) << error;
  platform::Log::SetStderrEnabled(false);
  platform::PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  // Both locals are destroyed at the end of the body, driver first, before `TearDown` replaces the
  // data.
  platform::Runtime rt;
  autodrive::AutoDriver driver(rt);
  ASSERT_EQ(driver.Launch(37), "");
  ASSERT_NE(game::AllstationsContainer::Obj, nullptr);
  EXPECT_EQ(game::AllstationsContainer::Obj->AssignTimervalue, 777);
  EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, edited.world.states[dest].name);
}

TEST_F(GameDataFiles, AMalformedFileIsNamedWithItsLineAndWhatWasExpected) {
  struct Case {
    const char* file;
    const char* find;     // text replaced ...
    const char* replace;  // ... by this
    const char* expected;  // after "FILE:LINE: "
  };
  // Each `expected` is only the start of the message; the `at` case stops before the upper limit,
  // which depends on the data.
  const Case cases[] = {
      {"levels.xml", "<level number=\"37\" start=\"", "<level number=\"37\" begin=\"",
       "<level>: expected only the attributes number, start, destination, substation, seconds, price, passes, "
       "not 'begin'"},
      {"levels.xml", "<level number=\"37\"", "<level number=\"36\"", "<level>: expected each level number once, 36 repeats"},
      {"levels.xml", "<level number=\"90\"", "<level number=\"91\"",
       "<level>: expected 'number' a whole number from 1 to 90, got '91'"},
      {"levels.xml", "<level number=\"37\"", "<level substation=\"NOWHERE\" number=\"37\"",
       "<level>: expected 'substation' the name of an intermediate station"},
      {"levels.xml", "<level number=\"41\"", "<lvl number=\"41\"/><level number=\"41\"",
       "<lvl>: expected <level> inside <levels>"},
      {"world.xml", "<station name=\"LUCKNOW\" at=\"", "<station name=\"LUCKNOW\" at=\"-",
       "<station>: expected 'at' a number from 0 to "},
      {"world.xml", "<crate name=\"Crate_DELHI\"", "<crat name=\"Crate_DELHI\"",
       "<crat>: expected one of <ground>, <grove>, <rows>, <passby>, <crate> inside <scenery>"},
  };
  for (const Case& c : cases) {
    DataCopy copy(std::string("bad") + c.file);
    // Taken before the edit, and still right after it, because the replacements contain no
    // newline.
    const int line = copy.LineOf(c.file, c.find);
    std::string& t = copy.text(c.file);
    t.replace(t.find(c.find), std::string(c.find).size(), c.replace);
    w::GameData data;
    std::string error;
    EXPECT_FALSE(w::ReadGameData(copy.Write(), data, error)) << c.replace;
    const std::string where = copy.path(c.file) + ":" + std::to_string(line) + ": ";
    EXPECT_EQ(error.substr(0, where.size() + std::string(c.expected).size()), where + c.expected);
  }
}

TEST_F(GameDataFiles, BrokenXmlAndMissingFilesAreReportedAndLeaveTheLoadedDataAlone) {
  const int seconds37 = w::Levels()[36].seconds;
  DataCopy copy("broken");
  std::string& t = copy.text("levels.xml");
  const size_t at = t.find("<level number=\"50\"");
  t.insert(at, "<level number=\"");  // an attribute that never closes
  std::string error;
  EXPECT_FALSE(w::LoadGameData(copy.Write(), error));
  EXPECT_TRUE(std::regex_search(error, std::regex("levels\\.xml:[0-9]+: "))) << error;

  fs::remove(copy.path("levels.xml"));
  // `path("")` names the folder without writing, whereas `Write` would put the removed file back.
  EXPECT_FALSE(w::LoadGameData(copy.path(""), error));
  EXPECT_EQ(error, copy.path("levels.xml") + ": cannot be read");
  // Compared after both failed loads, so neither may have replaced the table even in part.
  EXPECT_EQ(w::Levels()[36].seconds, seconds37);
}
