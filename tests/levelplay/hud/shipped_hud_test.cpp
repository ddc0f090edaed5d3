// The level HUD as it ships: the levels' scene and the tutorial level started as the command line starts
// them, played through scripted pointer input aimed at controls by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/LevelLaunch.h"
#include "fixtures/LogRecorder.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/render/Camera.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using game::Controlsdrag;
using game::UIcontrols;

namespace {

class ShippedHud : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    Settings::Clear();
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Screen::SetSize(1280, 720);
    Time::SetTimeScale(1);
    Controlsdrag::Dragvalue = 0;
    game::MouseOrbitImproved::isRotatenow = false;
    UIcontrols::Engineselected = 1;
  }
  void TearDown() override {
    if (player) rt.RemoveSystem(player.get());
    Settings::Clear();
    Screen::SetSize(1280, 720);
    game::UIResolutionSet::Multiplier = 1.0f;
    game::UIResolutionSet::isDefaultResolution = false;
    Time::SetTimeScale(1);
    Controlsdrag::Dragvalue = 0;
    UIcontrols::LevelNumber = 2;
  }

  // The scene as `--scene NAME` starts it.
  void Start(const std::string& scene) {
    content::RegisterAll(rt);
    std::string error;
    ASSERT_TRUE(content::HandOverForScene(rt, scene, error)) << error;
    rt.LoadSceneNow(scene);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  // Plays an input script (times in run seconds) until it has been fed and its drags have ended.
  void Play(const std::string& script) {
    auto parsed = InputScript::Parse(script);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    if (player) rt.RemoveSystem(player.get());
    player = std::make_unique<InputScriptPlayer>(parsed.script, nullptr, &probe);
    rt.AddSystem(player.get());
    for (int i = 0; i < 2000 && !player->finished() && !player->failed(); ++i) Frames(1);
    ASSERT_FALSE(player->failed()) << player->error();
    Frames(2);
  }
  // Plays `line` now, whatever the run's time.
  void PlayNow(const std::string& line) { Play(std::to_string(rt.unscaledTime()) + " " + line); }
  bool Shown(const char* name) {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy();
  }

  Runtime rt;
  ScreenProbe probe;
  std::unique_ptr<InputScriptPlayer> player;
};

TEST_F(ShippedHud, LevelScenesNamedOnTheCommandLineStartAsTheLevelPageWouldStartThem) {
  struct Case {
    const char* scene;
    const char* level_setting;  // or null
    int level;
  };
  for (const Case& c : {Case{"LEVEL1", nullptr, 1}, Case{"Levelscene", nullptr, 2}, Case{"Levelscene", "42", 42}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + (c.level_setting ? c.level_setting : ""));
    Settings::Clear();
    if (c.level_setting) Settings::Set("level.number", c.level_setting);
    Runtime local;
    content::RegisterAll(local);
    LogRecorder log;
    std::string error;
    ASSERT_TRUE(content::HandOverForScene(local, c.scene, error)) << error;
    local.LoadSceneNow(c.scene);
    local.Tick(kFrame);
    EXPECT_EQ(UIcontrols::LevelNumber, c.level);
    EXPECT_TRUE(log.Starting("start station").empty()) << log.Starting("start station").front();
    ASSERT_TRUE(game::AllstationsContainer::Obj);
    EXPECT_EQ(game::Tutorial::Obj.get() != nullptr, c.level == 1) << "the tutorial runs on level 1 only";
  }
  // A setting that names no level of the scene is refused with the reason.
  for (const char* bad : {"1", "91"}) {
    Settings::Set("level.number", bad);
    std::string error;
    Runtime local;
    content::RegisterAll(local);
    EXPECT_FALSE(content::HandOverForScene(local, "Levelscene", error)) << bad;
    EXPECT_NE(error.find("level.number"), std::string::npos) << error;
  }
}

TEST_F(ShippedHud, ReadmeScriptsDriveTheThrottleAndPauseWithThePointer) {
  Start("Levelscene");
  GameObject* knob = GameObject::Find("Verticalbutton");
  ASSERT_TRUE(knob);
  const float y0 = knob->transform()->position().y;
  Play("3 drag Verticalbutton 0 80 0.5");
  // 80 pixels of a 720-pixel screen ten HUD units high.
  EXPECT_NEAR(Controlsdrag::Dragvalue, 80.0f / 72.0f, 0.05f);
  EXPECT_NEAR(knob->transform()->position().y - y0, Controlsdrag::Dragvalue, 1e-4f);
  EXPECT_FALSE(Controlsdrag::Ishold1) << "the release lets go of the knob";
  LogRecorder log;
  PlayNow("click Pause");
  EXPECT_TRUE(log.Has("ui press: Pause"));
  EXPECT_TRUE(Shown("Pauseset"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ShippedHud, PressesOnTheHudsButtonsAreLoggedLikeCanvasButtons) {
  Start("Levelscene");
  LogRecorder log;
  for (const char* name : {"Horn", "Camview", "Camview", "Camview", "Showmap", "Zoomin", "Zoomout", "Closemap",
                           "Pause", "Resume"}) {
    SCOPED_TRACE(name);
    log.Clear();
    PlayNow(std::string("click ") + name);
    EXPECT_EQ(log.Count(std::string("ui press: ") + name), 1);
  }
}

TEST_F(ShippedHud, TheMapPagesButtonsAreDrawnOverTheMapAndClose) {
  Start("Levelscene");
  PlayNow("click Showmap");
  UIcontrols* ui = UIcontrols::Obj.get();
  ASSERT_TRUE(ui && ui->Mapcamera && ui->Mapcamera->enabled());
  for (const char* name : {"Closemap", "Zoomin", "Zoomout"}) {
    auto t = probe.Find(name);
    ASSERT_TRUE(t) << name << " cannot be pressed";
    EXPECT_EQ(t->camera, "HudCamera") << name;
  }
  // The HUD's camera draws after the map's, so its buttons are on top.
  EXPECT_GT(ui->Cam->depth(), ui->Mapcamera->depth());
  PlayNow("click Closemap");
  EXPECT_FALSE(ui->Mapcamera->enabled());
}

}  // namespace
