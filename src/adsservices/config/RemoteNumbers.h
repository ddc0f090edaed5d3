#pragma once
// Numbers as the remote documents and push payloads write them: decimal, with an optional sign and
// surrounding white space. Values that do not fit fail instead of wrapping, and floats always use '.'
// whatever the machine's locale says.
#include <optional>
#include <string_view>

namespace game {

std::optional<int> ParseRemoteInt(std::string_view text);
// Finite values only.
std::optional<float> ParseRemoteFloat(std::string_view text);

// Calls `take(index, value)` for each '_'-separated part in order, as soon as it parses. Stops with false
// at the first part that does not parse (so an empty text or a trailing '_' fails) or when `take`
// returns false.
template <class Take>
bool ForEachRemoteInt(std::string_view list, Take&& take) {
  int index = 0;
  while (true) {
    size_t cut = list.find('_');
    std::optional<int> v = ParseRemoteInt(list.substr(0, cut));
    if (!v || !take(index, *v)) return false;
    if (cut == std::string_view::npos) return true;
    list.remove_prefix(cut + 1);
    ++index;
  }
}

}  // namespace game
