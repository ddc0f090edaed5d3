/*
 * Filters promotion addresses before they reach UrlOpener.
 */
#include "publishersdk/promotion/PromotionLink.h"

#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

bool OpenPromotionLink(const std::string& url) {
  // The empty test comes first so that a missing link logs no warning.
  if (!url.empty() && !platform::IsOpenableLink(url)) {
    platform::Log::Warning("promotion link refused (only http, https and market addresses open): " + url);
    return false;
  }
  return platform::UrlOpener::OpenURL(url);
}
