/*
 * Fills the ad manager's settings from two downloaded XML documents. Start applies address
 * overrides and launches one coroutine per document; each downloads, parses and passes on to its
 * reader. The readers write into AdManager in a fixed order and return at the first required value
 * that is missing or malformed, so earlier values stay applied and later ones keep what they had.
 * The common document ends in a chain of tile downloads leading to the promotion strip, the menu
 * document in the promotion image and the push start.
 */
#include "adsservices/config/XMLReader.h"

#include <exception>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/ManagerPages.h"
#include "adsservices/bridge/WebViewController.h"
#include "adsservices/config/RemoteNumbers.h"
#include "adsservices/push/NotificationController.h"
#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/net/DownloadedImage.h"
#include "platform/net/WebRequest.h"
#include "platform/services/AppIdentity.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

namespace game {

using platform::Log;
using platform::XmlElement;

namespace {

// Highest tile number looked up; attributes numbered from 1 to this are read and higher ones
// ignored.
constexpr int kMaxTiles = 10;

// Clears `list`, then appends each value as it parses.
bool ReadIntList(const std::string& text, std::vector<int>& list) {
  // A failure keeps the parts read before it: "3_x_5" leaves only 3 in the list and returns false.
  list.clear();
  return ForEachRemoteInt(text, [&](int, int v) {
    list.push_back(v);
    return true;
  });
}

// Writes slot by slot from 0; a value beyond the last slot fails.
template <size_t N>
bool ReadIntSlots(const std::string& text, std::array<int, N>& slots) {
  // Slots beyond a short text keep their former values. With three slots, "4_7" sets the first two
  // and succeeds, while "1_2_3_4" fills all three and then fails.
  return ForEachRemoteInt(text, [&](int i, int v) {
    if (i >= static_cast<int>(N)) return false;
    slots[static_cast<size_t>(i)] = v;
    return true;
  });
}

// "appid_sender": the first part, then the second; false when there is no second part.
bool StorePushIds(const std::string& text) {
  size_t cut = text.find('_');
  NotificationController* push = NotificationController::instance.get();
  // Without a separator, cut is npos and substr yields the whole text, so the first id is stored
  // even though the call then returns false.
  if (push) push->OneSignalAppID = text.substr(0, cut);
  if (cut == std::string::npos) return false;
  std::string rest = text.substr(cut + 1);
  // Text after a second separator is dropped: "a_b_c" stores a and b.
  if (push) push->GoogleProjectID = rest.substr(0, rest.find('_'));
  if (!push) Log::Warning("push ids arrived without a NotificationController; they are dropped");
  return true;
}

}  // namespace

void XMLReader::RegisterMethods(platform::MethodTable& m) {
  m.Add("LoadAllCommonXML", &XMLReader::LoadAllCommonXML);
  m.Add("LoadMenuAdXML", &XMLReader::LoadMenuAdXML);
  m.Add("LoadMenuAd", &XMLReader::LoadMenuAd);
}

void XMLReader::Start() {
  // The overrides must be in place before the coroutines start, because each takes its address
  // from the manager. An empty setting leaves the manager's own address alone.
  if (AdManager* ads = AdManager::instance.get()) {
    std::string common = platform::Settings::Get(kCommonUrlKey);
    std::string menu = platform::Settings::Get(kMenuUrlKey);
    if (!common.empty()) ads->AllCommonUrl = common;
    if (!menu.empty()) ads->MenuAdUrl = menu;
  }
  StartCoroutine("LoadAllCommonXML");
  StartCoroutine("LoadMenuAdXML");
}

platform::Coroutine XMLReader::LoadAllCommonXML() {
  if (!AdManager::isWifi_OR_Data_Availble()) co_return;
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  auto req = platform::WebRequest::Get(ads->AllCommonUrl);
  co_await req->Wait();
  if (!req->error().empty()) {
    Log::Info("common configuration not loaded: " + req->error());
    co_return;
  }
  std::string error;
  // A parse failure is only logged here; ReadCommonXML still runs and returns at once if there is
  // no GameData root.
  if (!common_doc_.Parse(req->text(), &error)) Log::Warning("common configuration unreadable: " + error);
  ReadCommonXML();
}

platform::Coroutine XMLReader::LoadMenuAdXML() {
  if (!AdManager::isWifi_OR_Data_Availble()) co_return;
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  auto req = platform::WebRequest::Get(ads->MenuAdUrl);
  co_await req->Wait();
  if (!req->error().empty()) {
    Log::Info("menu configuration not loaded: " + req->error());
    co_return;
  }
  std::string error;
  if (!menu_doc_.Parse(req->text(), &error)) {
    Log::Warning("menu configuration unreadable: " + error);
    // Push must start even without a usable menu document, and ReadMenuAdXML can return before its
    // own start call. If both calls are reached, push_started_ stops the second.
    StartPushOnce();
  }
  ReadMenuAdXML();
}

void XMLReader::ReadCommonXML() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  MainNode = common_doc_.Root("GameData");
  if (!MainNode) return;

