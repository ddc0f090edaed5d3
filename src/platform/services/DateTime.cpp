/*
 * Converts between calendar fields and a single count of 100 ns ticks, and writes and reads that
 * count as text. FromParts goes in through DaysFromCivil and the date getters come back through
 * CivilFromDays; both helpers count days from 1970, so kUnixEpochDays shifts to and from the tick
 * origin in year 1. Parsed text ends in FromParts too, so parsing and construction share one set
 * of range rules. The replaceable clock is the only mutable state shared between calls, and
 * g_clock_mu guards it.
 */
#include "platform/services/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace platform {

namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
constexpr int64_t kUnixEpochDays = 719'162;                 // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Starting the year in March puts the leap day last, so one formula gives the day of the year.
  // 1970-01-01 becomes year 1969 with era 4, doy 306 and doe 135080, and 4 * 146097 + 135080 -
  // 719468 = 0.
  y -= m <= 2;
  // Integer division truncates toward zero, so a negative year is moved down first; this keeps yoe
  // within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Inverse of DaysFromCivil, through the same March-based year. Day 0 gives era 4, doe 135080, yoe
// 369, doy 306 and mp 10, hence day 1 of month 1; the last step adds the year back for January and
// February, turning 1969 into 1970.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far in the 400-year era, so that dividing by 365 gives the
  // year within it.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table directly.
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::mutex g_clock_mu;
DateTime::Clock g_clock;

// Returns a copy, so the clock runs after the lock is released and may itself call
// SetClockForTesting without deadlock.
DateTime::Clock TestClock() {
  std::lock_guard<std::mutex> lock(g_clock_mu);
  return g_clock;
}

DateTime FromSystemClock(bool local) {
  auto now = std::chrono::system_clock::now();
  auto since = now.time_since_epoch();
  // Rounds down instead of toward zero, so the fraction left over is not negative even for a time
  // before 1970.
  auto secs = std::chrono::floor<std::chrono::seconds>(since);
  int64_t frac_ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs).count() / 100;
  std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  if (local) {
    localtime_r(&t, &tm);
  } else {
    gmtime_r(&t, &tm);
  }
  // A leap second can arrive as tm_sec 60, which FromParts would refuse, so it is held at 59.
  auto dt = DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                tm.tm_sec > 59 ? 59 : tm.tm_sec);
  if (!dt) return DateTime::MinValue();
  return *dt + TimeSpan(frac_ticks);
}

