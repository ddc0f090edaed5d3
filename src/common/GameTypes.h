#pragma once
// Enums and callback types shared by the subsystems.
#include <functional>

namespace common {

enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LC = 4, LF = 5, PreLF = 6 };
enum class RewardType { WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4 };
enum class RewardDescType {
  WelcomeGift = 0,
  WatchVideo = 1,
  Sharing = 2,
  Rating = 3,
  Notification = 4,
  Other = 5
};

// One-shot: whether the video rewarded.
using RewardVideoCallback = std::function<void(bool)>;

}  // namespace common
