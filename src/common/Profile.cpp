/*
 * Keeps player progress as strings with one character per level, read and written by position, and
 * the coin balance as an integer. Nothing is cached here: reads go to KeyValue each time, and a
 * change to one level stores the whole string again. Initializedata fills in only missing keys, so
 * running it again does not reset progress. Absent data reads as closed, 0 stars or 0 coins, while
 * a write with a bad level or star count logs a warning and changes nothing.
 */
#include "common/Profile.h"

#include <limits>
#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "platform/core/Log.h"

namespace common {
namespace {

bool ValidLevel(int level) { return level >= 1 && level <= kLevelStringLength; }

// Reads the character of `level`, or '\0' when the stored string does not reach it.
char CharOf(const std::string& key, int level) {
  // Levels count from 1 and string positions from 0, so level 3 reads s[2].
  if (level < 1) return '\0';
  std::string s = KeyValue::GetString(key);
  size_t i = static_cast<size_t>(level - 1);
  return i < s.size() ? s[i] : '\0';
}

// Replaces one character of a stored per-level string. A string that was stored short (or is missing)
// is padded with '0' to the full length first, so every level keeps an addressable character.
void WriteChar(const std::string& key, int level, char c) {
  if (!ValidLevel(level)) {
    platform::Log::Warning("profile: level " + std::to_string(level) + " is outside 1.." +
                           std::to_string(kLevelStringLength) + "; " + key + " unchanged");
    return;
  }
  std::string s = KeyValue::GetString(key);
  // This only ever lengthens the string: a stored "11" gains 98 zeros, and a string longer than
  // the standard length keeps its tail.
  if (s.size() < static_cast<size_t>(kLevelStringLength)) s.resize(kLevelStringLength, '0');
  s[static_cast<size_t>(level - 1)] = c;
  KeyValue::SetString(key, s);
}
}  // namespace

void Profile::Initializedata() {
  if (!KeyValue::HasKey(ProfileKeys::Totallevelsunlocked)) {
    std::string s;
    for (int i = 0; i < kLevelStringLength; ++i) s += (i == 0 ? "1" : "0");
    KeyValue::SetString(ProfileKeys::Totallevelsunlocked, s);
    platform::Log::Info("Str :: " + KeyValue::GetString(ProfileKeys::Totallevelsunlocked));
  }
  const std::string zeros(kLevelStringLength, '0');
  if (!KeyValue::HasKey(ProfileKeys::Totallevelsplayed))
    KeyValue::SetString(ProfileKeys::Totallevelsplayed, zeros);
  if (!KeyValue::HasKey(ProfileKeys::Levelsstarsunlocked))
    KeyValue::SetString(ProfileKeys::Levelsstarsunlocked, zeros);
  if (!KeyValue::HasKey(ProfileKeys::AlltrainsStatus))
    KeyValue::SetString(ProfileKeys::AlltrainsStatus, "1000000000");
  if (!KeyValue::HasKey(ProfileKeys::TotalCash)) KeyValue::SetInt(ProfileKeys::TotalCash, 1000);
  for (const std::string* key :
       {&ProfileKeys::Tutorialcheck, &ProfileKeys::Leveltutorialcheck, &ProfileKeys::Handanimshown})
    if (!KeyValue::HasKey(*key)) KeyValue::SetString(*key, kFalse);
  // Runs even when the key already existed, so a stored string with level 1 closed gets it opened
  // as well.
  SetLevelStatus(1);
}

int Profile::GetLevelStatus(int LevelNumber) {
  char c = CharOf(ProfileKeys::Totallevelsunlocked, LevelNumber);
  return (c != '\0' && c != '0') ? 1 : 0;
}

void Profile::SetLevelStatus(int LevelNumber) {
  WriteChar(ProfileKeys::Totallevelsunlocked, LevelNumber, '1');
}

int Profile::GetLevelStarstatus(int LevelNumber) {
  char c = CharOf(ProfileKeys::Levelsstarsunlocked, LevelNumber);
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// Overwrites the stored digit without comparing, so a caller that wants to keep the higher count
// must check GetLevelStarstatus first. The limit of 9 keeps the value to one character that
// GetLevelStarstatus can turn back into a number.
void Profile::SetLevelStarsStatus(int LevelNumber, int starscollected) {
  if (starscollected < 0 || starscollected > 9) {
    platform::Log::Warning("profile: star count " + std::to_string(starscollected) +
                           " is not one digit; unchanged");
    return;
  }
  WriteChar(ProfileKeys::Levelsstarsunlocked, LevelNumber, static_cast<char>('0' + starscollected));
}

int Profile::GetHighestlevelunlocked() {
  int n = 0;
  for (char c : KeyValue::GetString(ProfileKeys::Totallevelsunlocked))
    if (c == '1') ++n;
  return n;
}

void Profile::Addcoins(std::int32_t coins) {
  // The sum is formed in 64 bits so that it cannot overflow before it is clamped: 2147483000 +
  // 1000 gives 2147484000, which is stored as 2147483647. Negative amounts subtract, and the
  // balance may go below zero.
  std::int64_t sum = static_cast<std::int64_t>(KeyValue::GetInt(ProfileKeys::TotalCash, 0)) + coins;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  if (sum > kMax) sum = kMax;
  if (sum < kMin) sum = kMin;
  KeyValue::SetInt(ProfileKeys::TotalCash, static_cast<std::int32_t>(sum));
}

}  // namespace common
