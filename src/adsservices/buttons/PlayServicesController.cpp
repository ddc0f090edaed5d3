/*
 * Holds a sign-in flag that each Awake clears, and looks level numbers up in the achievement list,
 * logging what it finds; the other operations have empty bodies.
 */
#include "adsservices/buttons/PlayServicesController.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/GameServices.h"

namespace game {

void PlayServicesController::Awake() {
  instance = this;
  IsCheckedSignIn = false;
}

void PlayServicesController::CheckAutoSignIn() {
  if (IsCheckedSignIn) return;
  IsCheckedSignIn = true;
}

void PlayServicesController::SignIn() {}
void PlayServicesController::SignInCallback(bool) {}
void PlayServicesController::ShowLeaderBoards() {}
void PlayServicesController::ShowAchievements() {}

// The index is the position of the first match: with levels 5, 10 and 15 in the list, level 10
// gives index 1, while level 7 returns before the sign-in state is read.
void PlayServicesController::Check_UnlockAchievement(int LvlNo) {
  platform::Log::Info("Check_UnlockAchievement LvlNo=" + std::to_string(LvlNo));
  auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
  if (it == UnlockAchievementsInLvls.end()) return;
  auto index = it - UnlockAchievementsInLvls.begin();
  bool signed_in = platform::GameServices::IsLocalUserSignedIn();
  platform::Log::Info("Achievement index=" + std::to_string(index) +
                      " signedIn=" + platform::BoolText(signed_in));
}

void PlayServicesController::SubmitScoreToLB(int) {}

}  // namespace game
