#include "platform/services/CanvasHostOverlay.h"

#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Font.h"
#include "platform/services/HostScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

// Canvas units of the overlay: a 1280x720 reference that scales with the screen.
constexpr float kRefWidth = 1280, kRefHeight = 720;
constexpr int kToastFont = 26;
constexpr float kBannerPad = 18;

const Color kPanel{0.06f, 0.06f, 0.09f, 0.97f};
const Color kBanner{0.13f, 0.13f, 0.13f, 0.92f};
const Color kLight{0.95f, 0.95f, 0.95f, 1};
const Color kDim{0.68f, 0.70f, 0.75f, 1};

double Now() { return Runtime::Current().unscaledTime(); }

GameObject* Child(const std::string& name, Transform* parent) {
  auto* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  return go;
}

void Place(RectTransform* r, Vector2 anchor_min, Vector2 anchor_max, Vector2 pivot, Vector2 position,
           Vector2 size) {
  r->SetAnchors(anchor_min, anchor_max);
  r->SetPivot(pivot);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(position);
}

Text* AddText(GameObject* go, int size, TextAnchor align, const Color& color) {
  auto* t = go->AddComponent<Text>();
  t->fontSize = size;
  t->alignment = align;
  t->SetColor(color);
  t->raycastTarget = false;
  return t;
}

// A text filling its parent's rect, inset by the banner padding.
Text* AddLabel(const std::string& name, Transform* parent, int size, const Color& color) {
  auto* go = Child(name, parent);
  auto* t = AddText(go, size, TextAnchor::MiddleCenter, color);
  Place(t->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kBannerPad, -2 * kBannerPad});
  return t;
}

// The banner's size for `text`: fitted to the laid-out text when the font is there, else a fixed box.
Vector2 BannerSize(const std::string& text, int font_size, float max_text_width) {
  auto font = Font::Default();
  if (!font) return {max_text_width + 2 * kBannerPad, font_size * 2.0f + 2 * kBannerPad};
  TextLayoutParams p;
  p.size = static_cast<float>(font_size);
  p.alignment = TextAlignment::Center;
  // A wrapped layout reports the wrap width; an unwrapped one its own, so wrap only what is too long.
  TextLayoutResult lay = LayoutText(*font, text, p);
  if (lay.width > max_text_width) {
    p.wrap_width = max_text_width;
    lay = LayoutText(*font, text, p);
  }
  // A little slack so that the label's own wrap at the same width never breaks a line differently.
  float w = std::min(lay.width + 4, max_text_width);
  float h = std::max(lay.height, static_cast<float>(font_size));
  return {w + 2 * kBannerPad, h + 2 * kBannerPad};
}

}  // namespace

CanvasHostOverlay* CanvasHostOverlay::Attach() {
  HostScreen& host = HostScreen::Current();
  if (auto* existing = dynamic_cast<CanvasHostOverlay*>(host.overlay())) return existing;
  auto* go = GameObject::Create("HostOverlay");
  DontDestroyOnLoad(go);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {kRefWidth, kRefHeight};
  scaler->matchWidthOrHeight = 0.5f;
  go->AddComponent<GraphicRaycaster>();
  auto* overlay = go->AddComponent<CanvasHostOverlay>();
  overlay->canvas_ = canvas;
  overlay->Build();
  host.SetOverlay(overlay);
  // An ad put up before the overlay came would otherwise never get a close button.
  if (const AdShowInfo* ad = host.currentAd()) overlay->AdOpened(*ad);
  return overlay;
}

