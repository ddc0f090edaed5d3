/*
 * Checks how settings are stored from command-line assignments and read back as text, bool, float
 * or int. The fixture clears the shared settings around each test, so keys never carry over.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include "services_fixture.h"

using platform::Settings;

class SettingsTest : public ServicesTest {};

TEST_F(SettingsTest, CommandLineAssignmentsSplitAtTheFirstEqualsSign) {
  EXPECT_TRUE(Settings::SetFromArgument("store.web_host=https://example.org/a=b"));
  EXPECT_EQ(Settings::Get("store.web_host"), "https://example.org/a=b");
  EXPECT_TRUE(Settings::SetFromArgument("ads.network2.rewarded_unit="));
  // An empty value still counts as set, so Get() returns it and not the default "x".
  EXPECT_TRUE(Settings::Has("ads.network2.rewarded_unit"));
  EXPECT_EQ(Settings::Get("ads.network2.rewarded_unit", "x"), "");
  EXPECT_FALSE(Settings::SetFromArgument("no-equals-sign"));
  EXPECT_FALSE(Settings::SetFromArgument("=value"));
  EXPECT_FALSE(Settings::Has(""));
}

TEST_F(SettingsTest, TypedReadsGiveTheDefaultForAbsentOrUnreadableValues) {
  struct Case {
    const char* value;
    bool as_bool;
    float as_float;
    int as_int;
  };
  // Defaults: bool true, float 7.5, int 42.
  const Case cases[] = {
      {"false", false, 7.5f, 42}, {"OFF", false, 7.5f, 42},  {" yes ", true, 7.5f, 42},
      {"0", false, 0.0f, 0},      {"2.25", true, 2.25f, 42}, {"-3", true, -3.0f, -3},
      {"nan", true, 7.5f, 42},    {"", true, 7.5f, 42},      {"99999999999", true, 99999999999.0f, 42},
      {"12abc", true, 7.5f, 42},
  };
  // Each type is judged alone: "2.25" is a float but no int, and 99999999999 fits a float but
  // overflows an int, which gives 42.
  for (const auto& c : cases) {
    Settings::Set("k", c.value);
    EXPECT_EQ(Settings::GetBool("k", true), c.as_bool) << c.value;
    EXPECT_FLOAT_EQ(Settings::GetFloat("k", 7.5f), c.as_float) << c.value;
    EXPECT_EQ(Settings::GetInt("k", 42), c.as_int) << c.value;
  }
  Settings::Remove("k");
  // Defaults unlike those above show that nothing of the old value remains.
  EXPECT_FALSE(Settings::GetBool("k", false));
  EXPECT_EQ(Settings::GetInt("k", 5), 5);
}
