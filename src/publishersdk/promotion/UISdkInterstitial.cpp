/*
 * Slides the three pictures on a timer and keeps the icon, title and review count in step with the
 * current page. OnEnable restarts the clock and starts Init, which fills the pictures from
 * MoreGames and resets the row. Each frame UpdateScroll sets the shared _index first, and
 * UpdateCurGamePage and the store button then read it.
 */
#include "publishersdk/promotion/UISdkInterstitial.h"

#include <algorithm>

#include "common/ClassState.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "publishersdk/promotion/MoreGames.h"
#include "publishersdk/sdk/KelmoSdk.h"

using platform::Color;

platform::Ref<UISdkInterstitial> UISdkInterstitial::_instance;
int UISdkInterstitial::_index = 0;
[[maybe_unused]] static const bool kept = common::ClassState::Add(&UISdkInterstitial::ResetClassState);

void UISdkInterstitial::RegisterMethods(platform::MethodTable& m) {
  m.Add("OpenBigURL", &UISdkInterstitial::OpenBigURL);
  m.Add("OpenCurBannerUrl", &UISdkInterstitial::OpenCurBannerUrl);
  m.Add("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes);
  m.Add("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo);
  m.Add("OnBtnCloseClick", &UISdkInterstitial::OnBtnCloseClick);
  m.Add("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame);
  m.Add("OnDownloadClick", &UISdkInterstitial::OnDownloadClick);
  m.Add("UpdateCurBanner", &UISdkInterstitial::UpdateCurBanner);
  m.Add("CheckDot", &UISdkInterstitial::CheckDot);
}

void UISdkInterstitial::ResetClassState() {
  _instance = nullptr;
  _index = 0;
}

std::string UISdkInterstitial::GetPinglunNum() {
  int n = platform::Random::Range(1000, 5000);
  return "(" + std::to_string(n / 1000) + "," + std::to_string(n % 1000) + ")";
}

void UISdkInterstitial::Start() {
  _instance = this;
  // Both calls go by name, so the names must match those added in RegisterMethods.
  InvokeRepeating("UpdateCurBanner", 2, 2);
  InvokeRepeating("CheckDot", 0, 0.5f);
}

void UISdkInterstitial::OnEnable() {
  time = 0;
  // The counts are drawn once per enabling, so a page keeps its number while the carousel cycles.
  for (auto& text : pinglunNum) text = GetPinglunNum();
  StartCoroutine(Init());
}

void UISdkInterstitial::OnDisable() {
  // The index is static and outlives this object's active state, so it is cleared here for other
  // readers.
  _index = 0;
  time = 0;
}

platform::Coroutine UISdkInterstitial::Init() {
  // Update already runs during this wait; with the clock just zeroed, the row normally stays put
  // until the reset below.
  co_await platform::WaitForSeconds{0.1f};
  if (MoreGames* games = MoreGames::Instance()) {
    for (size_t i = 0; i < pop_image.size(); ++i)
      if (pop_image[i]) pop_image[i]->SetTexture(games->GetBannerTexture(static_cast<int>(i)));
  }
  distance = kPageOffset;
  _index = 0;
  if (content) content->SetLocalPosition({distance, 0, 0});
  MarkDot(0);
}

void UISdkInterstitial::MarkDot(int page) {
  platform::Image* dots[] = {dot1.get(), dot2.get(), dot3.get()};
  for (int i = 0; i < 3; ++i)
    if (dots[i]) dots[i]->SetColor(i == page ? Color::Grey() : Color::White());
}

void UISdkInterstitial::Update() {
  UpdateScroll();
  UpdateCurGamePage();
}

void UISdkInterstitial::UpdateScroll() {
  auto& rt = platform::Runtime::Current();
  time += rt.deltaTime();
  // The slide uses unscaled time while the page clock uses scaled time. At 60 frames per second a
  // step is 3000 / 60 = 50 units, so 892 units take 18 frames.
  float step = rt.unscaledDeltaTime() * bounceFri;
  if (time > 3 && distance > 0) {
    // The clamp lands the row exactly on 0, which ends this branch until the next cycle. Between
    // arrival and 6 s no branch runs and page 1 stays current.
    distance = std::max(distance - step, 0.0f);
    MarkDot(1);
    _index = 1;
  }
  if (time > 6 && time < 9) {
    distance = std::max(distance - step, -kPageOffset);
    MarkDot(2);
    _index = 2;
  }
  if (time > 9) {
    distance = kPageOffset;
    MarkDot(0);
    time = 0;
    _index = 0;
  }
  if (content) content->SetLocalPosition({distance, 0, 0});
}

void UISdkInterstitial::UpdateCurGamePage() {
  if (MoreGames* games = MoreGames::Instance()) {
    if (pop_icon) pop_icon->SetTexture(games->GetBannerIconTexture(_index));
    if (pop_name) pop_name->SetText(games->GetBannerTitle(_index));
  }
  // The index is a public static that ScrollViewController also writes, so it is checked before
  // use.
  if (pop_pinglun && _index >= 0 && _index < static_cast<int>(pinglunNum.size()))
    pop_pinglun->SetText(pinglunNum[static_cast<size_t>(_index)]);
}

void UISdkInterstitial::OpenBigURL() {
  if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}

void UISdkInterstitial::OpenCurBannerUrl(platform::GameObject*) { OpenBigURL(); }

void UISdkInterstitial::QuitGame_BtnYes() { platform::Application::Quit(); }

// Hiding the object leads to OnDisable, which resets the clock and the page.
void UISdkInterstitial::QuitGame_BtnNo() { gameObject()->SetActive(false); }

void UISdkInterstitial::OnBtnCloseClick(platform::GameObject*) { gameObject()->SetActive(false); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
  if (auto* sdk = KelmoSdk::Instance()) sdk->OpenMoreGame();
}

void UISdkInterstitial::OnDownloadClick() {}
