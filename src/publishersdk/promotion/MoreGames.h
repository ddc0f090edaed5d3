#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

// The publisher's catalogue of other games and its promotion panels. It lives on the promotion template
// that the facade copies at start, and stays for the whole process.
//
// The catalogue text holds three lines per entry: title, store package id, description. Lines are cut at
// each line feed and keep any carriage return; line i plays role i % 3, empty lines are skipped but keep
// their number, and a package line without "com." is dropped. The three arrays are filled on their own,
// so they stay parallel only while the text is well formed.
class MoreGames : public platform::Behaviour {
 public:
  // ---- scene data
  std::shared_ptr<const platform::TextAsset> gameInfo;
  std::vector<platform::TexturePtr> icon_sprite;  // icon of entry i at index i
  std::vector<platform::TexturePtr> big_sprite;   // large picture of entry i at index i
  platform::Ref<platform::GameObject> moreGameObj, quitGameObj, popAdObj;

  // ---- filled at creation
  std::vector<std::string> moregame_titles;
  std::vector<std::string> moregame_des;
  std::vector<std::string> moregame_url;  // store package ids

  static int count;  // number of titles
  static platform::Ref<MoreGames> _instance;

  // The catalogue, or the first active one in the loaded scenes; null when there is none.
  static MoreGames* Instance();

  struct Catalogue {
    std::vector<std::string> titles, urls, descriptions;
  };
  // Reads a catalogue text; a text of fewer than three lines logs "contents has error." once per
  // non-empty line and gives an empty catalogue.
  static Catalogue ReadCatalogue(const std::string& text);

  // Opens this app's own store page (Android only).
  static void RateCurApp();
  void RateApp();

  // Open the store page of entry `_idx` and record the click; an index past the list does nothing.
  void ClickUrl(int _idx);
  void ClickSpecialUrl(int _idx);
  // Entries 0 to 2 remember a click under "url_<i>" (value i + 1); later entries are not recorded.
  void SaveClickUrlIdx(int _idx);
  bool AllClickUrl();
  // Shows the pop-ad panel (hiding the other two) until entries 0 to 2 have all been clicked.
  void ShowLocalAd();

  // All three open the developer page through the facade.
  void OpenMoreGames();
  void OpenMoreGamesFromQuit();
  void OpenQuitGame();
  void CloseQuitGame();
  void ClosePopAd();
  void CloseMoreGames();
  void CloseApp();
  void DownloadForFree();
  void DownGame();

  // Element `idx` of its array; null or "" past the end.
  platform::TexturePtr GetBannerIconTexture(int idx) const;
  platform::TexturePtr GetNormalIconTexture(int idx) const;
  platform::TexturePtr GetBannerTexture(int idx) const;
  std::string GetBannerTitle(int idx) const;
  std::string GetMoreGameTitle(int idx) const;
  std::string GetMoreGameDes(int idx) const;

  static void RegisterMethods(platform::MethodTable& m);
  // Back to the state of a fresh process.
  static void ResetClassState();

  void Awake() override;
  void Start() override;
};
