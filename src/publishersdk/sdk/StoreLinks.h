#pragma once
#include <string>
#include <string_view>

// Addresses of the app store's web pages. The host comes from the setting "store.web_host". The developer
// name and the package id lose surrounding blanks and line ends (a CR left by a text line) and are
// percent-encoded, so no value can add to or change the address.
struct StoreLinks {
  static std::string WebHost();
  static std::string DeveloperPage(std::string_view developer);
  static std::string AppPage(std::string_view package_id);
};