// A small reader over the text being parsed.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  // Stops after max_len digits and leaves the rest unread, so a fifth year digit makes the
  // following Char fail. The short limits also keep n far from overflow. Digits stay consumed on
  // failure, which is why each layout starts with its own Reader.
  bool Digits(int min_len, int max_len, int* out) {
    int n = 0, len = 0;
    while (pos_ < s_.size() && len < max_len && s_[pos_] >= '0' && s_[pos_] <= '9') {
      n = n * 10 + (s_[pos_] - '0');
      ++pos_;
      ++len;
    }
    *out = n;
    return len >= min_len;
  }
  bool Char(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Only the input is upper-cased, so w must be given in capitals. The position moves only on a
  // full match, which lets the caller try "AM" and then "PM" at the same place.
  bool Word(std::string_view w) {
    if (s_.size() - pos_ < w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i) {
      char c = s_[pos_ + i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != w[i]) return false;
    }
    pos_ += w.size();
    return true;
  }
  bool AtEnd() const { return pos_ == s_.size(); }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

std::optional<DateTime> ParseSortable(std::string_view text) {
  Reader r(text);
  int y, mo, d, h, mi, s;
  if (!r.Digits(4, 4, &y) || !r.Char('-') || !r.Digits(2, 2, &mo) || !r.Char('-') || !r.Digits(2, 2, &d))
    return std::nullopt;
  if (!r.Char('T') && !r.Char(' ')) return std::nullopt;
  if (!r.Digits(2, 2, &h) || !r.Char(':') || !r.Digits(2, 2, &mi) || !r.Char(':') || !r.Digits(2, 2, &s) ||
      !r.AtEnd())
    return std::nullopt;
  return DateTime::FromParts(y, mo, d, h, mi, s);
}

std::optional<DateTime> ParseGeneral(std::string_view text) {
  Reader r(text);
  int mo, d, y, h, mi, s;
  if (!r.Digits(1, 2, &mo) || !r.Char('/') || !r.Digits(1, 2, &d) || !r.Char('/') || !r.Digits(4, 4, &y) ||
      !r.Char(' '))
    return std::nullopt;
  if (!r.Digits(1, 2, &h) || !r.Char(':') || !r.Digits(2, 2, &mi) || !r.Char(':') || !r.Digits(2, 2, &s) ||
      !r.Char(' '))
    return std::nullopt;
  bool pm;
  if (r.Word("AM")) {
    pm = false;
  } else if (r.Word("PM")) {
    pm = true;
  } else {
    return std::nullopt;
  }
  if (!r.AtEnd() || h < 1 || h > 12) return std::nullopt;
  // The remainder turns 12 into 0 before the afternoon offset: 12 AM gives 0, 12 PM gives 12 and 6
  // PM gives 18.
  h = h % 12 + (pm ? 12 : 0);
  return DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  long double t = static_cast<long double>(seconds) * kTicksPerSecond;
  // NaN is the one value unequal to itself; it becomes a zero span. The two checks after it
  // saturate, because llround has no defined result outside the int64_t range.
  if (!(t == t)) return TimeSpan(0);
  if (t >= static_cast<long double>(INT64_MAX)) return TimeSpan(INT64_MAX);
  if (t <= static_cast<long double>(INT64_MIN)) return TimeSpan(INT64_MIN);
  return TimeSpan(static_cast<int64_t>(std::llround(t)));
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysInMonth uses it, and the order of the conditions must keep it
  // so.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                  minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Now() {
  // An empty function counts as false, so setting an empty clock brings the system clock back.
  if (auto clock = TestClock()) return clock();
  return FromSystemClock(true);
}

DateTime DateTime::UtcNow() {
  if (auto clock = TestClock()) return clock();
  return FromSystemClock(false);
}

void DateTime::SetClockForTesting(Clock clock) {
  std::lock_guard<std::mutex> lock(g_clock_mu);
  g_clock = std::move(clock);
}

// Ticks are never negative, so the division finds the start of the day; only the shifted day
// number goes below zero, for dates before 1970.
int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays).day; }

// Day 0, 0001-01-01, is a Monday, hence the 1 added. For 1970-01-01 this is 719163 % 7 = 4, a
// Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

DateTime DateTime::WholeSeconds() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerSecond); }

// Takes a floating-point sum so that an oversized addition is cut to the range instead of
// overflowing int64_t. NaN ends up at the minimum.
DateTime DateTime::Clamped(long double ticks) {
  if (!(ticks == ticks) || ticks <= 0) return DateTime(0);
  if (ticks >= static_cast<long double>(kMaxTicks)) return DateTime(kMaxTicks);
  return DateTime(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to a whole tick before adding, since Clamped drops any fraction.
  return Clamped(static_cast<long double>(ticks_) +
                 std::round(static_cast<long double>(seconds) * TimeSpan::kTicksPerSecond));
}

DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

DateTime DateTime::operator+(TimeSpan span) const {
  return Clamped(static_cast<long double>(ticks_) + static_cast<long double>(span.ticks()));
}

// Both sides lie between 0 and kMaxTicks, so the difference fits in int64_t with either sign.
TimeSpan DateTime::operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

std::string DateTime::ToGeneralString() const {
  // Hours 0 and 12 both leave 0 here and are written as 12; the AM or PM suffix tells them apart.
  int h12 = Hour() % 12;
  if (h12 == 0) h12 = 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), h12, Minute(),
                Second(), Hour() < 12 ? "AM" : "PM");
  return buf;
}

std::string DateTime::ToSortableString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buf;
}

std::string DateTime::ToUniversalFullString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d", kDayNames[DayOfWeek()], Day(),
                kMonthNames[Month() - 1], Year(), Hour(), Minute(), Second());
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  // The layouts cannot be confused: one needs four digits and a dash, the other at most two digits
  // and a slash.
  if (auto d = ParseSortable(text)) return d;
  return ParseGeneral(text);
}

}  // namespace platform
