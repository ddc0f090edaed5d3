/*
 * Parses the catalogue text, keeps one instance alive across scenes and serves entries by index to
 * the interstitial. Awake parses first and then settles which instance stays; Start hides the
 * three panels. A click on an entry opens its store page through OpenPromotionLink and is recorded
 * in PlayerPrefs, and those records decide whether ShowLocalAd still brings up its panel. The
 * static count and _instance are shared by all instances and return to their initial values
 * through ResetClassState.
 */
#include "publishersdk/promotion/MoreGames.h"

#include <string>

#include "common/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/promotion/PromotionLink.h"
#include "publishersdk/sdk/KelmoSdk.h"
#include "publishersdk/sdk/StoreLinks.h"

using platform::Log;
using platform::PlayerPrefs;

int MoreGames::count = 0;
platform::Ref<MoreGames> MoreGames::_instance;
// The bool exists only so that this call runs during static initialisation and registers the
// reset.
[[maybe_unused]] static const bool kept = common::ClassState::Add(&MoreGames::ResetClassState);

namespace {

// Entries whose clicks are remembered.
constexpr int kRecordedEntries = 3;

std::string ClickKey(int idx) { return "url_" + std::to_string(idx); }

// Bounds-checked read behind the getters. A negative or too large index gives T{}: an empty string
// for the text arrays, null for the textures.
template <class T>
T At(const std::vector<T>& v, int idx) {
  if (idx < 0 || static_cast<size_t>(idx) >= v.size()) return T{};
  return v[static_cast<size_t>(idx)];
}

void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

MoreGames* MoreGames::Instance() {
  // The search runs only while nothing is cached, so a caller can obtain the catalogue before its
  // Awake has run. Awake then finds itself in _instance and does not take itself for a duplicate.
  if (!_instance) {
    if (auto* rt = platform::Runtime::CurrentOrNull()) _instance = rt->FindObjectOfType<MoreGames>();
  }
  return _instance.get();
}

void MoreGames::RegisterMethods(platform::MethodTable& m) {
  m.Add("RateApp", &MoreGames::RateApp);
  m.Add("ClickUrl", &MoreGames::ClickUrl);
  m.Add("ClickSpecialUrl", &MoreGames::ClickSpecialUrl);
  m.Add("ShowLocalAd", &MoreGames::ShowLocalAd);
  m.Add("OpenMoreGames", &MoreGames::OpenMoreGames);
  m.Add("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit);
  m.Add("OpenQuitGame", &MoreGames::OpenQuitGame);
  m.Add("CloseQuitGame", &MoreGames::CloseQuitGame);
  m.Add("ClosePopAd", &MoreGames::ClosePopAd);
  m.Add("CloseMoreGames", &MoreGames::CloseMoreGames);
  m.Add("CloseApp", &MoreGames::CloseApp);
  m.Add("DownloadForFree", &MoreGames::DownloadForFree);
  m.Add("DownGame", &MoreGames::DownGame);
}

void MoreGames::ResetClassState() {
  count = 0;
  _instance = nullptr;
}

// ------------------------------------------------------------------------------------------- catalogue

MoreGames::Catalogue MoreGames::ReadCatalogue(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    size_t lf = text.find('\n', from);
    // The piece after the last line feed is kept even when empty. Three lines that each end in a
    // feed therefore give four pieces, and the empty fourth is skipped below.
    if (lf == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, lf - from));
    from = lf + 1;
  }

  Catalogue c;
  if (lines.size() < 3) {
    for (const auto& line : lines)
      if (!line.empty()) Log::Error("contents has error.");
    return c;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    switch (i % 3) {
      case 0:
        c.titles.push_back(line);
        break;
      case 1:
        if (line.find("com.") != std::string::npos) c.urls.push_back(line);
        break;
      default:
        c.descriptions.push_back(line);
        break;
    }
  }
  return c;
}