  // The order of the reads below matters, since every return leaves the later settings untouched.
  // A missing ShareInLvls, for example, still leaves the new rating levels in force.
  XmlElement pop = MainNode.Child("PopUpLvls");
  auto rateLvls = pop.Attribute("RateInLvls");
  if (!rateLvls || !ReadIntList(*rateLvls, ads->RatingPopInLevels)) return;
  auto shareLvls = pop.Attribute("ShareInLvls");
  if (!shareLvls || !ReadIntList(*shareLvls, ads->SharingPopInLevels)) return;

  XmlElement coins = MainNode.Child("Coins");
  auto rateCoins = coins.Attribute("RateCoins");
  // An absent attribute and an unparsable one both end as nullopt, so the single test below covers
  // both and the old amount is replaced only by a parsed number.
  std::optional<int> rc = rateCoins ? ParseRemoteInt(*rateCoins) : std::nullopt;
  if (!rc) return;
  ads->RateCoins = *rc;
  auto shareCoins = coins.Attribute("ShareCoins");
  std::optional<int> sc = shareCoins ? ParseRemoteInt(*shareCoins) : std::nullopt;
  if (!sc) return;
  ads->ShareCoins = *sc;

  XmlElement discount = MainNode.Child("DiscountPop");
  auto menu = discount.Attribute("Menu");
  if (!menu || !ReadIntList(*menu, ads->DiscountMenu)) return;
  auto upls = discount.Attribute("UPLS");
  if (!upls || !ReadIntSlots(*upls, ads->DiscountUpls)) return;

  XmlElement adType = MainNode.Child("AdType");
  auto rotation = adType.Attribute("RotationType");
  if (!rotation || !ReadIntList(*rotation, ads->RotationAdsList)) return;
  auto rotationVideo = adType.Attribute("RotationRewardType");
  if (!rotationVideo || !ReadIntList(*rotationVideo, ads->RotationVideoAdsList)) return;
  // Both rotation lists hold at least one entry by now, because an empty text does not parse.
  ads->SetInitialAdIndex();

  XmlElement desc = MainNode.Child("Desc");
  auto rateDesc = desc.Attribute("RateDesc");
  if (!rateDesc) return;
  ads->RateDesc = *rateDesc;
  auto shareDesc = desc.Attribute("ShareDesc");
  if (!shareDesc) return;
  ads->ShareDesc = *shareDesc;

  XmlElement delays = MainNode.Child("Addelay");
  // Writes to out only on success, so a bad delay keeps its current value before the read ends.
  auto readFloat = [&](const char* name, float& out) {
    auto a = delays.Attribute(name);
    std::optional<float> v = a ? ParseRemoteFloat(*a) : std::nullopt;
    if (v) out = *v;
    return v.has_value();
  };
  if (!readFloat("lcaddelay", ads->LcAdDelay)) return;
  if (!readFloat("lfaddelay", ads->LfAdDelay)) return;
  if (!readFloat("prelfdelay", ads->PreLfAdDelay)) return;
  if (!readFloat("upldelay", ads->LsAdDelay)) return;
  if (!readFloat("upldelay", ads->UpgradeAdDelay)) return;
  // This value is a whole number, unlike the float delays above: "30" is accepted, while "30.5"
  // ends the read.
  auto gap = delays.Attribute("Addelay");
  std::optional<int> g = gap ? ParseRemoteInt(*gap) : std::nullopt;
  if (!g) return;
  ads->AdDelay = *g;
  // Negated as a float: the int's own negation overflows for its lowest value.
  ads->LastAdShownTime = -static_cast<float>(ads->AdDelay);

  auto shareUrl = MainNode.Child("shareLink").Attribute("urlFB");
  if (!shareUrl) return;
  // A refused link is stored as empty text and the read goes on; only an absent attribute stops
  // it.
  ads->ShareUrl = CheckedLink("urlFB", *shareUrl);

  auto pages = MainNode.Child("AdIn").Attribute("pages");
  if (!pages || !ReadIntSlots(*pages, ads->AdInPages)) return;

