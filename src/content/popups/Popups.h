#pragma once
// The reward, welcome-gift, share and rate popups, each built as one hidden object tree under a canvas
// root: a full-screen backdrop that keeps presses from the page behind, and the panel "PopUp" that drops
// in, with its texts and its buttons bound to the popup's operations. Each popup publishes itself in
// its class's `instance` and switches itself off once created.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace game {
class CoinsAddedPopUp;
class RateBtnHandler;
class RatePage;
class SharePage;
class WelcomeGiftPage;
}  // namespace game

namespace content {

// Object names of the popups' parts, for scenes and tests that look them up.
struct PopupNames {
  static constexpr const char* kCoinsAdded = "CoinsAddedPopUp";
  static constexpr const char* kWelcomeGift = "WelcomeGiftPage";
  static constexpr const char* kShare = "SharePage";
  static constexpr const char* kRate = "RatePage";
  static constexpr const char* kPanel = "PopUp";
  static constexpr const char* kClose = "CloseBtn";
  static constexpr const char* kWatchVideo = "WatchVideoBtn";
  static constexpr const char* kClaim = "ClaimBtn";
  static constexpr const char* kShareBtn = "ShareBtn";
  static constexpr const char* kRateBtn = "RateBtn";
  static constexpr const char* kThankYou = "ThankYouBtn";
  static constexpr int kStars = 5;  // star buttons "Star1".."Star5", lit images "FillStar1".."FillStar5"
};

game::CoinsAddedPopUp* BuildCoinsAddedPopUp(platform::GameObject* canvasRoot);
game::WelcomeGiftPage* BuildWelcomeGiftPage(platform::GameObject* canvasRoot);
game::SharePage* BuildSharePage(platform::GameObject* canvasRoot);
game::RatePage* BuildRatePage(platform::GameObject* canvasRoot);

// A rate button for a menu page at `at` (canvas units from the parent's centre), greyed out once the
// player has rated; a click goes to the manager's rate opener.
game::RateBtnHandler* BuildRateButton(platform::GameObject* parent, const std::string& name,
                                      platform::Vector2 at);

}  // namespace content
