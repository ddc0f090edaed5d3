// The shipped game played through its controls, with the canvases' draw list that each frame hands over
// compared after every frame with one made from scratch: an old picture left on screen by a change the
// kept list missed fails at the frame it first shows.
#include <chrono>
#include <string>
#include <thread>

#include "content/LevelLaunch.h"
#include "fixtures/KeptDrawList.h"
#include "fixtures/OnlineRig.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/services/CanvasHostOverlay.h"
#include "platform/core/Screen.h"
#include "scenario/Documents.h"
#include "scenario/GameRun.h"

namespace {

class KeptDrawListScenario : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    // Ads and toasts drawn over the game, as in a window.
    platform::CanvasHostOverlay::Attach();
  }
  // Plays on until `seconds` of the run, checking the draw list after each frame.
  void PlayChecked(double seconds) {
    while (rt.unscaledTime() + kFrame / 2 < seconds) {
      rt.Tick(kFrame);
      if (serving) std::this_thread::sleep_for(std::chrono::microseconds(300));
      ASSERT_FALSE(player && player->failed()) << player->error();
      const std::string mismatch = fixtures::KeptListMismatch(rt);
      ASSERT_TRUE(mismatch.empty()) << "at " << rt.unscaledTime() << " s in " << SceneName() << ": " << mismatch;
    }
  }
  // Goes on with `script` (times from the start of the run) in place of the one playing.
  void Script(const std::string& script) {
    auto parsed = platform::InputScript::Parse(script);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    if (player) rt.RemoveSystem(player.get());
    player = std::make_unique<platform::InputScriptPlayer>(std::move(parsed.script), nullptr, &probe);
    rt.AddSystem(player.get());
  }
};

// A first start: the start-up scene and its welcome gift, then every page of the menu through its
// buttons (the level grid paged and dragged, the station pair chosen and bought, a rewarded video and
// its coins, the train page, settings, the share and rate offers), and on into the first level.
TEST_F(KeptDrawListScenario, TheStartUpSceneAndEveryMenuPage) {
  Start("2 click ClaimBtn\n"
        "13 click Levelsbtn\n"
        "14 click Nextbtn\n14.6 click Nextbtn\n15.2 click Prevbtn\n"
        "15.8 drag Gridscroll -200 0 0.4\n"
        "16.6 click StartNext\n17 click DestinationNext\n17.4 click DestinationPrev\n"
        "17.8 click Dropdownbuttondown\n18.4 click State2\n19 click Mapbuy\n"
        "19.6 click WatchADButton\n23.5 click AdClose\n"
        "28 click Levelback\n"
        "28.5 click Playbtn\n29 click Next\n29.5 click Next\n30 click Previous\n30.5 click Back\n"
        "31.5 click Settingsbtn\n32 click Mutebutton\n32.5 click Mutebutton\n33 click Settingsback\n"
        "34 click Sharebtn\n37.3 click CloseBtn\n38 click Ratebtn\n41.3 click CloseBtn\n"
        "42 click Levelsbtn\n"
        "43 click Prevbtn\n43.5 click Prevbtn\n44 click Prevbtn\n44.5 click Prevbtn\n45.5 click Levelbutton1\n");
  PlayChecked(12);
  EXPECT_EQ(SceneName(), "Menupage");
  // The window changes shape with the level grid open, and back.
  PlayChecked(16.3);
  platform::Screen::SetSize(1024, 768);
  PlayChecked(17.9);
  platform::Screen::SetSize(1280, 720);
  PlayChecked(50);
  EXPECT_EQ(SceneName(), "LEVEL1");
}

// A level launched from the level page, driven with its knobs, its map and pause pages, the resume page
// and its video, the level won and the way back to the menu.
TEST_F(KeptDrawListScenario, ALevelFromTheLevelPageToItsEnd) {
  SecondStart();
  common::KeyValue::SetInt("TotalCash", 40000);
  Start("9 click Levelsbtn\n10 click Dropdownbuttondown\n10.6 click State4\n11.5 click Mapbuy\n13 click Mapplay\n");
  PlayChecked(14.5);
  ASSERT_EQ(SceneName(), "Levelscene");
  Script("15 click Showmap\n16 click Zoomin\n17 click Zoomout\n18 click Closemap\n19 click Pause\n20 click Resume\n"
         "21 click Horn\n22 drag Verticalbutton 0 80 0.5\n23 drag Horizontaltrack 60 0 0.5\n25 click Camview\n");
  PlayChecked(28);
  ASSERT_TRUE(game::UIcontrols::Obj);
  // What a crash or the clock running out ends in.
  game::UIcontrols::Obj->Showsresumepagenow();
  Script("29 click Watchvideo\n33.5 click AdClose\n");
  PlayChecked(37);
  EXPECT_FALSE(Shown("Resumepage"));
  game::UIcontrols::Obj->ShowLevelcomplete();
  // The interstitial shown over the page goes first.
  Script("39 click AdClose\n41 click Next\n");
  PlayChecked(47);
  EXPECT_EQ(SceneName(), "Menupage");
}

// Online, with the documents served: the menu's promotion picture fading in over the menu, the more
// games scroller paging by itself and by its buttons, its list, and the quit dialog in a level.
TEST_F(KeptDrawListScenario, ThePromotionPagesOnline) {
  SecondStart();
  server.Serve("/menu.png", online::Png(8, 8), "image/png");
  ServeDocuments(scenario::CommonDocument(),
                 R"(<games><common mimg=")" + server.Url("/menu.png") +
                     R"(" linkto="https://store.test/menu" MgLink="" exitLink=""/></games>)");
  Start("4 click CloseBtn\n"
        "10 click Moregamesbtn\n10.5 click Page0\n13.5 click Page1\n16.5 click Page2\n17 click Close\n"
        "17.5 click Moregamesbtn\n18 click Item3\n18.5 click Close\n"
        "19 click Levelsbtn\n19.7 click Levelbutton1\n23 key down Escape\n23.05 key up Escape\n24 click MoreGames\n");
  PlayChecked(26);
  EXPECT_EQ(SceneName(), "LEVEL1");
}

}  // namespace
