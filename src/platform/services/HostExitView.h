#pragma once
// The host's exit view, as the host app around the game would show it on the device's Back key: its
// preloaded page's address, a Quit button and a Back button, on a canvas kept across scene loads. Quit
// sends the host message "ExitApp" and Back the message "veltohideWebView" to the game object that
// asked for the view, as the host's own buttons do.
#include <string>

#include "platform/core/Behaviour.h"

namespace platform {

class Text;

class HostExitView : public Behaviour {
 public:
  static constexpr int kSortingOrder = 32000;
  static constexpr const char* kObject = "HostExitView";
  static constexpr const char* kQuit = "HostExitQuit";
  static constexpr const char* kBack = "HostExitBack";

  // Shows the view in the current run with `url` (the preloaded page); its buttons message `receiver`.
  static void Show(const std::string& url, const std::string& receiver);
  // The view of the current run, null until the first Show.
  static HostExitView* Current();
  bool shown() const;
  const std::string& url() const { return url_; }

  void Quit();
  void Back();

 private:
  void Build();
  std::string url_, receiver_;
  Text* link_ = nullptr;
  GameObject* panel_ = nullptr;
};

}  // namespace platform
