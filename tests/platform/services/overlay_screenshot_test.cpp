// The host's screen drawn in a real window (a display or the offscreen driver): an ad and a toast over a
// game canvas. Skipped where no window can be opened. The frame is also written as a PNG to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/render/window/Window.h"
#include "platform/services/Advertisement.h"
#include "platform/services/CanvasHostOverlay.h"
#include "platform/services/HostScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "services_fixture.h"

using namespace platform;

namespace {
const Color kGame{0.1f, 0.6f, 0.2f, 1};

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

class OverlayScreenshotTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    std::string why;
    bool opened = Window::DisplayAvailable(&why)
                      ? win.Open(1280, 720, "overlay test", &why)
                      : win.Open(1280, 720, "overlay test", {.offscreen = true}, &why);
    if (!opened) GTEST_SKIP() << why;
    auto* go = GameObject::Create("GameCanvas");
    go->AddComponent<Canvas>();
    auto* bg = GameObject::Create("Background");
    bg->transform()->SetParent(go->transform(), false);
    auto* img = bg->AddComponent<Image>();
    img->SetColor(kGame);
    img->rectTransform()->SetAnchors({0, 0}, {1, 1});
    img->rectTransform()->SetSizeDelta({0, 0});
    img->rectTransform()->SetAnchoredPosition({0, 0});
    overlay = CanvasHostOverlay::Attach();
  }
  // The colour at (x, y) counted from the bottom-left, as bytes.
  std::array<int, 3> At(int x, int y) {
    size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  void Grab() {
    win.Render();
    ASSERT_TRUE(win.ReadPixels(px, w, h));
  }
  static std::array<int, 3> Bytes(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b)}; }
  static Color Over(Color top, Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1};
  }
  static bool Near(std::array<int, 3> a, std::array<int, 3> b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i] - b[i]) > 2) return false;
    return true;
  }

  Window win;
  CanvasHostOverlay* overlay = nullptr;
  std::vector<uint8_t> px;
  int w = 0, h = 0;
};

TEST_F(OverlayScreenshotTest, AnAdAndAToastDrawOverTheGame) {
  Frames(1);
  Grab();
  EXPECT_TRUE(Near(At(640, 360), Bytes(kGame)));

  Settings::Set("ads.show_seconds", "5");
  Advertisement::Initialize("1", true);
  Seconds(1.1f);
  Advertisement::Show("rewardedVideo");
  Frames(1);
  HostScreen::Current().ShowToast("Sorry,video is not ready ,please wait !", 3.5f);
  Frames(1);
  Grab();
  const Color panel{0.06f, 0.06f, 0.09f, 0.97f};
  // Off the ad's texts: the dark panel with the game faintly behind it.
  EXPECT_TRUE(Near(At(300, 250), Bytes(Over(panel, kGame))));
  // The close button's face, top right, beside its label.
  Vector3 k[4];
  overlay->closeButton()->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(k);
  EXPECT_TRUE(
      Near(At(static_cast<int>(k[0].x) + 4, static_cast<int>(k[0].y) + 4), Bytes({0.95f, 0.95f, 0.95f, 1})));
  // The toast banner's edge, over the panel.
  overlay->toastBanner()->GetComponent<RectTransform>()->GetWorldCorners(k);
  const Color banner{0.13f, 0.13f, 0.13f, 0.92f};
  EXPECT_TRUE(Near(At(static_cast<int>(k[0].x) + 3, static_cast<int>(k[0].y) + 3),
                   Bytes(Over(banner, Over(panel, kGame)))));

  const char* tmp = std::getenv("TRAIN_TEST_TMP");
  std::string dir = tmp ? tmp : "/tmp";
  std::filesystem::create_directories(dir);
  std::string err;
  EXPECT_TRUE(win.SaveScreenshot(dir + "/host_overlay.png", &err)) << err;
}
