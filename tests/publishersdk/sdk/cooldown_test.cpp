/*
 * Tests the one-hour cooldown between rewarded videos by moving the fixture's clock by hand. The
 * end time is held in a static member and stored under watchVideoTime, and initialisation reads it
 * back. One test walks the clock across the end, the other starts a new runtime for each stored
 * text.
 */
#include <gtest/gtest.h>

#include "sdk_fixture.h"

using platform::DateTime;
using platform::PlayerPrefs;

class CooldownTest : public SdkTest {};

TEST_F(CooldownTest, BeforeInitialisationTheCooldownIsOver) {
  EXPECT_EQ(KelmoSdk::nextWatchDateTime, DateTime::MinValue());
  EXPECT_TRUE(KelmoSdk::IsCoolingDownOver());
}

TEST_F(CooldownTest, SetLastWatchTimeStartsAnHourAndStoresItsEndInASortableForm) {
  StartSdk();
  KelmoSdk::SetLastWatchTime();
  EXPECT_EQ(PlayerPrefs::GetString("watchVideoTime"), "2026-12-30T07:18:32");
  EXPECT_FALSE(KelmoSdk::IsCoolingDownOver());
  EXPECT_EQ(KelmoSdk::GetCoolingDownTime(), "00:00") << "exactly one hour left: the hours are dropped";
  DateTime set_at = now;
  now = set_at.AddSeconds(0.001);
  // 59 minutes and 59.999 seconds remain, and the fraction is cut off, not rounded up.
  EXPECT_EQ(KelmoSdk::GetCoolingDownTime(), "59:59");
  now = set_at.AddSeconds(3600);
  EXPECT_FALSE(KelmoSdk::IsCoolingDownOver()) << "only strictly later ends it";
  EXPECT_EQ(KelmoSdk::GetCoolingDownTime(), "00:00");
  now = set_at.AddSeconds(3600.001);
  EXPECT_TRUE(KelmoSdk::IsCoolingDownOver());
  now = now.AddSeconds(65.5);
  // The end is now 65.501 s past. Minutes and seconds are formatted separately, each with its own
  // sign, which gives -01 and -05.
  EXPECT_EQ(KelmoSdk::GetCoolingDownTime(), "-01:-05");
}

TEST_F(CooldownTest, InitialisationReadsTheStoredEnd) {
  struct Case {
    const char* stored;  // null: no key
    DateTime want;
  };
  DateTime start = *DateTime::FromParts(2026, 12, 30, 6, 18, 32);
  const Case cases[] = {
      {"2026-12-30T06:48:00", *DateTime::FromParts(2026, 12, 30, 6, 48, 0)},
      {"12/30/2026 7:05:09 AM", *DateTime::FromParts(2026, 12, 30, 7, 5, 9)},  // the culture form
      {"30.12.2026 07:05", start},                                             // unreadable: now
      {nullptr, start},                                                        // missing: now
  };
  for (const auto& c : cases) {
    // Class state and store are both emptied, so neither can pass an end time on to the next case.
    // The text must be stored before the component is initialised.
    KelmoSdk::ResetClassState();
    PlayerPrefs::OpenInMemory();
    if (c.stored) PlayerPrefs::SetString("watchVideoTime", c.stored);
    platform::Runtime run;
    run.RegisterScene("Start", 0, [] { platform::GameObject::Create("Sdk")->AddComponent<KelmoSdk>(); });
    now = start.AddSeconds(0.75);  // read to the second
    run.LoadSceneNow("Start");
    run.RunFrames(1, kFrame);
    EXPECT_EQ(KelmoSdk::nextWatchDateTime, c.want) << (c.stored ? c.stored : "(none)");
    // Falling back to the current time must not write it to the store.
    EXPECT_EQ(PlayerPrefs::HasKey("watchVideoTime"), c.stored != nullptr)
        << "only SetLastWatchTime writes it";
  }
  EXPECT_TRUE(log.Has("warning: the stored watchVideoTime could not be read; it counts as now"));
}
