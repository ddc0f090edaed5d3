// The configuration reader over a common and a menu document (the input, split at its first NUL byte),
// fetched as the start-up scene fetches them; every other address answers 404.
#include <string>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "adsservices/config/XMLReader.h"
#include "adsservices/push/NotificationController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/WebRequest.h"
#include "platform/services/DateTime.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/promotion/LCMoreGames.h"
#include "publishersdk/promotion/MenuAdPage.h"

namespace {
constexpr const char* kCommonUrl = "https://config.test/common.xml";
constexpr const char* kMenuUrl = "https://config.test/menu.xml";
// The transport is installed once but reads these at each request, so every input only has to
// replace the text.
std::string g_common, g_menu;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    platform::Log::SetStderrEnabled(false);
    platform::PlayerPrefs::OpenInMemory();
    // A fixed clock makes an input behave the same on whatever day it is replayed.
    platform::DateTime now = *platform::DateTime::FromParts(2027, 3, 10, 12, 0, 0);
    platform::DateTime::SetClockForTesting([now] { return now; });
    platform::WebRequest::SetTransportForTesting(
        [](const std::string& url, std::function<void(platform::WebRequest::Response)> done) {
          // The answer is given inside the request call itself, with no thread or wait involved.
          if (url == kCommonUrl) return done({200, g_common, ""});
          if (url == kMenuUrl) return done({200, g_menu, ""});
          done({404, "", ""});
        });
    return true;
  }();
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  // "ab\0cd" gives "ab" and "cd", and later NULs stay in the menu text. Without a NUL the whole
  // input is the common document and the menu is empty.
  size_t cut = text.find('\0');
  g_common = text.substr(0, cut);
  g_menu = cut == std::string::npos ? std::string() : text.substr(cut + 1);

  // Stored values and settings outlive the Runtime below, so they are reset before each input.
  platform::PlayerPrefs::DeleteAll();
  platform::Settings::Clear();
  platform::Settings::Set("net.reachability", "local");
  platform::Settings::Set("remote.common_url", kCommonUrl);
  platform::Settings::Set("remote.menu_url", kMenuUrl);
  {
    platform::Runtime rt;
    auto* root = rt.CreateObject("AdManager");
    root->AddComponent<game::AdManager>();
    root->AddComponent<game::CallbacksController>();
    rt.CreateObject("NotificationController")->AddComponent<game::NotificationController>();
    rt.CreateObject("LCMoreGames")->AddComponent<LCMoreGames>();
    rt.CreateObject("MenuAdPage")->AddComponent<MenuAdPage>();
    // The reader is created last, when the objects above already exist.
    rt.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    // Six frames of 0.1 s make 0.6 s of game time, well under the 8 s AdManager can wait before
    // opening the menu.
    rt.RunFrames(6, 0.1f);
  }
  return 0;
}
