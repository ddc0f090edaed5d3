#pragma once
// The bridge to the host app: toasts, the host's web views and the back key while a host view is up.
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class WebViewController : public platform::Behaviour {
 public:
  static inline platform::Ref<WebViewController> instance;

  void Awake() override { instance = this; }
  void ShowToastMsg(const std::string& msg);
  void ShowMoreGames();
  void LoadDummyUrls();
  void BackPressedAction();

  bool showWebView = false;   // a host web view is up
  bool showExitView = false;  // the host's exit view is up
};

}  // namespace game
