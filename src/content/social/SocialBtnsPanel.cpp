/*
 * Builds the social reward panel: one controller on the panel object and four network buttons
 * stacked on the same spot, each with a caption and a coin label. A tap runs two things, the
 * controller's handler bound by name and a listener that opens the network's link. The controller
 * receives each button and label through its public fields.
 */
#include "content/social/SocialBtnsPanel.h"

#include "content/Builders.h"
#include "content/art/MenuArt.h"

#include <string>

#include "adsservices/buttons/SocialBtnsController.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;

namespace {

Text* Caption(GameObject* parent, const std::string& name, Vector2 at, const std::string& text) {
  auto* t = UiRect(parent, name, at, {240, 40})->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = 26;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

}  // namespace

game::SocialBtnsController* BuildSocialBtnsPanel(GameObject* canvasRoot) {
  GameObject* panel = UiRect(canvasRoot, "SocialBtnsPanel", {0, -250}, {260, 120});
  auto* social = panel->AddComponent<game::SocialBtnsController>();

  struct Entry {
    const char* name;
    const char* caption;
    const char* handler;
    Color color;
  };
  // The order is shared with kLinkSettings and with the switch below. Moving a row here alone
  // would give a button another network's link and fields.
  const Entry entries[4] = {
      {"FacebookBtn", "Like", "FacebookBtnClick", {0.23f, 0.35f, 0.6f, 1}},
      {"YoutubeBtn", "Subscribe", "YoutubeBtnClick", {0.9f, 0.1f, 0.1f, 1}},
      {"TwitterBtn", "Follow", "TwitterBtnClick", {0.11f, 0.63f, 0.95f, 1}},
      {"InstagramBtn", "Follow", "InstagramBtnClick", {0.76f, 0.21f, 0.52f, 1}},
  };
  for (int i = 0; i < 4; ++i) {
    const Entry& e = entries[i];
    GameObject* go = UiRect(panel, e.name, {0, 0}, {240, 100});
    go->AddComponent<Image>()->SetColor(e.color);
    auto* button = go->AddComponent<Button>();
    button->onClick.AddPersistentCall(social, e.handler);
    // Copied into the listener, which outlives this loop. The link itself is looked up at the tap,
    // so a setting changed after the build still counts.
    std::string setting = SocialBtnsPanelLayout::kLinkSettings[i];
    button->onClick.AddListener([setting] {
      std::string link = Settings::Get(setting);
      if (!link.empty()) UrlOpener::OpenURL(link);
    });
    Caption(go, "Text", {0, 20}, e.caption);
    Text* coins = Caption(go, "CoinsTxt", {0, -25}, "");
    art::CoinBeside(coins);
    // Ties the loop index to the controller's separately named fields; a fifth entry would need
    // its own case.
    switch (i) {
      case 0:
        social->FacebookBtn = go, social->FBCoinsTxt = coins;
        break;
      case 1:
        social->YoutubeBtn = go, social->YoutubeCoinsTxt = coins;
        break;
      case 2:
        social->TwitterBtn = go, social->TwitterCoinsTxt = coins;
        break;
      case 3:
        social->InstagramBtn = go, social->InstagramCoinsTxt = coins;
        break;
    }
  }
  // One amount for all four networks, passed along the chain from right to left.
  social->FBRewardCoins = social->YoutubeRewardCoins = social->TwitterRewardCoins =
      social->InstagramRewardCoins = SocialBtnsPanelLayout::kRewardCoins;
  return social;
}

}  // namespace content
