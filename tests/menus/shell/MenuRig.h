#pragma once
// Plays the menu scene headless: a fixed frame time, presses fed through the input system at the centre
// of a control found on screen by name, keys the same way.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Menupage.h"
#include "menus/pages/Settingspage.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/storage/PlayerPrefs.h"

namespace fixtures {

class MenuRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    platform::PlayerPrefs::OpenInMemory();
    platform::Screen::SetSize(1280, 720);
    // A fresh process: nothing launched yet, sound on, the menu never shown.
    game::Menupage::IsUpgradeshown = false;
    game::Settingspage::isMute = false;
    game::Levelselction::Selectedlevlenumber = 0;
    game::Levelselction::Rewardvalue = 0;
    game::Levelselction::AssignTimerIndexvalue = 0;
    game::Levelselction::indexvalue = 0;
    game::UIcontrols::LevelNumber = 2;
    game::AllstationsContainer::MainstationNumber = 1;
    game::AllstationsContainer::DestinationStationNumber = 2;
    game::AllstationsContainer::TargetSubStationName = "";
    content::RegisterAll(rt);
  }
  void TearDown() override {
    game::Menupage::IsUpgradeshown = false;
    game::Settingspage::isMute = false;
    game::UIcontrols::LevelNumber = 2;
  }

  void OpenMenu() {
    ASSERT_TRUE(rt.LoadSceneNow(content::menu::MenuLayout::kScene));
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  // Press and release on the control's centre; false when it is not on screen.
  bool Click(const std::string& name) {
    auto t = probe.Find(name);
    if (!t) return false;
    input().PushPointerDown(t->centre);
    Frames(1);
    input().PushPointerUp(t->centre);
    Frames(1);
    return true;
  }
  bool OnScreen(const std::string& name) { return probe.Find(name).has_value(); }
  void Key(platform::KeyCode k) {
    input().PushKeyDown(k);
    Frames(1);
    input().PushKeyUp(k);
    Frames(1);
  }
  // The first object of that name, active or not.
  static platform::GameObject* Named(const std::string& name) {
    for (auto* o : platform::Runtime::Current().AllObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
  static bool Shown(const std::string& name) {
    platform::GameObject* g = Named(name);
    return g && g->activeInHierarchy();
  }
  platform::InputSystem& input() { return rt.Service<platform::InputSystem>(); }
  const std::string& scene() const { return rt.activeScene().name; }

  platform::Runtime rt;
  platform::ScreenProbe probe;
};

}  // namespace fixtures
