#pragma once
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Runtime.h"

namespace app {

// Applies settings and the data folder, registers the scenes and loads the first one.
bool SetUpGame(platform::Runtime& rt, const Options& opts, std::string& error);
int RunHeadless(platform::Runtime& rt, const Options& opts);
int RunWindowed(platform::Runtime& rt, const Options& opts);

}  // namespace app
