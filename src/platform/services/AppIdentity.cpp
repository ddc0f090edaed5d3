/*
 * Reads the package name from Settings on each call, with a built-in default.
 */
#include "platform/services/AppIdentity.h"

#include "platform/services/Settings.h"

namespace platform {

std::string ApplicationIdentifier() { return Settings::Get("app.package_name", "com.dorvanex.indiantrain"); }

}  // namespace platform
