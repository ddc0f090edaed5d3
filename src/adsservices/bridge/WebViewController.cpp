#include "adsservices/bridge/WebViewController.h"

#include <cctype>

#include "adsservices/admanager/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/UrlOpener.h"

namespace game {

namespace {

// A package name of the store: dot-separated parts of letters, digits and underscores. Anything else
// would change what the store address says, so it is refused.
bool IsPackageName(const std::string& s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  char prev = 0;
  for (char c : s) {
    bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    if (!ok || (c == '.' && prev == '.')) return false;
    prev = c;
  }
  return true;
}

template <class F>
bool WithHostClass(const std::string& what, F&& f) {
  try {
    platform::AndroidJavaClass host(WebViewController::HostClassName);
    f(host);
    return true;
  } catch (const platform::JavaException& e) {
    platform::Log::Error("host call " + what + " failed: " + e.what());
    return false;
  }
}

}  // namespace

void WebViewController::RegisterMethods(platform::MethodTable& m) {
  m.Add("OpenLink", &WebViewController::OpenLink);
  m.Add("ExitApp", &WebViewController::ExitApp);
  m.Add("veltohideWebView", &WebViewController::veltohideWebView);
  m.Add("ShowMoreGames", &WebViewController::ShowMoreGames);
  m.Add("BackPressedAction", &WebViewController::BackPressedAction);
  m.Add("SetToastObj", &WebViewController::SetToastObj);
}

bool WebViewController::CallHost(const std::string& method, const std::string& arg) {
  return WithHostClass(method, [&](platform::AndroidJavaClass& host) { host.CallStatic(method, arg); });
}

bool WebViewController::CallHost(const std::string& method, int arg) {
  return WithHostClass(method, [&](platform::AndroidJavaClass& host) { host.CallStatic(method, arg); });
}

bool WebViewController::LoadDummyUrls() {
  std::string exit_link, mg_link;
  if (AdManager::instance) {
    exit_link = AdManager::instance->ExitLink;
    mg_link = AdManager::instance->MgLink;
  }
  return WithHostClass("LoadDummyUrls", [&](platform::AndroidJavaClass& host) {
    host.CallStatic("LoadDummyExitView", exit_link);
    host.CallStatic("LoadDummyMoreGamesView", mg_link);
  });
}

bool WebViewController::ShowToastMsg(const std::string& msg) {
  platform::Log::Info("----------- callToShowToastMsg");
  return CallHost("ShowToastMessage", msg);
}

void WebViewController::ShowMoreGames() {
  showWebView = true;
  // The host shows its preloaded view by itself; the lookup only checks that the host is there.
  WithHostClass("ShowMoreGames", [](platform::AndroidJavaClass&) {});
}

void WebViewController::BackPressedAction() {
  // The host answers with its exit view (the page preloaded from the menu document), whose buttons
  // send "ExitApp" or "veltohideWebView" back to this object.
  if (CallHost("ShowExitView", gameObject()->name())) showExitView = true;
}

void WebViewController::SetToastObj() {}

void WebViewController::OpenLink(const std::string& str) {
  platform::Log::Info("---------- OpenLink=" + str);
  if (!IsPackageName(str)) {
    platform::Log::Error("OpenLink: \"" + str + "\" is not a package name; nothing opened");
    return;
  }
  platform::UrlOpener::OpenURL("market://details?id=" + str);
}

void WebViewController::ExitApp(const std::string&) {
  platform::Log::Info("----------ExitApp---");
  platform::Application::Quit();
}

void WebViewController::veltohideWebView(const std::string&) {
  platform::Log::Info("----------veltohidewebview---");
  showWebView = false;
  showExitView = false;
}

}  // namespace game
