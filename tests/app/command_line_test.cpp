/*
 * Checks the command line in stages: parsing the flags, catching mistakes that still parse, and
 * listing the settings. ParseCommandLine refuses malformed arguments; CheckRunOptions then looks
 * at the parsed options, adding warnings for unknown keys and an error for a run that cannot work.
 * The last test scans the game's own sources for the keys in use and holds them against the known
 * settings and the help text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "app/SettingsCatalogue.h"

namespace {

TEST(CommandLineTest, ParsesTheHeadlessRunnersFlags) {
  app::Options o;
  std::string err;
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--scene", "Menupage", "--seconds", "2.5", "--screen", "800x600",
                                     "--input", "in.txt", "--data-dir", "/tmp/d", "--set", "ads.fill=0", "--set",
                                     "x=a=b", "--log", "l.txt"},
                                    o, err))
      << err;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Menupage");
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.input_file, "in.txt");
  ASSERT_EQ(o.settings.size(), 2u);
  // The pair is split at the first equals sign, so "x=a=b" gives key x and value a=b.
  EXPECT_EQ(o.settings[1].first, "x");
  EXPECT_EQ(o.settings[1].second, "a=b");
}

TEST(CommandLineTest, RejectsBadInputWithAClearMessage) {
  // 0x600 is width 0 by height 600, not a hex number. The last list is refused because seconds and
  // frames are given together.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--seconds"},          {"--seconds", "abc"}, {"--frames", "-3"},
      {"--screen", "800"}, {"--screen", "0x600"}, {"--set", "novalue"}, {"--seconds", "1", "--frames", "2"},
  };
  for (const auto& args : bad) {
    app::Options o;
    std::string err;
    EXPECT_FALSE(app::ParseCommandLine(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(CommandLineTest, MistakesTheParserCannotSeeAreNamed) {
  namespace fs = std::filesystem;
  // Made for real, so that --input names a path that exists but is a folder.
  const fs::path dir = fs::temp_directory_path() / "traingame_cli_check";
  fs::create_directories(dir);
  struct Case {
    std::vector<std::string> args;
    bool usable;
    std::string says;  // part of the warning or the error
  };
  const Case cases[] = {
      {{"--set", "net.reachabilty=carrier"}, true, "did you mean 'net.reachability'?"},
      {{"--set", "ads.network2.resutl=skipped"}, true, "did you mean 'ads.network2.result'?"},
      {{"--set", "zzzz=1"}, true, "unknown setting 'zzzz'"},
      {{"--set", "net.reachability=carrier"}, true, ""},
      {{"--input", dir.string()}, false, "is a folder, not an input script"},
      {{"--headless", "--screenshot", "shot.png"}, false, "a headless run draws nothing"},
      {{"--screenshot", "shot.png"}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseCommandLine(c.args, o, err)) << err;
    std::vector<std::string> warnings;
    EXPECT_EQ(app::CheckRunOptions(o, warnings, err), c.usable);
    // Error and warnings are joined, so an empty `says` requires that neither was given.
    std::string said = err;
    for (auto& w : warnings) said += w;
    if (c.says.empty())
      EXPECT_EQ(said, "");
    else
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

// A key that some part of the game reads but the listing leaves out is a setting nobody can find.
TEST(CommandLineTest, TheSettingsListingHoldsEveryKeyTheGameReads) {
  namespace fs = std::filesystem;
  // The first pattern finds keys passed straight to a Settings getter; the second finds quoted
  // names with a known first part wherever they stand, such as in a table. Group 1 is the key
  // without its quotes.
  const std::regex read(R"re(Settings::(?:Get|GetBool|GetInt|GetFloat|Has)\(\s*"([a-z0-9_.]+)")re"),
      named(R"re("((?:ads|push|net|remote|store|links|social|gameservices|app)\.[a-z0-9_.]+)")re");
  std::set<std::string> keys;
  for (const auto& f : fs::recursive_directory_iterator(fs::path(TRAIN_SOURCE_DIR) / "src")) {
    if (!f.is_regular_file() || (f.path().extension() != ".cpp" && f.path().extension() != ".h")) continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    if (body.find("Settings") == std::string::npos) continue;
    for (const std::regex* re : {&read, &named})
      for (std::sregex_iterator it(body.begin(), body.end(), *re), end; it != end; ++it) keys.insert((*it)[1]);
  }
  // Patterns that match nothing would leave the loop below empty and the test passing.
  ASSERT_GT(keys.size(), 10u);
  const std::string help = app::SettingsHelp();
  for (const auto& k : keys) {
    // A prefix that code completes ("ads.network" + number + ".fill").
    bool prefix = false;
    // rfind(k, 0) == 0 means that known.key begins with k; the length test keeps a key from
    // counting as a prefix of itself.
    for (const auto& known : app::KnownSettings()) prefix |= known.key.size() > k.size() && known.key.rfind(k, 0) == 0;
    if (prefix) continue;
    EXPECT_TRUE(app::IsKnownSetting(k)) << k;
    // The spaces make sure the key stands alone, not as part of a longer one.
    EXPECT_NE(help.find("  " + k + " "), std::string::npos) << k;
  }
}

}  // namespace
