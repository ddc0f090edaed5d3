/*
 * Gives the game a table of named host calls and carries host messages back to scene objects. Each
 * entry checks its argument, then records the call in the current run's bridge or passes it to the
 * exit view or the toast display. The preload calls only store an address, and ShowExitView later
 * reads the stored one, so the preload has to come first for a page to appear.
 */
#include "platform/services/HostBridge.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/HostExitView.h"
#include "platform/services/HostScreen.h"

namespace platform {

namespace {

template <class T>
T OneArg(std::vector<JavaValue>& args, const std::string& method) {
  // The stored type must match T exactly, with no conversion: an int passed where a string is
  // expected throws as well.
  if (args.size() != 1) throw JavaException("NoSuchMethodError: " + method + " (takes one argument)");
  auto* p = std::get_if<T>(&args[0]);
  if (!p) throw JavaException("NoSuchMethodError: " + method + " (argument 0)");
  return *p;
}

}  // namespace

HostBridge& HostBridge::Current() { return Runtime::Current().Service<HostBridge>(); }

bool HostBridge::SendMessage(const std::string& object_name, const std::string& method,
                             const std::string& arg) {
  GameObject* go = GameObject::Find(object_name);
  if (!go) {
    Log::Warning("[host] no object \"" + object_name + "\" for the message " + method);
    return false;
  }
  return go->SendMessage(method, arg);
}

// Builds a new map on each call. The entries capture nothing and look up Current() when they run,
// so a map kept by a caller acts on the run current at that time.
std::map<std::string, HostBridge::StaticMethod> HostBridge::StaticMethods() {
  std::map<std::string, StaticMethod> m;
  m["LoadDummyExitView"] = [](std::vector<JavaValue>& args) -> JavaValue {
    Current().exit_view_url_ = OneArg<std::string>(args, "LoadDummyExitView");
    Log::Info("[host] exit view preloads " + Current().exit_view_url_);
    return {};
  };
  m["LoadDummyMoreGamesView"] = [](std::vector<JavaValue>& args) -> JavaValue {
    Current().more_games_view_url_ = OneArg<std::string>(args, "LoadDummyMoreGamesView");
    Log::Info("[host] more-games view preloads " + Current().more_games_view_url_);
    return {};
  };
  m["ShowExitView"] = [](std::vector<JavaValue>& args) -> JavaValue {
    // Without an earlier LoadDummyExitView the address is empty, which the view accepts and shows
    // as no page.
    HostExitView::Show(Current().exit_view_url_, OneArg<std::string>(args, "ShowExitView"));
    return {};
  };
  m["ShowToastMessage"] = [](std::vector<JavaValue>& args) -> JavaValue {
    HostScreen::Current().ShowToast(OneArg<std::string>(args, "ShowToastMessage"), 2.0f);
    return {};
  };
  m["FBShare"] = [](std::vector<JavaValue>& args) -> JavaValue {
    std::string link = OneArg<std::string>(args, "FBShare");
    Log::Info("[host] share of \"" + link + "\"");
    // The link is moved from here, so logging it has to come first.
    Current().shared_links_.push_back(std::move(link));
    return {};
  };
  m["shareIt"] = [](std::vector<JavaValue>& args) -> JavaValue {
    int description = OneArg<int>(args, "shareIt");
    Log::Info("[host] share sheet " + std::to_string(description));
    Current().share_sheets_.push_back(description);
    return {};
  };
  return m;
}

}  // namespace platform
