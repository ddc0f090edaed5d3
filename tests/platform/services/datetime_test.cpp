/*
 * Pins down how DateTime and TimeSpan print, parse, subtract and saturate. Most tests build
 * moments through At() and compare whole values, so a failure in FromParts would surface in nearly
 * all of them. The last test swaps the process-wide clock and puts it back, which keeps the
 * replacement from leaking into tests that run later.
 */
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

using platform::DateTime;
using platform::TimeSpan;

namespace {
// Dereferences the optional without a check, so the parts passed in must form a real date.
DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }
}  // namespace

TEST(DateTimeTest, TextFormsOfOneMoment) {
  DateTime t = At(2026, 12, 30, 6, 18, 32);
  EXPECT_EQ(t.ToGeneralString(), "12/30/2026 6:18:32 AM");
  EXPECT_EQ(t.ToSortableString(), "2026-12-30T06:18:32");
  EXPECT_EQ(t.ToUniversalFullString(), "Wednesday, 30 December 2026 06:18:32");
  // Hour 0 prints as 12 AM, and hour 12 below as 12 PM.
  EXPECT_EQ(At(2024, 2, 29, 0, 0, 5).ToGeneralString(), "2/29/2024 12:00:05 AM");
  EXPECT_EQ(At(2024, 2, 29, 12, 0, 5).ToGeneralString(), "2/29/2024 12:00:05 PM");
  EXPECT_EQ(At(2024, 2, 29, 23, 59, 59).ToUniversalFullString(), "Thursday, 29 February 2024 23:59:59");
  EXPECT_EQ(DateTime::MinValue().ToSortableString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToSortableString(), "9999-12-31T23:59:59");
}

TEST(DateTimeTest, ParseReadsBothWrittenFormsBackToTheSecond) {
  // Neither text form carries fractions, so a moment with part of a second would not survive the
  // round trip.
  for (DateTime t : {At(2026, 12, 30, 6, 18, 32), At(2024, 2, 29, 0, 0, 0), At(2000, 1, 1, 12, 30, 0),
                     At(1999, 12, 31, 23, 59, 59), DateTime::MinValue()}) {
    EXPECT_EQ(DateTime::Parse(t.ToSortableString()), t) << t.ToSortableString();
    EXPECT_EQ(DateTime::Parse(t.ToGeneralString()), t) << t.ToGeneralString();
  }
  // Outer blanks and line ends are ignored, and a space may stand for the T.
  EXPECT_EQ(DateTime::Parse(" 2026-12-30 06:18:32\r\n"), At(2026, 12, 30, 6, 18, 32));
  EXPECT_EQ(DateTime::Parse("12/30/2026 6:18:32 pm"), At(2026, 12, 30, 18, 18, 32));
}

TEST(DateTimeTest, ParseRejectsTextThatIsNoDate) {
  for (const char* bad : {"", "garbage", "2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-12-30T24:00:00",
                          "2026-12-30T06:18", "2026-12-30T06:18:32Z", "2/30/2026 1:00:00 AM",
                          "12/30/2026 0:00:00 AM", "12/30/2026 13:00:00 PM", "12/30/2026 6:18:32",
                          "12/30/26 6:18:32 AM", "0000-01-01T00:00:00", "2026-12-30T06:18:60"}) {
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
  }
}

TEST(DateTimeTest, SpansTruncateTheirComponentsTowardZero) {
  DateTime t = At(2026, 1, 1, 10, 0, 0);
  TimeSpan hour = t.AddSeconds(3600) - t;
  EXPECT_EQ(hour.Minutes(), 0);
  EXPECT_EQ(hour.Seconds(), 0);
  EXPECT_DOUBLE_EQ(hour.TotalHours(), 1.0);
  // 3599.999 s is 59 min 59.999 s; cutting off the fraction gives 59 and 59, where rounding would
  // carry into the hour.
  TimeSpan almost = t.AddSeconds(3599.999) - t;
  EXPECT_EQ(almost.Minutes(), 59);
  EXPECT_EQ(almost.Seconds(), 59);
  // -65.5 s splits into -1 min and -5.5 s, and the seconds are cut toward zero to -5.
  TimeSpan back = t - t.AddSeconds(65.5);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -5);
  TimeSpan half = t - t.AddSeconds(0.5);
  EXPECT_EQ(half.Seconds(), 0);
  EXPECT_EQ(t.AddHours(1.5), t.AddSeconds(5400));
}

TEST(DateTimeTest, ArithmeticStaysInsideTheCalendar) {
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e12), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  // INT64_MIN ticks would overflow a plain sum, yet the result must stop at the minimum.
  EXPECT_EQ(DateTime::MinValue() + TimeSpan(INT64_MIN), DateTime::MinValue());
  EXPECT_LT((DateTime::MinValue() - At(2026, 1, 1, 0, 0, 0)).ticks(), 0);
  EXPECT_EQ(At(2024, 2, 28, 23, 59, 59).AddSeconds(1), At(2024, 2, 29, 0, 0, 0));
}

TEST(DateTimeTest, TheTestClockStandsInForTheWallClock) {
  DateTime fixed = At(2026, 12, 30, 6, 18, 32).AddSeconds(0.25);
  DateTime::SetClockForTesting([fixed] { return fixed; });
  EXPECT_EQ(DateTime::Now(), fixed);
  EXPECT_EQ(DateTime::Now().WholeSeconds(), At(2026, 12, 30, 6, 18, 32));
  DateTime::SetClockForTesting(nullptr);
  EXPECT_GT(DateTime::Now().Year(), 2000);
}
