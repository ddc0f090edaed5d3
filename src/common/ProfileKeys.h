#pragma once
// Names of the player-profile keys in the persistent key-value store, and their first-run values.
#include <string>

namespace common {

struct ProfileKeys {
  static inline const std::string AlltrainsStatus = "AlltrainsStatus";
  static inline const std::string Totallevelsunlocked = "Totallevelsunlocked";
  static inline const std::string Totallevelsplayed = "Totallevelsplayed";
  static inline const std::string Levelsstarsunlocked = "Levelsstarsunlocked";
  static inline const std::string TotalCash = "TotalCash";
  static inline const std::string Tutorialcheck = "Tutorialcheck";
  static inline const std::string Leveltutorialcheck = "Leveltutorialcheck";
  static inline const std::string Handanimshown = "Handanimshown";
};

// Length of the per-level strings (levels 1..100 are representable).
inline constexpr int kLevelStringLength = 100;

// Boolean flags are stored as these strings.
inline const std::string kTrue = "true";
inline const std::string kFalse = "false";

}  // namespace common
