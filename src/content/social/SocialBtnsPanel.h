#pragma once
// The social reward panel: four network buttons with their reward labels, driven by
// `game::SocialBtnsController`. A tap also opens the network's page when its link setting is given.
#include "platform/core/GameObject.h"

namespace game {
class SocialBtnsController;
}  // namespace game

namespace content {

struct SocialBtnsPanelLayout {
  // The link settings of the four buttons, in rotation order; empty by default, so a tap opens nothing.
  static constexpr const char* kLinkSettings[4] = {"social.facebook_link", "social.youtube_link",
                                                   "social.twitter_link", "social.instagram_link"};
  static constexpr int kRewardCoins = 50;  // each button's reward
};

// Builds the panel under `canvasRoot`, active: it registers itself and shows the next network when its
// scene opens; `AdManager.HideSocialBtns` and `ShowSocialBtns` close and reopen it.
game::SocialBtnsController* BuildSocialBtnsPanel(platform::GameObject* canvasRoot);

}  // namespace content
