/*
 * Translates between key codes and their text names through one table indexed by the code's
 * integer value. Name to code is a linear scan that ignores ASCII case; code to name is a
 * bounds-checked lookup.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace platform {
namespace {

// Entry i names the code whose value is i, so the order here must follow the enum exactly. Too few
// entries leave the last view empty, which the assertion below catches; two swapped names would
// still compile.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "Backspace",   "Tab",
    "Return",     "Escape",      "Space",
    "Delete",     "Alpha0",      "Alpha1",
    "Alpha2",     "Alpha3",      "Alpha4",
    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",      "A",
    "B",          "C",           "D",
    "E",          "F",           "G",
    "H",          "I",           "J",
    "K",          "L",           "M",
    "N",          "O",           "P",
    "Q",          "R",           "S",
    "T",          "U",           "V",
    "W",          "X",           "Y",
    "Z",          "UpArrow",     "DownArrow",
    "RightArrow", "LeftArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",
};
static_assert(!kNames.back().empty(), "every key code needs a name");

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // Starts at 1 so that the text "None" yields no key.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (EqualsIgnoreCase(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  int i = static_cast<int>(key);
  if (i < 0 || i >= kKeyCodeCount) return {};
  return kNames[i];
}

}  // namespace platform
