/*
 * Joins a configurable host, a fixed path and an encoded value into a store address. WebHost drops
 * trailing slashes because both paths begin with one.
 */
#include "publishersdk/sdk/StoreLinks.h"

#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

namespace {

std::string_view Trimmed(std::string_view v) {
  // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would count
  // as blank.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; };
  while (!v.empty() && blank(v.front())) v.remove_prefix(1);
  while (!v.empty() && blank(v.back())) v.remove_suffix(1);
  return v;
}

}  // namespace

std::string StoreLinks::WebHost() {
  std::string host = platform::Settings::Get("store.web_host", "https://play.google.com");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string StoreLinks::DeveloperPage(std::string_view developer) {
  return WebHost() + "/store/apps/developer?id=" + platform::UrlEncode(Trimmed(developer));
}

std::string StoreLinks::AppPage(std::string_view package_id) {
  return WebHost() + "/store/apps/details?id=" + platform::UrlEncode(Trimmed(package_id));
}