  // The element is optional, but when present it must carry both ids, or the pages' tile settings
  // below are not read.
  if (XmlElement notification = MainNode.Child("Notification")) {
    auto ids = notification.Attribute("onesignal");
    if (!ids || !StorePushIds(*ids)) return;
  }

  MoreGamesNode = MainNode.Child("moregames");
  if (!MoreGamesNode) return;
  // Emptied first so that loading the document again replaces the tiles instead of adding to them.
  ads->MgImgLinkList.clear();
  for (int i = 1; i <= kMaxTiles; ++i)
    if (auto link = MoreGamesNode.Attribute("mgImgLink" + std::to_string(i)))
      ads->MgImgLinkList.push_back(*link);
  int tiles = static_cast<int>(ads->MgImgLinkList.size());
  ads->MgLinkToList.clear();
  for (int i = 1; i <= tiles; ++i)
    if (auto link = MoreGamesNode.Attribute("mgLinkto" + std::to_string(i)))
      ads->MgLinkToList.push_back(*link);
  // One empty slot per tile has to exist before the first download, because DownloadImg stores by
  // index and takes the tile count from this list.
  ads->MgImgList.assign(static_cast<size_t>(tiles), nullptr);
  if (tiles >= 1) StartCoroutine(DownloadImg(ads->MgImgLinkList[0], 0));
}

// Returns the link unchanged when it may be opened and empty text when it is refused. A value that
// is already empty passes without a warning.
std::string XMLReader::CheckedLink(const std::string& attribute, const std::string& value) {
  if (value.empty() || platform::IsOpenableLink(value)) return value;
  // The host would load or share whatever it is given: a local file or a script address must not get
  // there from a downloaded document.
  Log::Warning(attribute + " refused (only http, https and store addresses reach the host): " + value);
  return "";
}

void XMLReader::ReadMenuAdXML() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  MainMenuAdNode = menu_doc_.Root("games");
  if (!MainMenuAdNode) return;

  // The entry named after this application's identifier is preferred and "common" is the fallback.
  // Push ids are taken only from the application's own entry, where malformed ids end the read.
  XmlElement entry = MainMenuAdNode.Child(platform::ApplicationIdentifier());
  if (entry) {
    Log::Info("---------- found");
    if (auto ids = entry.Attribute("onesignal"))
      if (!StorePushIds(*ids)) return;
  } else {
    Log::Info("not found");
    entry = MainMenuAdNode.Child("common");
  }

  auto mimg = entry.Attribute("mimg");
  if (!mimg) return;
  ads->MenuAdImgLink = *mimg;
  auto linkto = entry.Attribute("linkto");
  if (!linkto) return;
  ads->MenuAdLinkTo = *linkto;
  auto mgLink = entry.Attribute("MgLink");
  if (!mgLink) return;
  ads->MgLink = CheckedLink("MgLink", *mgLink);
  auto exitLink = entry.Attribute("exitLink");
  if (!exitLink) return;
  ads->ExitLink = CheckedLink("exitLink", *exitLink);

  // This has to follow the two link assignments, since LoadDummyUrls reads ExitLink and MgLink
  // from the manager. With no bridge object the step is skipped and the read continues.
  if (WebViewController* host = WebViewController::instance.get()) {
    // A failing host call ends the read here, as on the device; the bridge has logged why.
    if (!host->LoadDummyUrls()) return;
  }

  // The image loads in its own coroutine, so the push start below does not depend on its success.
  if (!ads->MenuAdImgLink.empty()) StartCoroutine("LoadMenuAd");
  StartPushOnce();
}

// The flag allows one start per reader object, even when the menu document is loaded again.
void XMLReader::StartPushOnce() {
  if (push_started_) return;
  push_started_ = true;
  if (NotificationController* push = NotificationController::instance.get()) push->initOneSignalLocally();
}

