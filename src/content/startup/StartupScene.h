#pragma once
// The first scene of a run: the run-long manager and the services that outlive every later scene, the
// loading overlay, and the places of the popups that must exist before the menu scene.
#include <string>

#include "platform/core/GameObject.h"

namespace content {

struct StartupLayout {
  static inline const std::string kScene = "Splash";
  static constexpr int kBuildIndex = 0;
  // Object names the host and the other scenes look for.
  static inline const std::string kManager = "AdManager";
  static inline const std::string kBridge = "WebViewController";
  static inline const std::string kSdk = "KelmoSdk";
  static inline const std::string kLoading = "Loading";
  static inline const std::string kPopupsCanvas = "StartupPopups";
};

// Builds the scene into the current runtime. Every object it makes survives scene loads.
void BuildStartup();

// For a scene that needs the run-long objects but may be the first of the run (a demo scene started on
// the command line): builds them as the start-up scene would, unless they are up already, and keeps the
// manager from opening the menu over that scene.
void EnsureRunLongObjects();

// The canvas kept across loads that holds the start-up popups (welcome gift, menu promotion); null
// before the start-up scene was built.
platform::GameObject* StartupPopupsCanvas();

}  // namespace content
