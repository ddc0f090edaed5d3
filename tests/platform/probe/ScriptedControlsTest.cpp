/*
 * Plays timed input scripts against a small scene of canvas and 3D controls, then checks both what
 * the controls received and what the probe says is on screen. A script is handed to the fixture by
 * Start or Play, runs as frames advance, and leaves its traces in the fixture's click count, HUD
 * state, slider and log. A player that has failed reports the text and the script line of its
 * error. Each test, and each case of the failure table, builds its own fixture, so no control
 * state carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/controls_scene.h"

namespace platform::testing {
namespace {

TEST(ScriptedControls, ClickDragAndHoldDriveTheFixture) {
  ControlsFixture f;
  auto& p = f.Start(
      "0.1 click PlayButton\n"
      "0.3 touch 0 press Horn3d\n"
      "0.4 touch 1 drag Knob 120 0 0.25   # a second finger slides while the first holds\n"
      "1.0 touch 0 release\n"
      "1.2 drag Knob -50 0 0.1\n"
      "1.5 pointer down 10 10             # nothing there\n"
      "1.6 pointer up 10 10\n");
  f.Run(0.8f);
  EXPECT_EQ(f.hud->held_fingers, 1) << "the first finger still holds the 3D button";
  EXPECT_NEAR(f.slider->value(), 120, 1e-3f);
  f.Run(1.0f);

  EXPECT_FALSE(p.failed()) << p.error();
  EXPECT_TRUE(p.finished());
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.hud->held_fingers, 0);
  // Drags add up: 120 from the first plus -50 from the second leaves 70.
  EXPECT_NEAR(f.slider->value(), 70, 1e-3f);
  EXPECT_EQ(f.hud->presses, std::vector<std::string>{"Horn3d"});
  EXPECT_TRUE(f.Logged("ui press: PlayButton"));
  EXPECT_TRUE(f.Logged("ui press: Horn3d"));
  // rfind with position 0 matches only at the start of a line, so this counts lines that begin
  // with the prefix. The total of two rules out extra presses that the two Logged checks would not
  // notice.
  EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                          [](const std::string& l) { return l.rfind("ui press:", 0) == 0; }),
            2)
      << "the knob and the empty spot are no buttons";
}

TEST(ScriptedControls, HiddenDisabledOrInactiveControlsAreNotOnScreen) {
  struct Case {
    const char* what;
    const char* name;
    std::function<void(ControlsFixture&)> change;
  };
  const Case cases[] = {
      {"canvas image over the button", "PlayButton",
       [](ControlsFixture& f) {
         // The cover is centred on the button's own position, and at 300 by 100 it hides all of
         // its 160 by 60.
         f.Add<Image>("Cover", {-400, 200}, {300, 100});
       }},
      {"button disabled", "PlayButton", [](ControlsFixture& f) { f.play->SetEnabled(false); }},
      {"button not interactable", "PlayButton", [](ControlsFixture& f) { f.play->SetInteractable(false); }},
      {"button inactive", "PlayButton",
       [](ControlsFixture& f) { f.play_image->gameObject()->SetActive(false); }},
      {"canvas inactive", "PlayButton", [](ControlsFixture& f) { f.canvas->gameObject()->SetActive(false); }},
      {"button off screen", "PlayButton",
       [](ControlsFixture& f) {
         // The centre lands at 640 - 900 = -260 and the right edge at -180, so no part of the
         // button is left on screen.
         f.play_image->rectTransform()->SetAnchoredPosition({-900, 200});
       }},
      {"3D box in front", "Horn3d",
       [](ControlsFixture& f) {
         // Same x and y as the horn but nearer the camera, so the box takes the press first.
         f.Box("Shield", {3, -2, -2})->SetSize({2, 2, 1});
       }},
      {"collider disabled", "Horn3d", [](ControlsFixture& f) { f.horn->SetEnabled(false); }},
      {"3D button inactive", "Horn3d", [](ControlsFixture& f) { f.horn->gameObject()->SetActive(false); }},
      {"layer the camera does not draw", "Horn3d",
       [](ControlsFixture& f) { f.horn->gameObject()->SetLayer(0); }},
      {"camera disabled", "Horn3d", [](ControlsFixture& f) { f.camera->SetEnabled(false); }},
      {"outside the camera's view", "Horn3d",
       [](ControlsFixture& f) {
         // At 72 pixels a unit, x = 12 lies 864 pixels right of the centre at 640, which is 1504
         // and beyond the 1280 wide screen.
         f.horn->transform()->SetPosition({12, 0, 0});
       }},
      {"behind the camera", "Horn3d",
       [](ControlsFixture& f) {
         // x and y stay where the horn is listed, so only the depth can rule it out.
         f.horn->transform()->SetPosition({3, -2, -20});
       }},
      {"no such object", "Horn", [](ControlsFixture&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ControlsFixture f;
    c.change(f);
    std::string script = "# the control is gone\n0.1 click " + std::string(c.name) + "\n0.2 click Knob\n";
    auto& p = f.Play(script.c_str(), 0.5f);
    EXPECT_TRUE(p.failed());
    EXPECT_EQ(p.error(), "input line 2: not on screen: " + std::string(c.name));
    EXPECT_EQ(p.errorLine(), 2);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(f.hud->presses.empty());
    // The probe is asked directly as well, so the script's error and the lookup have to agree.
    EXPECT_FALSE(f.probe.Find(c.name).has_value());
  }
}

TEST(ScriptedControls, ListShowsEverythingAPressCouldHit) {
  ControlsFixture f;
  f.Box("Lever", {-4, 3, 0})->SetSize({1, 2, 1});
  f.Box("Scenery", {0, 0, 0}, 0);  // a layer the HUD camera does not draw
  f.rt.RunFrames(1);
  auto list = f.probe.List();
  std::vector<std::string> names;
  for (const auto& t : list) names.push_back(t.name + " " + t.kind + " " + t.camera);
  // The order is part of the check: canvas controls come before 3D ones. Label is listed although
  // it is no button, because it can still take a press.
  EXPECT_EQ(names,
            (std::vector<std::string>{"PlayButton canvas overlay", "Label canvas overlay",
                                      "Knob canvas overlay", "Horn3d 3D HudCamera", "Lever 3D HudCamera"}));
  auto near = [](const Rect& r, Rect want) {
    return std::abs(r.x - want.x) < 0.01f && std::abs(r.y - want.y) < 0.01f &&
           std::abs(r.width - want.width) < 0.01f && std::abs(r.height - want.height) < 0.01f;
  };
  ASSERT_EQ(list.size(), 5u);
  // Rects have their origin at the bottom left: screen centre plus the button's offset minus half
  // its size gives x 160, y 530.
  EXPECT_TRUE(near(list[0].rect, {640 - 400 - 80, 360 + 200 - 30, 160, 60}));
  // One world unit is 72 pixels: the unit box at (3, -2) spans 820..892 by 180..252.
  EXPECT_TRUE(near(list[3].rect, {820, 180, 72, 72}));
  EXPECT_EQ(ScreenProbe::Describe(list[3]), "Horn3d\t3D\tHudCamera\t820 180 72 72");
  EXPECT_NEAR(list[3].centre.x, 856, 0.01f);
  EXPECT_NEAR(list[3].centre.y, 216, 0.01f);
  // The box is 1 by 2 units, so 72 by 144 pixels around (352, 576), with its corner at (316, 504).
  EXPECT_TRUE(near(list[4].rect, {640 - 4 * 72 - 36, 360 + 3 * 72 - 72, 72, 144}));
}

}  // namespace
}  // namespace platform::testing