platform::Coroutine XMLReader::LoadMenuAd() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  auto req = platform::WebRequest::GetImage(ads->MenuAdImgLink);
  co_await req->Wait();
  std::string error = req->error();
  platform::SpritePtr image;
  if (error.empty()) {
    image = platform::MakeSprite(req->bytes(), {0, 0}, &error);
    // Gives the log line a reason when decoding yields neither a picture nor an error text.
    if (!image && error.empty()) error = "no picture";
  }
  if (!image) {
    Log::Info("menuAd not loaded=" + error);
    co_return;
  }
  // The manager may have gone during the wait, so the pointer taken before it is not reused.
  ads = AdManager::instance.get();
  if (!ads) co_return;
  Log::Info(std::string("---------- OpenMenuScene from XML Reader is Menuloaded=") +
            platform::BoolText(ads->IsMenuLoaded));
  ads->menuAdImg = image;
  if (!ManagerPages::Call(ManagerPages::SetMenuAdTexture))
    Log::Warning("menu promotion image arrived without a MenuAdPage");
  // An unwired page answers false and so counts as not shown. The menu then opens only if the
  // stored gift mark is "true"; without that entry the default "false" leaves just the image in
  // place.
  bool giftShown = ManagerPages::Call(ManagerPages::IsWelcomeGiftShown);
  if (!giftShown && platform::PlayerPrefs::GetString("IsGotWelcomeGift", "false") == "true") {
    Log::Info("---------- menu scene opens for the promotion");
    ads->StartCoroutine(ads->OpenMenuScene(0, true));
  }
}

// Looks for another tile with the same address whose picture is already loaded. With links A, B, A
// and slot 0 filled, index 2 returns 0. Empty slots are passed over, so an address that failed
// before is requested again; -1 means no picture can be reused.
int XMLReader::IsFoundMGLink(int Index) const {
  AdManager* ads = AdManager::instance.get();
  if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgLinkList.size())) return -1;
  const std::string& url = ads->MgImgLinkList[static_cast<size_t>(Index)];
  size_t n = std::min(ads->MgImgLinkList.size(), ads->MgImgList.size());
  for (size_t i = 0; i < n; ++i)
    if (static_cast<int>(i) != Index && ads->MgImgLinkList[i] == url && ads->MgImgList[i])
      return static_cast<int>(i);
  return -1;
}

// The address is taken by value because the coroutine can outlive the list element it came from: a
// new read of the common document clears that list while a download is waiting.
platform::Coroutine XMLReader::DownloadImg(std::string url, int Index) {
  AdManager* ads = AdManager::instance.get();
  if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgList.size())) co_return;
  int reuse = IsFoundMGLink(Index);
  // The chain's own next index: a tile started below may move NextMGIndex on before this one ends.
  const int next = Index + 1;
  NextMGIndex = next;
  if (reuse == -1) {
    auto req = platform::WebRequest::GetImage(url);
    co_await req->Wait();
    ads = AdManager::instance.get();
    // The slots may have been replaced during the wait, so the index is tested again before it is
    // written.
    if (!ads || Index >= static_cast<int>(ads->MgImgList.size())) co_return;
    std::string error = req->error();
    platform::SpritePtr image = error.empty() ? platform::MakeSprite(req->bytes(), {0, 0}, &error) : nullptr;
    // A failed tile leaves its slot empty: there is no picture to show for it.
    if (!image) Log::Warning("tile " + std::to_string(Index) + " not loaded=" + error);
    ads->MgImgList[static_cast<size_t>(Index)] = image;
  } else {
    // Uses the picture already loaded for the same address, without a second request.
    ads->MgImgList[static_cast<size_t>(Index)] = ads->MgImgList[static_cast<size_t>(reuse)];
  }
  // The next tile starts only after this one's slot is settled, which lets IsFoundMGLink find
  // earlier pictures. A failed tile does not break the chain; it ends when either link list has no
  // entry for the next index.
  if (next < static_cast<int>(ads->MgLinkToList.size()) && next < static_cast<int>(ads->MgImgLinkList.size()))
    StartCoroutine(DownloadImg(ads->MgImgLinkList[static_cast<size_t>(next)], next));
  // Tested after the next download has started, so a missing strip does not stop the remaining
  // tiles. The warning is left to the last tile to avoid repeating it.
  if (!ManagerPages::Call(ManagerPages::HasLCMoreGames)) {
    if (next >= static_cast<int>(ads->MgImgList.size()))
      Log::Warning("promotion tiles arrived without a strip");
    co_return;
  }
  // Only the last slot passes the count test: with three tiles, index 2 gives next 3, which equals
  // the size. The strip is therefore not created from a partly processed list, and a strip that
  // already has its list is left alone.
  if (!ManagerPages::Call(ManagerPages::IsLCMoreGamesListCreated) &&
      next >= static_cast<int>(ads->MgImgList.size())) {
    Log::Info("---------- CreateMGList count=" + std::to_string(ads->MgImgList.size()));
    ManagerPages::Call(ManagerPages::CreateLCMoreGamesList, static_cast<int>(ads->MgImgList.size()));
  }
}

}  // namespace game
