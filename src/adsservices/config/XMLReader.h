#pragma once
// The remote configuration: the common document (ad switches, delays and rotation, popup levels, texts
// and coins, the share link, push ids, promotion tiles) and the menu document (this app's menu
// promotion, host pages, push ids), fetched once when the reader starts. Their values replace the
// manager's for this run; nothing is cached.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/net/XmlDocument.h"

namespace game {

class XMLReader : public platform::Behaviour {
 public:
  platform::XmlElement MainNode;        // "GameData" of the common document
  platform::XmlElement MainMenuAdNode;  // "games" of the menu document
  platform::XmlElement MoreGamesNode;   // "moregames" of the common document
  int NextMGIndex = 0;

  // Settings that, when set, give the manager's document addresses.
  static constexpr const char* kCommonUrlKey = "remote.common_url";
  static constexpr const char* kMenuUrlKey = "remote.menu_url";

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;

  platform::Coroutine LoadAllCommonXML();
  platform::Coroutine LoadMenuAdXML();
  platform::Coroutine LoadMenuAd();
  platform::Coroutine DownloadImg(std::string url, int Index);
  // The lowest other tile with the same image address whose image is already in, or -1.
  int IsFoundMGLink(int Index) const;

 private:
  void ReadCommonXML();
  void ReadMenuAdXML();
  void StartPushOnce();
  // `value` when it is empty or a link the host may take; otherwise logged and treated as absent ("").
  static std::string CheckedLink(const std::string& attribute, const std::string& value);

  platform::XmlDocument common_doc_;
  platform::XmlDocument menu_doc_;
  bool push_started_ = false;
};

}  // namespace game
