#pragma once
// The bridge to the game-services platform. Nothing here sends a request: the operations sit where the
// pages call them, and the one platform read is whether the local player is signed in.
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"

namespace game {

class PlayServicesController : public platform::Behaviour {
 public:
  static inline platform::Ref<PlayServicesController> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  // Level numbers that earn an achievement; the achievement is the level's position in the list.
  std::vector<int> UnlockAchievementsInLvls;
  // The sign-in check of this run has happened.
  bool IsCheckedSignIn = false;

  void Awake() override;

  void CheckAutoSignIn();
  void SignIn();
  void SignInCallback(bool success);
  void ShowLeaderBoards();
  void ShowAchievements();
  void Check_UnlockAchievement(int LvlNo);
  void SubmitScoreToLB(int score);
};

}  // namespace game