void MoreGames::Awake() {
  if (gameInfo) {
    Catalogue c = ReadCatalogue(gameInfo->text);
    moregame_titles = std::move(c.titles);
    moregame_url = std::move(c.urls);
    moregame_des = std::move(c.descriptions);
  } else {
    Log::Warning("MoreGames: no catalogue text; the catalogue is empty");
  }
  count = static_cast<int>(moregame_titles.size());

  // Destroy does not end this call, so the return keeps a later copy from replacing the first
  // instance.
  if (_instance && _instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  _instance = this;
  platform::DontDestroyOnLoad(gameObject());
}

void MoreGames::Start() {
  // A duplicate marked for destruction in Awake must not take over _instance here.
  if (gameObject()->destroyRequested()) return;
  _instance = this;
  SetShown(moreGameObj, false);
  SetShown(quitGameObj, false);
  SetShown(popAdObj, false);
}

// ----------------------------------------------------------------------------------------- store pages

void MoreGames::RateCurApp() {
  if (!platform::IsAndroidHost()) return;
  std::string package;
  // The package name is read from the running app's Java context. A Java exception at any step is
  // logged and no page opens.
  try {
    platform::AndroidJavaClass player(platform::kPlayerActivityClass);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    auto context = activity.Call<platform::AndroidJavaObject>("getApplicationContext");
    activity.Dispose();
    package = context.Call<std::string>("getPackageName");
    context.Dispose();
  } catch (const platform::JavaException& e) {
    Log::Error(std::string("RateCurApp: ") + e.what());
    return;
  }
  platform::UrlOpener::OpenURL(StoreLinks::AppPage(package));
}

void MoreGames::RateApp() { RateCurApp(); }

void MoreGames::ClickUrl(int _idx) {
  // The limit is the package id list, which can be shorter than the titles when package lines were
  // dropped.
  if (_idx < 0 || static_cast<size_t>(_idx) >= moregame_url.size()) return;
  OpenPromotionLink(StoreLinks::AppPage(moregame_url[static_cast<size_t>(_idx)]));
  SaveClickUrlIdx(_idx);
}

void MoreGames::ClickSpecialUrl(int _idx) { ClickUrl(_idx); }

void MoreGames::SaveClickUrlIdx(int _idx) {
  if (_idx < 0 || _idx >= kRecordedEntries) return;
  // Storing the index plus one gives entry 0 the value 1, distinct from the 0 that AllClickUrl
  // reads for a missing key.
  PlayerPrefs::SetInt(ClickKey(_idx), _idx + 1);
}

bool MoreGames::AllClickUrl() {
  for (int i = 0; i < kRecordedEntries; ++i)
    if (PlayerPrefs::GetInt(ClickKey(i), 0) < 1) return false;
  return true;
}

void MoreGames::ShowLocalAd() {
  // Once all three clicks are recorded, the call returns before touching a panel, so whatever is
  // showing stays.
  if (AllClickUrl()) return;
  SetShown(popAdObj, true);
  SetShown(moreGameObj, false);
  SetShown(quitGameObj, false);
}

void MoreGames::OpenMoreGames() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->OpenMoreGame();
}
void MoreGames::OpenMoreGamesFromQuit() { OpenMoreGames(); }
void MoreGames::OpenQuitGame() { OpenMoreGames(); }

// ----------------------------------------------------------------------------------------------- panels

void MoreGames::CloseQuitGame() { SetShown(quitGameObj, false); }
void MoreGames::ClosePopAd() { SetShown(popAdObj, false); }
// The list's close button lands here; like the other two it hides its panel.
void MoreGames::CloseMoreGames() { SetShown(moreGameObj, false); }
void MoreGames::CloseApp() { platform::Application::Quit(); }
void MoreGames::DownloadForFree() { Log::Info("download for free!"); }
void MoreGames::DownGame() { Log::Info("download game!"); }

// ---------------------------------------------------------------------------------------------- getters

platform::TexturePtr MoreGames::GetBannerIconTexture(int idx) const { return At(icon_sprite, idx); }
// Normal and banner icons share one array, so both getters return the same texture for an index.
platform::TexturePtr MoreGames::GetNormalIconTexture(int idx) const { return At(icon_sprite, idx); }
platform::TexturePtr MoreGames::GetBannerTexture(int idx) const { return At(big_sprite, idx); }
std::string MoreGames::GetBannerTitle(int idx) const { return At(moregame_titles, idx); }
std::string MoreGames::GetMoreGameTitle(int idx) const { return At(moregame_titles, idx); }
std::string MoreGames::GetMoreGameDes(int idx) const { return At(moregame_des, idx); }
