// The level page's two halves on screen together: the grid and its controls on the left, the station map
// with its widgets around it on the right, neither covering the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRig.h"
#include "content/menu/StationMapBuilder.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"
#include "fixtures/ScreenRects.h"

using namespace platform;
using content::menu::LevelButtonName;

namespace {

using fixtures::Overlap;

struct ScreenSize {
  int width, height;
};

class LevelPageLayout : public fixtures::MenuRig, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(LevelPageLayout, GridAndMapAreBothReachableAndTheMapIsLeftClear) {
  Screen::SetSize(GetParam().width, GetParam().height);
  OpenMenu();
  ASSERT_TRUE(Click("Levelsbtn"));
  Seconds(0.5f);
  GameObject* cam_go = Named("Mapcamera");
  ASSERT_TRUE(cam_go);
  auto* cam = cam_go->GetComponent<Camera>();
  ASSERT_TRUE(cam && cam->enabled());
  const Rect& v = content::StationMapLayout::kViewport;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const Rect map{v.x * w, v.y * h, v.width * w, v.height * h};

  // The back button waits for the first start choice on a fresh profile.
  std::vector<std::string> grid = {"Prevbtn", "Nextbtn", "Leveltrain"};
  for (int n = 1; n <= 10; ++n) grid.push_back(LevelButtonName(n));
  std::vector<Rect> grid_rects;
  for (const std::string& name : grid) {
    auto t = probe.Find(name);
    ASSERT_TRUE(t) << name << " is covered or off screen";
    EXPECT_FALSE(Overlap(t->rect, map)) << name << " lies on the map";
    grid_rects.push_back(t->rect);
  }
  for (const char* name :
       {"Dropdownbuttondown", "StartPrev", "StartNext", "DestinationPrev", "DestinationNext", "Mapbuy"}) {
    auto t = probe.Find(name);
    ASSERT_TRUE(t) << name << " is covered or off screen";
    EXPECT_FALSE(Overlap(t->rect, map)) << name << " lies on the map";
  }

  // With the list folded nothing of the canvas lies over the map.
  auto& ui = rt.Service<UiSystem>();
  for (float fx : {0.05f, 0.5f, 0.95f})
    for (float fy : {0.05f, 0.5f, 0.95f}) {
      const Vector2 p{map.x + fx * map.width, map.y + fy * map.height};
      for (Graphic* g : ui.RaycastAll(p))
        ADD_FAILURE() << g->gameObject()->name() << " covers the map at " << fx << ", " << fy;
    }

  // The unfolded list opens over the map's half, every state reachable, and leaves the grid alone.
  ASSERT_TRUE(Click("Dropdownbuttondown"));
  Seconds(0.3f);
  for (int s = 0; s < 10; ++s) {
    auto state = probe.Find("State" + std::to_string(s));
    ASSERT_TRUE(state) << s;
    for (const Rect& r : grid_rects) EXPECT_FALSE(Overlap(state->rect, r)) << "State" << s;
  }
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(OnScreen(LevelButtonName(n))) << n;
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelPageLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2400, 1080}));

}  // namespace
