/*
 * Keeps the settings as raw text in one map behind one mutex, and interprets a value only when a
 * typed getter asks for it. The typed getters build on Has and Get, which each take the lock for
 * themselves, so none may be called with it held.
 */
#include "platform/services/Settings.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct Store {
  std::mutex mu;
  std::map<std::string, std::string> values;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Store& TheStore() {
  static Store s;
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Folds ASCII letters only, whatever the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

void WarnUnreadable(const std::string& key, const std::string& value, const char* what) {
  Log::Warning("setting " + key + "=\"" + value + "\" is not " + what + "; using the default");
}

}  // namespace

void Settings::Set(const std::string& key, const std::string& value) {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  s.values[key] = value;
}

// Splits at the first '=', so "a=b=c" stores "b=c" under "a". Only the key is trimmed; the value
// is kept as given and may be empty.
bool Settings::SetFromArgument(const std::string& assignment) {
  size_t eq = assignment.find('=');
  if (eq == std::string::npos) return false;
  std::string key = Trim(assignment.substr(0, eq));
  if (key.empty()) return false;
  Set(key, assignment.substr(eq + 1));
  return true;
}

void Settings::Remove(const std::string& key) {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  s.values.erase(key);
}

void Settings::Clear() {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  s.values.clear();
}

bool Settings::Has(const std::string& key) {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  return s.values.count(key) != 0;
}

// Returns a copy made under the lock, so no caller holds a reference into the map.
std::string Settings::Get(const std::string& key, const std::string& default_value) {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  auto it = s.values.find(key);
  return it == s.values.end() ? default_value : it->second;
}

// Asking Has first separates the two cases: an absent key gives the default silently, a present
// but empty value warns.
bool Settings::GetBool(const std::string& key, bool default_value) {
  if (!Has(key)) return default_value;
  std::string raw = Get(key);
  std::string v = Lower(Trim(raw));
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v == "false" || v == "0" || v == "no" || v == "off") return false;
  WarnUnreadable(key, raw, "a yes/no value");
  return default_value;
}

float Settings::GetFloat(const std::string& key, float default_value) {
  if (!Has(key)) return default_value;
  std::string raw = Get(key);
  std::string v = Trim(raw);
  if (!v.empty()) {
    // strtof follows the C locale, which the program never changes: '.' is the decimal point.
    char* end = nullptr;
    // strtof sets errno only on failure, so a stale value would reject a good number.
    errno = 0;
    float f = std::strtof(v.c_str(), &end);
    // The whole text must be consumed, so "5s" is rejected. The other tests turn away overflow and
    // the words "inf" and "nan", which strtof accepts.
    if (end == v.c_str() + v.size() && errno == 0 && std::isfinite(f)) return f;
  }
  WarnUnreadable(key, raw, "a number");
  return default_value;
}

int Settings::GetInt(const std::string& key, int default_value) {
  if (!Has(key)) return default_value;
  std::string raw = Get(key);
  std::string v = Trim(raw);
  if (!v.empty()) {
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v.c_str(), &end, 10);
    // Where long is wider than int, 3000000000 parses without error and only the range test stops
    // it. "12.5" fails because parsing ends at the point.
    if (end == v.c_str() + v.size() && errno == 0 && n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
  }
  WarnUnreadable(key, raw, "a whole number");
  return default_value;
}

std::map<std::string, std::string> Settings::All() {
  auto& s = TheStore();
  std::lock_guard<std::mutex> lock(s.mu);
  return s.values;
}

}  // namespace platform
