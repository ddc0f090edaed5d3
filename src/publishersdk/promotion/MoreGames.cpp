#include "publishersdk/promotion/MoreGames.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/UrlOpener.h"
#include "publishersdk/sdk/StoreLinks.h"

void MoreGames::RateCurApp() {
  if (!platform::IsAndroidHost()) return;
  std::string package;
  try {
    platform::AndroidJavaClass player(platform::kPlayerActivityClass);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    auto context = activity.Call<platform::AndroidJavaObject>("getApplicationContext");
    activity.Dispose();
    package = context.Call<std::string>("getPackageName");
    context.Dispose();
  } catch (const platform::JavaException& e) {
    platform::Log::Error(std::string("RateCurApp: ") + e.what());
    return;
  }
  platform::UrlOpener::OpenURL(StoreLinks::AppPage(package));
}
