/*
 * Builds the level scenes at three screen shapes and checks that the HUD's buttons and sliders
 * stay on screen, and in the test level also apart and at their share of the width. The screen
 * size is set before each scene is created, so the HUD is laid out for that shape. The 1280 pass
 * must come first because it records the shares that the later passes are compared with. The
 * fitting measure is static, so TearDown puts it back along with the screen size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Level1.h"
#include "fixtures/LevelDriver.h"
#include "fixtures/ScreenRects.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/render/Camera.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using game::Controlsdrag;
using game::UIResolutionSet;

namespace {

struct Shape {
  int w, h;
  const char* name;
};
// The design shape first: the others are compared with it.
constexpr Shape kShapes[] = {{1280, 720, "16:9"}, {1024, 768, "4:3"}, {2340, 1080, "19.5:9"}};

using fixtures::Overlap;

// Touching an edge is allowed: on a 1280 wide screen x + width may be exactly 1280.
void ExpectInside(const Rect& r, const Shape& s, const std::string& name) {
  EXPECT_GE(r.x, 0) << name;
  EXPECT_GE(r.y, 0) << name;
  EXPECT_LE(r.x + r.width, s.w) << name;
  EXPECT_LE(r.y + r.height, s.h) << name;
}

class HudScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The in-memory store is opened first, so whatever Initializedata does with PlayerPrefs meets
    // that store.
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Controlsdrag::Dragvalue = 0;
    game::UIcontrols::LevelNumber = 2;
    game::UIcontrols::Engineselected = 1;
    game::AllstationsContainer::TargetSubStationName = "";
  }
  void TearDown() override {
    // The measure outlives the scene; leave it as a new process has it.
    UIResolutionSet::Multiplier = 1.0f;
    UIResolutionSet::isDefaultResolution = false;
    Screen::SetSize(1280, 720);
    Controlsdrag::Dragvalue = 0;
    game::UIcontrols::LevelNumber = 2;
  }
};

TEST_F(HudScreenFit, TestLevelHudKeepsItsButtonsOnScreenApartAndAtTheirShareOfTheWidth) {
  // The buttons as shown while driving, at their design places (the map's own come with the map).
  const std::vector<std::string> row = {"Pause", "Camview", "Horn", "Showmap", "Reverse", "Diskbrake"};
  // Matched to row by index, so a name added to row needs its x at the same place here; otherwise
  // the loop below reads past the end.
  const float design_x[] = {-8.2f, -7.1f, -6.0f, 8.2f, 5.9f, 5.9f};
  std::vector<std::string> fitted = row;
  // The sliders are appended after the buttons so that i < row.size() can tell the two apart in
  // the share check.
  fitted.insert(fitted.end(), {"Verticalbutton", "Horizontaltrack"});
  std::vector<float> design_share;  // centre x / screen width, at the design shape
  float clock_share = 0;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Screen::SetSize(s.w, s.h);
    Runtime rt;
    // Each shape gets its own runtime and scene, made after SetSize; a scene kept from the shape
    // before would still have the old layout.
    fixtures::LevelDriver d(rt);
    if (s.w == 1280) {
      // The design shape leaves the layout as built.
      EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 1.0f);
      for (size_t i = 0; i < row.size(); ++i) {
        GameObject* g = GameObject::Find(row[i]);
        ASSERT_TRUE(g) << row[i];
        EXPECT_FLOAT_EQ(g->transform()->position().x, design_x[i]) << row[i];
      }
      EXPECT_FLOAT_EQ(d.knob("Verticalbutton")->transform()->position().x,
                      content::TestLevelLayout::kThrottleKnob.x);
    }
    ScreenProbe probe;
    std::vector<Rect> rects;
    for (size_t i = 0; i < fitted.size(); ++i) {
      auto t = probe.Find(fitted[i]);
      ASSERT_TRUE(t) << fitted[i] << " cannot be pressed";
      EXPECT_EQ(t->camera, "HudCamera") << fitted[i];
      ExpectInside(t->rect, s, fitted[i]);
      // The buttons keep their share; the sliders, whose travel is fixed, stand nearer the middle.
      if (design_share.size() < fitted.size()) {
        // The first pass fills all eight shares, so later passes skip this branch and compare the
        // buttons; the two sliders are recorded but not compared.
        design_share.push_back(t->centre.x / s.w);
      } else if (i < row.size()) {
        // The tolerance is a part of the width: 0.002 is about 2 pixels at 1024 and 4.7 at 2340.
        EXPECT_NEAR(t->centre.x / s.w, design_share[i], 0.002f) << fitted[i];
      }
      rects.push_back(t->rect);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << fitted[i] << " overlaps " << fitted[j];
    // The clock keeps its share of the width too.
    auto* cam = GameObject::Find("HudCamera")->GetComponent<Camera>();
    GameObject* timer = GameObject::Find("Timer");
    ASSERT_TRUE(timer);
    const float clock = cam->WorldToScreenPoint(timer->transform()->position()).x / s.w;
    // Recorded in the first pass, where the check below compares the value with itself; it says
    // something from the second shape on.
    if (s.w == 1280) clock_share = clock;
    EXPECT_NEAR(clock, clock_share, 0.002f);

    // The fitted throttle still answers the finger and keeps its fitted place.
    const float knob_x = d.knob("Verticalbutton")->transform()->position().x;
    d.SetThrottle(1, 1.0f);
    EXPECT_NEAR(Controlsdrag::Dragvalue, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(d.knob("Verticalbutton")->transform()->position().x, knob_x);
  }
}

TEST_F(HudScreenFit, TutorialLevelKeepsItsEdgeButtonsAndSlidersOnScreen) {
  game::UIcontrols::LevelNumber = 1;
  // The level number and both stations are static inputs of the scene, so they are set before it
  // is loaded.
  game::AllstationsContainer::MainstationNumber = content::Level1Layout::kStartStation;
  game::AllstationsContainer::DestinationStationNumber = content::Level1Layout::kDestinationStation;
  const char* const names[] = {"Camview", "Pause",     "Showmap",        "Horn",
                               "Reverse", "Diskbrake", "Verticalbutton", "Horizontaltrack"};
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Screen::SetSize(s.w, s.h);
    Runtime rt;
    // A new runtime has to be given the scenes before one can be loaded by name.
    content::RegisterAll(rt);
    rt.LoadSceneNow(content::Level1Layout::kScene);
    rt.Tick(0.02f);
    auto* cam = GameObject::Find("HudCamera")->GetComponent<Camera>();
    for (const char* n : names) {
      GameObject* g = GameObject::Find(n);
      ASSERT_TRUE(g && g->GetComponent<BoxCollider>()) << n;
      // The rectangle comes from projecting the collider, not from a probe, so this test proves
      // the place on screen but not that a press arrives or that nothing overlaps.
      ExpectInside(fixtures::ColliderOnScreen(cam, g), s, n);
    }
  }
}

}  // namespace
