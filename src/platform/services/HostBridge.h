#pragma once
// The host app's bridge class, simulated in-process: the static methods the game calls by name through
// AndroidJavaClass, and what the host did with them in this run.
//   LoadDummyExitView(string url), LoadDummyMoreGamesView(string url): preload the host's web views;
//   ShowToastMessage(string text): a host toast;
//   FBShare(string url): share a link; shareIt(int description): the host's own share sheet;
//   ShowExitView(string object): the exit view with the preloaded page; its buttons message `object`.
// Any other method, or an argument of another type, fails with JavaException as on a device.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AndroidJava.h"

namespace platform {

class HostBridge {
 public:
  static constexpr const char* kClassName = "platform.host.GameBridge";

  // The bridge of the current run.
  static HostBridge& Current();

  const std::string& exitViewUrl() const { return exit_view_url_; }
  const std::string& moreGamesViewUrl() const { return more_games_view_url_; }
  const std::vector<std::string>& sharedLinks() const { return shared_links_; }
  const std::vector<int>& shareSheets() const { return share_sheets_; }

  // Delivers a host message to the named scene object, as the host's messages reach the game. Returns
  // whether an object of that name took it.
  static bool SendMessage(const std::string& object_name, const std::string& method, const std::string& arg);

  // The static methods by name, for the Java class lookup.
  using StaticMethod = std::function<JavaValue(std::vector<JavaValue>& args)>;
  static std::map<std::string, StaticMethod> StaticMethods();

 private:
  std::string exit_view_url_;
  std::string more_games_view_url_;
  std::vector<std::string> shared_links_;
  std::vector<int> share_sheets_;
};

}  // namespace platform
