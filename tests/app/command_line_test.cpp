#include <gtest/gtest.h>

#include "app/CommandLine.h"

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
  EXPECT_EQ(o.settings[1].first, "x");
  EXPECT_EQ(o.settings[1].second, "a=b");
}

TEST(CommandLineTest, RejectsBadInputWithAClearMessage) {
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

}  // namespace
