#include "publishersdk/sdk/StoreLinks.h"

#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

std::string StoreLinks::WebHost() {
  std::string host = platform::Settings::Get("store.web_host", "https://play.google.com");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string StoreLinks::DeveloperPage(std::string_view developer) {
  return WebHost() + "/store/apps/developer?id=" + platform::UrlEncode(developer);
}

std::string StoreLinks::AppPage(std::string_view package_id) {
  return WebHost() + "/store/apps/details?id=" + platform::UrlEncode(package_id);
}
