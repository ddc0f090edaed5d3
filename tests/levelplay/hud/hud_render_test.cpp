// The level HUD as drawn in a window: every text of the driving HUD and of the level-complete page shows
// its letters over its panel, every button its picture, no text is drawn where a button is, and a
// see-through panel blends what is behind it once. Skipped in the headless build and where no display can
// be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/LevelLaunch.h"
#include "fixtures/FramePixels.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextMesh.h"
#include "platform/render/window/Window.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"
#include "fixtures/ScreenRects.h"

using namespace platform;

namespace {

struct Frame : fixtures::FramePixels {
  // Pixels inside `r` that are nearly white or the titles' yellow: the HUD's words and pictures.
  int Light(const Rect& r) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.width)); ++x) {
        Color c = At(x, y);
        n += c.r > 0.8f && c.g > 0.75f;
      }
    return n;
  }
};

Rect Project(const Camera* cam, const Transform* t, const std::vector<Vector3>& pts) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vector3& v : pts) {
    Vector3 s = cam->WorldToScreenPoint(t->TransformPoint(v));
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
using fixtures::Overlap;

class HudRender : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void TearDown() override {
    game::UIResolutionSet::Multiplier = 1.0f;
    game::UIResolutionSet::isDefaultResolution = false;
    Screen::SetSize(1280, 720);
    game::Controlsdrag::Dragvalue = 0;
    game::UIcontrols::LevelNumber = 2;
  }
};

TEST_P(HudRender, TextsShowOverTheirPanelsButtonsTheirPicturesAndNoTextIsDrawnOnAButton) {
  const auto [w, h] = GetParam();
  Settings::Clear();
  PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  Runtime rt;
  Window win;
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  if (!win.Open(w, h, "hud render test", &why)) GTEST_SKIP() << why;
  content::RegisterAll(rt);
  ASSERT_TRUE(content::HandOverForScene(rt, "Levelscene", why)) << why;
  rt.LoadSceneNow("Levelscene");
  for (int i = 0; i < 150; ++i) rt.Tick(0.02f);  // the clock and the coupling prompt are up
  game::UIcontrols* ui = game::UIcontrols::Obj.get();
  Camera* cam = ui->Cam.get();
  Frame f;
  win.Render();
  ASSERT_TRUE(win.ReadPixels(f.px, f.w, f.h));
  ASSERT_EQ(f.w, w);

  std::vector<std::pair<std::string, Rect>> buttons;
  for (const char* name : {"Pause", "Camview", "Horn", "Showmap", "Reverse", "Diskbrake"}) {
    GameObject* g = GameObject::Find(name);
    ASSERT_TRUE(g && g->activeInHierarchy()) << name;
    auto* box = g->GetComponent<BoxCollider>();
    const Vector3 s = box->size() * 0.5f;
    Rect r = Project(cam, g->transform(), {{-s.x, -s.y, 0}, {s.x, s.y, 0}});
    EXPECT_GT(f.Light(r), r.width * r.height * 0.05f) << name << " shows no picture";
    buttons.push_back({name, r});
  }
  for (TextMesh* t : ui->gameObject()->GetComponentsInChildren<TextMesh>()) {
    if (t->text().empty() || t->gameObject()->name() == "Caption" || t->gameObject()->name() == "Traindirection")
      continue;
    const Bounds b = t->GlyphMesh()->bounds();
    Rect r = Project(cam, t->transform(), {b.min, b.max});
    EXPECT_GT(f.Light(r), r.width * r.height * 0.05f) << t->text() << ": its letters are not seen";
    for (const auto& [name, br] : buttons) EXPECT_FALSE(Overlap(r, br)) << t->text() << " is drawn on " << name;
  }

  // The clock's see-through panel shows what is behind it once through its own colour, at its opacity.
  {
    GameObject* panel = ui->TimerText->transform()->Find("Panel")->gameObject();
    const Color c = panel->GetComponent<MeshRenderer>()->material().color;
    const Vector3 at = cam->WorldToScreenPoint(ui->TimerText->transform()->TransformPoint({0.8f, 0.25f, 0}));
    const Color shown = f.At(int(at.x), int(at.y));
    panel->SetActive(false);
    win.Render();
    Frame behind;
    ASSERT_TRUE(win.ReadPixels(behind.px, behind.w, behind.h));
    panel->SetActive(true);
    const Color under = behind.At(int(at.x), int(at.y));
    EXPECT_NEAR(shown.r, c.r * c.a + under.r * (1 - c.a), 2.5f / 255);
    EXPECT_NEAR(shown.g, c.g * c.a + under.g * (1 - c.a), 2.5f / 255);
    EXPECT_NEAR(shown.b, c.b * c.a + under.b * (1 - c.a), 2.5f / 255);
  }

  // The level-complete page: its title, labels and results are seen over the page's panel.
  ui->ShowLevelcomplete();
  rt.Tick(0.02f);
  win.Render();
  ASSERT_TRUE(win.ReadPixels(f.px, f.w, f.h));
  int words = 0;
  for (TextMesh* t : ui->Levelcomplete->GetComponentsInChildren<TextMesh>()) {
    if (t->text().empty()) continue;
    ++words;
    const Bounds b = t->GlyphMesh()->bounds();
    Rect r = Project(cam, t->transform(), {b.min, b.max});
    EXPECT_GT(f.Light(r), r.width * r.height * 0.05f) << t->text() << ": its letters are not seen";
  }
  EXPECT_GE(words, 9);  // the title, four labels, four results
}

INSTANTIATE_TEST_SUITE_P(Screens, HudRender, ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

}  // namespace
