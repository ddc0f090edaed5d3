#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Percent-encodes everything but the unreserved characters (letters, digits, '-', '.', '_', '~'), for a
// value placed in an address's path or query.
std::string UrlEncode(std::string_view value);

// The platform's address opener (store pages, links). Every address is logged and shown on the host
// screen. An http or https address is opened in the user's browser only when the setting
// "links.open_in_browser" is true; any other address (a store "market://" link) is only shown. An address
// holding blanks or control characters is refused.
// Whether `url` is an address a downloaded link may name: http, https or a store ("market://") address
// with no blanks or control characters. An empty address is not one.
bool IsOpenableLink(const std::string& url);

class UrlOpener {
 public:
  // Returns whether the address was handed to a browser.
  static bool OpenURL(const std::string& url);

  // Starts the browser on `url` (one argument, no shell); the default runs xdg-open. Tests replace it.
  using Launcher = std::function<bool(const std::string& url)>;
  static void SetLauncher(Launcher launcher);
};

}  // namespace platform
