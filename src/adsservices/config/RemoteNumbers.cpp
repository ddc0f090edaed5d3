/*
 * Parses whole and fractional numbers strictly: outer blanks and one leading plus are dropped,
 * then the entire remaining text must be a number that fits the type, or the result is empty.
 */
#include "adsservices/config/RemoteNumbers.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes '-' but not '+'.
std::string_view DropPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" keeps its plus and so fails in from_chars instead of being read as
  // -5.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}
}  // namespace

std::optional<int> ParseRemoteInt(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  // The end test refuses trailing text such as "12abc"; the error test refuses 2147483648, which
  // is too large for a 32-bit int.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseRemoteFloat(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", hence the extra test.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace game
