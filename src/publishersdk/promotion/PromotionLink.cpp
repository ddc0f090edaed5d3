#include "publishersdk/promotion/PromotionLink.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

namespace {

bool HasScheme(const std::string& url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

// For the log: a downloaded address may carry control characters.
std::string Printable(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

bool OpenPromotionLink(const std::string& url) {
  if (!url.empty() && !HasScheme(url, "http://") && !HasScheme(url, "https://") &&
      !HasScheme(url, "market://")) {
    platform::Log::Warning("promotion link refused (only http, https and market addresses open): " +
                           Printable(url));
    return false;
  }
  return platform::UrlOpener::OpenURL(url);
}
