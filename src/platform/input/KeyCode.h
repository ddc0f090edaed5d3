#pragma once
// Keyboard keys by the engine-style names the game and the input scripts use.
#include <optional>
#include <string_view>

namespace platform {

// Escape doubles as the Android Back key: a window backend maps the Back button to it.
enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Count  // not a key; the number of codes
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "Space", "Escape", "A", "Alpha1", "LeftArrow" ...; case does not matter. Empty for an unknown name
// (and for "None").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The canonical name ("None" for None, "" for Count or an out-of-range value).
std::string_view KeyCodeName(KeyCode key);

}  // namespace platform
