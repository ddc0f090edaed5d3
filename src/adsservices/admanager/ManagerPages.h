#pragma once
// The pages of the subsystems above that the manager, its reward routing, the configuration reader and
// the demo pages open or feed: the menus' popups and the publisher layer's promotion pages. The content
// layer wires these when it registers the scenes; an unwired page counts as one that is not in the scene.
#include <functional>

#include "common/GameTypes.h"

namespace game {

struct ManagerPages {
  // false when there is no welcome-gift popup.
  static inline std::function<bool()> OpenWelcomeGift;
  static inline std::function<bool()> IsWelcomeGiftShown;
  static inline std::function<void()> OpenRatePopUp;
  static inline std::function<void()> OpenSharePopUp;
  static inline std::function<void(int coins, common::RewardDescType)> OpenCoinsAddedPopUp;
  // The menu promotion page; false when there is none.
  static inline std::function<bool()> OpenMenuAd;
  static inline std::function<bool()> SetMenuAdTexture;
  // The level-complete promotion strip.
  static inline std::function<void()> OpenLCMoreGames;
  static inline std::function<void()> CloseLCMoreGames;
  static inline std::function<bool()> HasLCMoreGames;
  static inline std::function<bool()> IsLCMoreGamesListCreated;
  static inline std::function<void(int count)> CreateLCMoreGamesList;

  // Calls `page` when it is wired; otherwise returns what an absent page gives (false or nothing).
  template <class R, class... Args, class... Given>
  static R Call(const std::function<R(Args...)>& page, Given&&... args) {
    if (!page) return R();
    return page(std::forward<Given>(args)...);
  }
};

}  // namespace game
