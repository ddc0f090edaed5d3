#pragma once
// The social reward panel: one network button at a time, in a rotation that survives restarts and leaves
// out the networks whose reward was already taken.
#include <array>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class SocialBtnsController : public platform::Behaviour {
 public:
  // Rotation positions.
  enum Network { Facebook = 0, Youtube = 1, Twitter = 2, Instagram = 3 };
  static constexpr const char* kBtnTypeKey = "ScocialBtnType";
  // The "used" key of each position, in rotation order.
  static constexpr std::array<const char*, 4> kUsedKeys{"FacebookUsed", "YoutubeUsed", "TwitterUsed",
                                                        "InstagramUsed"};

  static inline platform::Ref<SocialBtnsController> instance;
  static inline const bool kept_ = common::ClassState::Keep(instance);

  platform::Ref<platform::GameObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
  platform::Ref<platform::Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
  int FBRewardCoins = 0, YoutubeRewardCoins = 0, TwitterRewardCoins = 0, InstagramRewardCoins = 0;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override { instance = this; }
  void OnEnable() override { Open(); }

  void Open();
  void Close();
  void GetBtnDisplay();

  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();

  // A network counts as used once its key holds anything but "false".
  static bool IsUsed(int position);

 private:
  platform::GameObject* Button(int position) const;
  void HideAll();

  int BtnType = 0;
  bool IsFoundPossibility = false;
  bool opening_ = false;
};

}  // namespace game
