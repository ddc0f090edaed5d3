#pragma once
// The train selection page. The profile key names are its class-level constants, usable without a page.
#include <string>

#include "common/ProfileKeys.h"
#include "platform/core/Behaviour.h"

namespace game {

class Upgradepage : public platform::Behaviour {
 public:
  static inline platform::Ref<Upgradepage> Obj;
  // Coin credit of the level page's video reward.
  void AddCash(int /*num*/) {}

  static inline const std::string& AlltrainsStatus = common::ProfileKeys::AlltrainsStatus;
  static inline const std::string& Totallevelsunlocked = common::ProfileKeys::Totallevelsunlocked;
  static inline const std::string& Totallevelsplayed = common::ProfileKeys::Totallevelsplayed;
  static inline const std::string& Levelsstarsunlocked = common::ProfileKeys::Levelsstarsunlocked;
  static inline const std::string& TotalCash = common::ProfileKeys::TotalCash;
  static inline const std::string& Tutorialcheck = common::ProfileKeys::Tutorialcheck;
  static inline const std::string& Leveltutorialcheck = common::ProfileKeys::Leveltutorialcheck;
  static inline const std::string& Handanimshown = common::ProfileKeys::Handanimshown;
};

}  // namespace game
