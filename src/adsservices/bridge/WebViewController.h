#pragma once
// The bridge to the host app: static methods of the host's bridge class for its web views, toasts and
// shares, and the host's messages by method name to this component's object.
#include <string>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/services/HostBridge.h"

namespace game {

class WebViewController : public platform::Behaviour {
 public:
  static inline platform::Ref<WebViewController> instance;
  // The host class whose static methods are called; looked up for every call.
  static inline std::string HostClassName = platform::HostBridge::kClassName;
  static inline const bool kept_ = common::ClassState::Keep(instance, HostClassName);

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override { instance = this; }

  // ---- game to host. A host call that fails (no such class or method) is logged as an error and
  // returns false; the caller then skips its later steps.
  bool ShowToastMsg(const std::string& msg);
  void ShowMoreGames();
  // Preloads the exit view, then the more-games view; a failed first call skips the second.
  bool LoadDummyUrls();
  void BackPressedAction();
  void SetToastObj();
  // One static method of the host class with one argument.
  static bool CallHost(const std::string& method, const std::string& arg);
  static bool CallHost(const std::string& method, int arg);

  // ---- host to game
  void OpenLink(const std::string& str);
  void ExitApp(const std::string& str);
  void veltohideWebView(const std::string& str);

  bool showWebView = false;   // a host web view is up
  bool showExitView = false;  // the host's exit view is up
};

}  // namespace game
