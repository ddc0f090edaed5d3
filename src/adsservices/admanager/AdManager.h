#pragma once
// The run-long ad and reward manager. Only the page report that the level reaches is declared here; the
// page rules, rotation and rewards come with the manager itself.

#include "common/GameTypes.h"
#include "platform/core/Behaviour.h"

namespace game {

class AdManager : public platform::Behaviour {
 public:
  using PageType = common::PageType;
  static inline platform::Ref<AdManager> instance;

  void Awake() override { instance = this; }
  // A page reports its opening: page type, level number and score.
  void RunActions(PageType pageType, int levelNumber, int score);
};

}  // namespace game
