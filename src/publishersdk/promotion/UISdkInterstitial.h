#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

// The promotion interstitial: a three-page carousel of the catalogue's large pictures that slides on its
// own (page 0 for 3 s, page 1 until 6 s, page 2 until 9 s, then back), page dots, the current page's
// icon, title and review count, a button opening the current page's store page and the quit buttons.
class UISdkInterstitial : public platform::Behaviour {
 public:
  static constexpr float kPageOffset = 892;  // the row's local x showing page 0 (page 2 at the negative)

  platform::Ref<platform::Transform> content;  // the row of the three pages, moved along local x
  float distance = kPageOffset;  // the row's local x: 892 page 0, 0 page 1, -892 page 2
  float bounceFri = 3000;  // slide speed, units per second of unscaled time
  float time = 0;          // scaled seconds since the cycle began
  platform::Ref<platform::Image> dot1, dot2, dot3;
  std::vector<platform::Ref<platform::RawImage>> pop_image;  // large pictures, in page order
  platform::Ref<platform::RawImage> pop_icon;
  platform::Ref<platform::Text> pop_name;
  platform::Ref<platform::Text> pop_pinglun;
  std::array<std::string, 3> pinglunNum;  // review-count texts of pages 0 to 2

  static platform::Ref<UISdkInterstitial> _instance;
  // Current page 0 to 2, shared with the scroller.
  static int _index;
  static UISdkInterstitial* Instance() { return _instance.get(); }

  // "(n / 1000,n % 1000)" for a random n in [1000, 5000): "(3,42)".
  static std::string GetPinglunNum();

  void OpenBigURL();
  void OpenCurBannerUrl(platform::GameObject* obj);
  void QuitGame_BtnYes();
  void QuitGame_BtnNo();
  void OnBtnCloseClick(platform::GameObject* obj);
  void QuitGame_BtnMoreGame();
  void OnDownloadClick();

  static void RegisterMethods(platform::MethodTable& m);
  static void ResetClassState();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  platform::Coroutine Init();
  void UpdateScroll();
  void UpdateCurGamePage();
  void MarkDot(int page);
  // Repeating calls kept for the scene's timing; they have nothing to do.
  void UpdateCurBanner() {}
  void CheckDot() {}
};