void CanvasHostOverlay::Build() {
  Transform* root = transform();

  ad_panel_ = Child("AdPanel", root);
  auto* panel = ad_panel_->AddComponent<Image>();
  panel->SetColor(kPanel);  // hit by the pointer, so no canvas control under the ad can be pressed
  Place(panel->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  auto* title = Child("AdTitle", ad_panel_->transform());
  ad_title_ = AddText(title, 56, TextAnchor::MiddleCenter, kLight);
  Place(ad_title_->rectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 50}, {-200, 90});

  auto* detail = Child("AdDetail", ad_panel_->transform());
  ad_detail_ = AddText(detail, 26, TextAnchor::MiddleCenter, kDim);
  Place(ad_detail_->rectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -30}, {-200, 50});

  auto* count = Child("AdCountdown", ad_panel_->transform());
  countdown_ = AddText(count, 30, TextAnchor::MiddleLeft, kLight);
  Place(countdown_->rectTransform(), {0, 1}, {0, 1}, {0, 1}, {32, -28}, {520, 56});

  auto* close = Child("AdClose", ad_panel_->transform());
  auto* close_bg = close->AddComponent<Image>();
  close_bg->SetColor(kLight);
  Place(close_bg->rectTransform(), {1, 1}, {1, 1}, {1, 1}, {-28, -28}, {150, 56});
  close_ = close->AddComponent<Button>();
  close_->onClick.AddListener([this] { OnCloseClicked(); });
  auto* close_label = Child("AdCloseText", close->transform());
  auto* close_text = AddText(close_label, 28, TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.1f, 1});
  close_text->SetText("Close");
  Place(close_text->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ad_panel_->SetActive(false);

  // Banners come after the panel so that they draw over an ad, as the host's own messages do.
  address_banner_ = Child("AddressBanner", root);
  auto* addr_bg = address_banner_->AddComponent<Image>();
  addr_bg->SetColor(kBanner);
  addr_bg->raycastTarget = false;
  Place(addr_bg->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {900, 70});
  address_text_ = AddLabel("AddressText", address_banner_->transform(), 22, kLight);
  address_banner_->SetActive(false);

  toast_banner_ = Child("ToastBanner", root);
  toast_image_ = toast_banner_->AddComponent<Image>();
  toast_image_->SetColor(kBanner);
  toast_image_->raycastTarget = false;  // a toast never takes a touch
  Place(toast_image_->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {600, 70});
  toast_text_ = AddLabel("ToastText", toast_banner_->transform(), kToastFont, kLight);
  toast_banner_->SetActive(false);
}

void CanvasHostOverlay::AdOpened(const AdShowInfo& ad) {
  auto same = [&](const ShownAd& s) { return s.info.id == ad.id; };
  if (std::any_of(ads_.begin(), ads_.end(), same)) return;
  ads_.push_back({ad, Now() + std::max(0.0f, ad.seconds)});
  ShowTopAd();
}

void CanvasHostOverlay::AdClosed(int id) {
  std::erase_if(ads_, [id](const ShownAd& s) { return s.info.id == id; });
  ShowTopAd();
}

void CanvasHostOverlay::ShowTopAd() {
  // An ad takes every press, as on the device: the game's own controls see none while it is up.
  if (auto* in = Runtime::Current().FindService<InputSystem>()) in->SetGameInputHeld(!ads_.empty());
  if (ads_.empty()) {
    ad_panel_->SetActive(false);
    return;
  }
  const AdShowInfo& ad = ads_.back().info;
  ad_title_->SetText(ad.rewarded ? "Rewarded video" : "Advertisement");
  ad_detail_->SetText(ad.network + " \xC2\xB7 " + ad.placement);
  RefreshCountdown();
  ad_panel_->SetActive(true);
}

int CanvasHostOverlay::secondsLeft() const {
  if (ads_.empty()) return 0;
  double left = ads_.back().ends - Now();
  // The same tolerance the host uses when it judges whether an ad was watched to the end.
  if (left <= 1e-9) return 0;
  return static_cast<int>(std::ceil(left - 1e-9));
}

void CanvasHostOverlay::RefreshCountdown() {
  if (ads_.empty()) return;
  int left = secondsLeft();
  countdown_->SetText(left > 0 ? "Ends in " + std::to_string(left) + " s" : "Ad finished");
}

void CanvasHostOverlay::OnCloseClicked() {
  if (ads_.empty()) return;
  // The host calls back AdClosed, which takes the panel down.
  int id = ads_.back().info.id;
  HostScreen::Current().CloseAd(id);
  // A host that no longer knows the ad (its run was reset) must not leave it on screen.
  if (shownAd() == id) AdClosed(id);
}

void CanvasHostOverlay::ToastShown(const std::string& text, float seconds) {
  toast_until_ = Now() + std::max(0.0f, seconds);
  toast_text_->SetText(text);
  float max_width = kRefWidth * 0.7f;
  toast_image_->rectTransform()->SetSizeDelta(BannerSize(text, kToastFont, max_width));
  toast_banner_->SetActive(seconds > 0);
}

void CanvasHostOverlay::AddressShown(const std::string& url) {
  address_until_ = Now() + kAddressSeconds;
  address_text_->SetText(url);
  address_banner_->SetActive(true);
}

void CanvasHostOverlay::Update() {
  double now = Now();
  RefreshCountdown();
  if (toast_banner_->activeSelf() && now >= toast_until_) toast_banner_->SetActive(false);
  if (address_banner_->activeSelf() && now >= address_until_) address_banner_->SetActive(false);
}

void CanvasHostOverlay::OnDestroy() {
  // Without an overlay the host ends its ads by itself again.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* host = rt->FindService<HostScreen>(); host && host->overlay() == this)
      host->SetOverlay(nullptr);
}

}  // namespace platform
