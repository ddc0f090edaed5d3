#include "adsservices/bridge/WebViewController.h"

namespace game {

void WebViewController::ShowToastMsg(const std::string&) {}
void WebViewController::ShowMoreGames() {}
void WebViewController::LoadDummyUrls() {}
void WebViewController::BackPressedAction() {}

}  // namespace game
