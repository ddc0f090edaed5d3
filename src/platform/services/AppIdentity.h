#pragma once
#include <string>

namespace platform {

// This app's package identifier: the setting "app.package_name", by default the game's own.
std::string ApplicationIdentifier();

}  // namespace platform
