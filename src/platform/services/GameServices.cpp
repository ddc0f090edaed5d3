/*
 * Answers the sign-in question from a stored setting, false by default.
 */
#include "platform/services/GameServices.h"

#include "platform/services/Settings.h"

namespace platform {

bool GameServices::IsLocalUserSignedIn() { return Settings::GetBool(kSignedInSetting, false); }

}  // namespace platform
