#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time in 100 ns ticks. The components truncate toward zero, so a negative span has
// negative components.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);

  int64_t ticks() const { return ticks_; }
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

// A calendar date and time of day in 100 ns ticks since 0001-01-01 00:00:00, years 1 to 9999. Local
// (the device's wall clock) unless it came from UtcNow. Arithmetic saturates at the ends of the range.
class DateTime {
 public:
  constexpr DateTime() = default;
  static DateTime MinValue() { return DateTime(0); }
  static DateTime MaxValue();
  // Fields out of range give nothing.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);

  // The device's local wall clock, and the same moment in UTC. Tests may replace the local clock
  // (UtcNow then follows it with no offset).
  static DateTime Now();
  static DateTime UtcNow();
  using Clock = std::function<DateTime()>;
  static void SetClockForTesting(Clock clock);

  int64_t ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
  // 0 = Sunday.
  int DayOfWeek() const;
  // The same moment without its fraction of a second.
  DateTime WholeSeconds() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const;
  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const;
  auto operator<=>(const DateTime&) const = default;

  // The device culture's general date and time, "M/d/yyyy h:mm:ss AM" (the device's culture is fixed to
  // this one), e.g. "12/30/2026 6:18:32 AM".
  std::string ToGeneralString() const;
  // Culture-independent sortable form "yyyy-MM-ddTHH:mm:ss", e.g. "2026-12-30T06:18:32".
  std::string ToSortableString() const;
  // The universal full pattern "dddd, dd MMMM yyyy HH:mm:ss", e.g. "Wednesday, 30 December 2026 06:18:32".
  std::string ToUniversalFullString() const;

  // Reads the sortable form (a space may stand for the 'T') or the general form; whole seconds only.
  // Anything else, or a date that does not exist, gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  static DateTime Clamped(long double ticks);
  int64_t ticks_ = 0;
};

}  // namespace platform
