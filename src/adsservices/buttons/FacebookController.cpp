/*
 * Defines the login and share operations as empty bodies; only OnHideUnity acts, writing the shown
 * state to the log.
 */
#include "adsservices/buttons/FacebookController.h"

#include "platform/core/Log.h"

namespace game {

void FacebookController::FBLogIn() {}
void FacebookController::FBLogOut() {}
void FacebookController::FBShare() {}
void FacebookController::InitCallback() {}

void FacebookController::OnHideUnity(bool isGameShown) {
  platform::Log::Info(std::string("Is game shown: ") + platform::BoolText(isGameShown));
}

}  // namespace game
