#pragma once
#include <string>
#include <string_view>

// Addresses of the app store's web pages. The host comes from the setting "store.web_host"; the developer
// name and the package id are percent-encoded, so no value can add to or change the address.
struct StoreLinks {
  static std::string WebHost();
  static std::string DeveloperPage(std::string_view developer);
  static std::string AppPage(std::string_view package_id);
};
