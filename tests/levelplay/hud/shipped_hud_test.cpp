// The level HUD as it ships: the levels' scene and the tutorial level started as the command line starts
// them, played through scripted pointer input aimed at controls by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/LevelLaunch.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/ScreenRects.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/probe/UiPressLog.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;
using game::Controlsdrag;
using game::UIcontrols;

namespace {

using fixtures::Drawn;
using fixtures::Inside;
using fixtures::Letters;
using fixtures::Overlap;
using fixtures::Show;

// `scene` in `rt` as `--scene NAME` starts it, its first frame run.
void StartScene(Runtime& rt, const std::string& scene) {
  // The scenes are registered first, then the hand-over prepares the level from the settings, and
  // only then is the scene loaded. A refused hand-over ends this helper but not the calling test,
  // which goes on without a loaded scene.
  content::RegisterAll(rt);
  std::string error;
  ASSERT_TRUE(content::HandOverForScene(rt, scene, error)) << error;
  rt.LoadSceneNow(scene);
  rt.Tick(0.02f);
}

// Starts the shipped scenes and works their controls by name. Throttle value, level number, time
// scale and screen size are static and outlive a Runtime, so SetUp and TearDown both put values
// back. Tests that start a scene several times use a local Runtime per start and leave `rt` idle.
class ShippedHud : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    Settings::Clear();
    // Preferences live in memory, so a run neither reads nor changes stored progress.
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Screen::SetSize(1280, 720);
    Time::SetTimeScale(1);
    Controlsdrag::Dragvalue = 0;
    game::MouseOrbitImproved::isRotatenow = false;
    UIcontrols::Engineselected = 1;
  }
  void TearDown() override {
    // `rt` holds a plain pointer to the player, and the player, declared last, is destroyed first.
    // Removing it here keeps `rt` from being left with a dangling pointer.
    if (player) rt.RemoveSystem(player.get());
    Settings::Clear();
    Screen::SetSize(1280, 720);
    // The started scenes may have measured the screen, and a multiplier left over from another
    // shape would carry into the next test.
    game::UIResolutionSet::Multiplier = 1.0f;
    game::UIResolutionSet::isDefaultResolution = false;
    Time::SetTimeScale(1);
    Controlsdrag::Dragvalue = 0;
    UIcontrols::LevelNumber = 2;
  }

  // The scene as `--scene NAME` starts it.
  void Start(const std::string& scene) { StartScene(rt, scene); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  // Plays an input script (times in run seconds) until it has been fed and its drags have ended.
  void Play(const std::string& script) {
    auto parsed = InputScript::Parse(script);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // The old player has to leave `rt` before make_unique replaces and destroys it. This lets a
    // test call Play several times, with one script active at a time.
    if (player) rt.RemoveSystem(player.get());
    player = std::make_unique<InputScriptPlayer>(parsed.script, nullptr, &probe);
    rt.AddSystem(player.get());
    // 2000 frames are 40 s of run time. A script still unfinished by then is not reported here and
    // shows up in the caller's own checks.
    for (int i = 0; i < 2000 && !player->finished() && !player->failed(); ++i) Frames(1);
    ASSERT_FALSE(player->failed()) << player->error();
    // Two more frames let the HUD act on the last release before the caller looks at the result.
    Frames(2);
  }
  // Plays `line` now, whatever the run's time.
  void PlayNow(const std::string& line) { Play(std::to_string(rt.unscaledTime()) + " " + line); }
  // A name that is not found counts as not shown, so a misspelled name looks the same as a hidden
  // object.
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
    // Cleared for each case, so a level number set by one case does not reach the next.
    Settings::Clear();
    if (c.level_setting) Settings::Set("level.number", c.level_setting);
    Runtime local;
    // Created before the scene starts, because the lines checked below would be written during the
    // start.
    LogRecorder log;
    StartScene(local, c.scene);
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
    // Level 1 belongs to LEVEL1, so Levelscene refuses it just as it refuses 91. The error has to
    // name the setting, so that whoever typed the command line can find the mistake.
    EXPECT_FALSE(content::HandOverForScene(local, "Levelscene", error)) << bad;
    EXPECT_NE(error.find("level.number"), std::string::npos) << error;
  }
}

TEST_F(ShippedHud, ReadmeScriptsDriveTheThrottleAndPauseWithThePointer) {
  Start("Levelscene");
  GameObject* knob = GameObject::Find("Verticalbutton");
  ASSERT_TRUE(knob);
  // Kept from before the drag, since the knob's travel is checked as a difference and not as a
  // position.
  const float y0 = knob->transform()->position().y;
  Play("3 drag Verticalbutton 0 80 0.5");
  // 80 pixels of a 720-pixel screen ten HUD units high.
  EXPECT_NEAR(Controlsdrag::Dragvalue, 80.0f / 72.0f, 0.05f);
  // The knob moves one HUD unit per unit of throttle. This link is checked to 1e-4, far tighter
  // than the pixel distance above: 80 pixels are 1.11 units, within the slider's travel of 2.
  EXPECT_NEAR(knob->transform()->position().y - y0, Controlsdrag::Dragvalue, 1e-4f);
  EXPECT_FALSE(Controlsdrag::Ishold1) << "the release lets go of the knob";
  LogRecorder log;
  PlayNow("click Pause");
  EXPECT_TRUE(log.Has("ui press: Pause"));
  EXPECT_TRUE(Shown("Pauseset"));
  // Scaled time now stands still. PlayNow stamps its lines with unscaledTime, so a click can still
  // come due while the game is paused.
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ShippedHud, PressesOnTheHudsButtonsAreLoggedLikeCanvasButtons) {
  Start("Levelscene");
  // The order of the names matters: Zoomin, Zoomout and Closemap can be pressed only after
  // Showmap, and Resume only after Pause.
  LogRecorder log;
  for (const char* name : {"Horn", "Camview", "Camview", "Camview", "Showmap", "Zoomin", "Zoomout", "Closemap",
                           "Pause", "Resume"}) {
    SCOPED_TRACE(name);
    // Emptied before each press, so the count of 1 belongs to this press alone; Camview comes
    // three times in the list.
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
    // The probe finds a control only where a press would reach it, so a button covered or switched
    // off fails here even if its object exists.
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

namespace {

struct ScreenShape {
  int w, h;
};
// The design shape, a phone in landscape, two monitors, a square window and a phone held upright.
constexpr ScreenShape kShapes[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {1280, 1024}, {800, 800}, {720, 1280}};
// Kept apart from the map page's names because those buttons are hidden while driving, and
// Controls() reports a failure for a name that is not shown.
const char* const kDriving[] = {"Pause", "Camview", "Horn", "Showmap", "Reverse", "Diskbrake", "Verticalbutton",
                                "Horizontaltrack"};
const char* const kMapPage[] = {"Closemap", "Zoomin", "Zoomout"};
// The least height in pixels of a button's caption letters for it to be read at a glance: 10 on a tablet
// or monitor; narrow windows and upright phones scale the whole HUD down with their width.
float MinCaption(const ScreenShape& s) { return s.w >= 1024 ? 10.0f : 7.0f; }

// A control as a player meets it: where a press lands on it, and what of it is drawn.
struct Seen {
  std::string name;
  Rect rect;
};

class ShippedHudShapes : public ShippedHud {
 protected:
  Camera* hud() { return UIcontrols::Obj->Cam.get(); }
  // The HUD view is ten units high, so a unit is 72 pixels on a 720-pixel screen and 108 on a
  // 1080-pixel one.
  float PixelsPerUnit() { return Screen::height() / 10.0f; }
  Rect Collider(GameObject* go) { return fixtures::ColliderOnScreen(hud(), go); }
  static Rect Union(const Rect& a, const Rect& b) { return fixtures::Union(a, b); }

  // The controls pressable now, each as the union of where it takes a press and what is drawn of it, and
  // for the sliders their whole travel and slot.
  std::vector<Seen> Controls(const std::vector<const char*>& names, const ScreenShape&) {
    std::vector<Seen> out;
    for (const char* n : names) {
      GameObject* g = GameObject::Find(n);
      // A missing control is reported and skipped, so the remaining names are still measured in
      // the same run.
      EXPECT_TRUE(g && g->activeInHierarchy()) << n << " is not shown";
      if (!g || !g->activeInHierarchy()) continue;
      // A control the tutorial has switched off is not pressable yet, but stands where it will be.
      auto* box = g->GetComponent<BoxCollider>();
      if (box && box->enabled()) {
        EXPECT_TRUE(probe.Find(n)) << n << " cannot be pressed";
      }
      // The press area and the picture can differ in size, and either one could leave the screen
      // or touch a neighbour, so the rectangle covers both.
      Rect r = Union(Collider(g), Drawn(hud(), g));
      // Two units of travel, 144 pixels on a 720-pixel screen. The track knob can go either way,
      // so its rectangle grows on both sides; the throttle starts at the bottom and only goes up,
      // so its rectangle gains height and keeps its y.
      const float travel = 2 * PixelsPerUnit();
      if (std::string(n) == "Horizontaltrack") r = {r.x - travel, r.y, r.width + 2 * travel, r.height};
      if (std::string(n) == "Verticalbutton") r = {r.x, r.y, r.width, r.height + travel};
      out.push_back({n, r});
    }
    // The slots are added after the named controls, and ExpectApart depends on that order when it
    // pairs a slot with its knob.
    for (const char* slot : {"VerticalsetSlot", "HorizontalsetSlot"})
      if (GameObject* g = GameObject::Find(slot); g && g->activeInHierarchy()) out.push_back({slot, Drawn(hud(), g)});
    return out;
  }
  // The HUD's texts shown now.
  std::vector<Seen> Texts() {
    // Empty texts are left out because they have no letters to measure.
    std::vector<Seen> out;
    for (TextMesh* t : UIcontrols::Obj->gameObject()->GetComponentsInChildren<TextMesh>())
      if (!t->text().empty()) out.push_back({t->gameObject()->name(), Letters(hud(), t)});
    return out;
  }
  // The words under the named controls (the direction button's letter among them), each at least
  // `min_height` pixels tall.
  void ExpectReadableCaptions(const std::vector<const char*>& names, float min_height) {
    for (const char* n : names)
      for (const char* part : {"Caption", "Traindirection"}) {
        GameObject* g = GameObject::Find(n);
        Transform* caption = g ? g->transform()->Find(part) : nullptr;
        auto* t = caption ? caption->gameObject()->GetComponent<TextMesh>() : nullptr;
        // A control without one of these children, or with an empty one, passes: the check is
        // about the size of captions that exist, not about their presence.
        if (!t || t->text().empty()) continue;
        const Rect r = Letters(hud(), t);
        EXPECT_GE(r.height, min_height) << n << "'s " << part << " " << Show(r) << " is too small to read";
      }
  }
  void ExpectOnScreen(const std::vector<Seen>& all, const ScreenShape& s) {
    for (const Seen& c : all) EXPECT_TRUE(Inside(c.rect, s.w, s.h)) << c.name << " " << Show(c.rect) << " off screen";
  }
  // Compares each pair once. A knob is meant to lie in its own slot, so that pair is exempt; since
  // slots come last in the list, testing only the later entry for a slot's name is enough. Any
  // other overlap fails, a knob over the other slider's slot included.
  void ExpectApart(const std::vector<Seen>& all) {
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const bool own_slot = all[j].name == "VerticalsetSlot" ? all[i].name == "Verticalbutton"
                              : all[j].name == "HorizontalsetSlot" ? all[i].name == "Horizontaltrack"
                                                                  : false;
        if (!own_slot) {
          EXPECT_FALSE(Overlap(all[i].rect, all[j].rect))
              << all[i].name << " " << Show(all[i].rect) << " overlaps " << all[j].name << " " << Show(all[j].rect);
        }
      }
  }
  // Captions and the direction letter sit on their own buttons by design, so texts with those
  // names are skipped; other texts must keep clear of the listed controls.
  void ExpectClear(const std::vector<Seen>& texts, const std::vector<Seen>& controls) {
    for (const Seen& t : texts)
      for (const Seen& c : controls)
        if (t.name != "Caption" && t.name != "Traindirection") {
          EXPECT_FALSE(Overlap(t.rect, c.rect)) << "text " << t.name << " " << Show(t.rect) << " runs under "
                                                << c.name << " " << Show(c.rect);
        }
  }
};

TEST_F(ShippedHudShapes, EveryControlIsOnScreenApartAndPressableOnEveryScreenShape) {
  for (const char* scene : {"Levelscene", "LEVEL1", "TestLevel"})
    for (const ScreenShape& s : kShapes) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      // Upright screens are held to less: driving and map controls must be on screen and readable,
      // but may touch one another. The pause page has to stay free of overlaps there too.
      const bool portrait = s.h > s.w;
      // Set before the scene starts, because the HUD is fitted to the screen while it is being
      // built.
      Screen::SetSize(s.w, s.h);
      {
        Runtime local;
        StartScene(local, scene);
        // 150 frames of 0.02 s are 3 s of play.
        for (int i = 0; i < 150; ++i) local.Tick(kFrame);  // the coupling prompt is up
        std::vector<Seen> controls = Controls({std::begin(kDriving), std::end(kDriving)}, s);
        ExpectOnScreen(controls, s);
        ExpectReadableCaptions({std::begin(kDriving), std::end(kDriving)}, MinCaption(s));
        std::vector<Seen> texts = Texts();
        ExpectOnScreen(texts, s);
        if (!portrait) {
          ExpectApart(controls);
          ExpectClear(texts, controls);
        }
        // The map page's own buttons, in place of the top row's.
        UIcontrols::Obj->Showmap();
        // One frame lets the newly shown page settle before its controls are measured.
        local.Tick(kFrame);
        std::vector<Seen> map = Controls({std::begin(kMapPage), std::end(kMapPage)}, s);
        ExpectOnScreen(map, s);
        ExpectReadableCaptions({std::begin(kMapPage), std::end(kMapPage)}, MinCaption(s));
        if (!portrait) ExpectApart(map);
        // The map is closed before the pause page opens, so the two pages are not measured on top
        // of each other.
        UIcontrols::Obj->Hidemap();
        // The pause page's buttons.
        UIcontrols::Obj->Showpausepopup();
        local.Tick(kFrame);
        std::vector<Seen> pause = Controls({"Resume", "PauseHome", "Retry"}, s);
        ExpectOnScreen(pause, s);
        ExpectReadableCaptions({"Resume", "PauseHome", "Retry"}, MinCaption(s));
        // No exception for upright screens here, unlike the driving controls and the map page.
        ExpectApart(pause);
        UIcontrols::Obj->Hidepausepopup();
      }
    }
}

TEST_F(ShippedHudShapes, NoTextOnTheHudRunsUnderAButtonOrSlider) {
  // An 18-letter station name, used twice in the first message below and once in the second, to
  // stretch them.
  const std::string far = "THIRUVANANTHAPURAM";
  for (const char* scene : {"Levelscene", "LEVEL1", "TestLevel"})
    for (const ScreenShape& s : {ScreenShape{1280, 720}, ScreenShape{1024, 768}}) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      Screen::SetSize(s.w, s.h);
      Runtime local;
      StartScene(local, scene);
      UIcontrols* ui = UIcontrols::Obj.get();
      // Measured once, before any message is forced on; the same rectangles then serve for each
      // message in turn.
      std::vector<Seen> controls = Controls({std::begin(kDriving), std::end(kDriving)}, s);
      // Every message at its longest, one at a time, as the station step and the prompts show them.
      std::vector<GameObject*> messages = {ui->_GotoNextStationobj->gameObject(), ui->_TargetReachedobj->gameObject(),
                                           ui->_MissionSkipped->gameObject(), ui->_Fillamount->gameObject(),
                                           ui->Attachenginetextobj.get(), ui->_passengerstext.get(),
                                           ui->Decideyourwaytext.get(), ui->TimerText->gameObject()};
      ui->_GotoNextStationobj->SetText("STATION " + far + " REACHED  \n RESUME JOURNEY TO " + far);
      ui->_TargetReachedobj->SetText(far + " REACHED!");
      ui->_Fillamount->SetText("100");
      ui->TimerText->SetText("88:88");
      // The tutorial roots may be missing, depending on the scene. Where they exist, their direct
      // children join the list as messages of their own.
      if (ui->Tutorialobj)
        for (Transform* t : ui->Tutorialobj->transform()->children()) messages.push_back(t->gameObject());
      if (ui->Tutorialobj2)
        for (Transform* t : ui->Tutorialobj2->transform()->children()) messages.push_back(t->gameObject());
      for (GameObject* m : messages) {
        SCOPED_TRACE(m->name());
        const bool was = m->activeSelf();
        m->SetActive(true);
        // An active object under an inactive parent is still not drawn, so the whole chain of
        // parents is switched on before measuring.
        for (Transform* p = m->transform()->parent(); p; p = p->parent()) p->gameObject()->SetActive(true);
        local.Tick(kFrame);
        // The letters and the whole drawn message are checked separately, because a panel can
        // reach a button even when the words inside it do not.
        std::vector<Seen> text = {{m->name(), Letters(hud(), m->GetComponent<TextMesh>())}};
        std::vector<Seen> drawn = {{m->name() + " panel", Drawn(hud(), m)}};
        ExpectOnScreen(drawn, s);
        ExpectClear(text, controls);
        ExpectClear(drawn, controls);
        // Puts the message back so the next one is measured alone. The tutorial roots were
        // switched on as parents above, so they are set again as well: the first is on for level 1
        // only, the second is off.
        m->SetActive(was);
        if (ui->Tutorialobj) ui->Tutorialobj->SetActive(UIcontrols::LevelNumber == 1);
        if (ui->Tutorialobj2) ui->Tutorialobj2->SetActive(false);
      }
    }
}

TEST_F(ShippedHudShapes, TheTestLevelsMapShowsGroundWhereverItIsZoomedAndPanned) {
  for (const ScreenShape& s : {ScreenShape{1280, 720}, ScreenShape{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::SetSize(s.w, s.h);
    Runtime local;
    StartScene(local, "TestLevel");
    InputSystem& in = local.Service<InputSystem>();
    // Each touch phase gets a frame of its own, so a press and its release are not handed over in
    // the same frame.
    auto touch = [&](TouchPhase phase, Vector2 at) {
      in.PushTouch(phase, 1, at);
      local.Tick(kFrame);
    };
    auto tap = [&](const char* name) {
      auto t = probe.Find(name);
      // The assertion leaves only this lambda; the test itself carries on, and the check that the
      // map camera is enabled catches a failed Showmap.
      ASSERT_TRUE(t) << name << " cannot be pressed";
      touch(TouchPhase::Began, {t->centre.x, t->centre.y});
      touch(TouchPhase::Ended, {t->centre.x, t->centre.y});
    };
    tap("Showmap");
    Camera* map = UIcontrols::Obj->Mapcamera.get();
    ASSERT_TRUE(map && map->enabled());
    for (int i = 0; i < 6; ++i) tap("Zoomin");  // out to the farthest the map goes
    GameObject* ground = GameObject::Find("Ground");
    ASSERT_TRUE(ground);
    // The mesh bounds are in the ground's own space. Carrying just the two opposite corners into
    // world space gives a correct box as long as the ground is not turned.
    const Bounds b = ground->GetComponent<MeshFilter>()->mesh()->bounds();
    const Vector3 lo = ground->transform()->TransformPoint(b.min);
    const Vector3 hi = ground->transform()->TransformPoint(b.max);
    // Dragged with one finger to each corner of the pan's reach, the map sees ground to its edges.
    const Vector2 mid{s.w / 2.0f, s.h / 2.0f};
    for (Vector2 way : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
      // Ten drags of 400 by 320 pixels ask for 4000 by 3200 in all, meant to run into the pan's
      // limit. On 1280x720 a drag from the centre (640, 360) ends at (1040, 680), still on the
      // screen.
      for (int k = 0; k < 10; ++k) {
        touch(TouchPhase::Began, mid);
        for (int step = 1; step <= 4; ++step)
          touch(TouchPhase::Moved, mid + Vector2{way.x * 100.0f * step, way.y * 80.0f * step});
        touch(TouchPhase::Ended, mid + Vector2{way.x * 400.0f, way.y * 320.0f});
      }
      for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        // The camera's height is used as the distance, so with the map seen straight from above
        // the point lies at y 0.
        const Vector3 p = map->ViewportToWorldPoint({corner.x, corner.y, map->transform()->position().y});
        const float e = 1;  // rounding at the edge the ground is made to
        EXPECT_TRUE(p.x >= lo.x - e && p.x <= hi.x + e && p.z >= lo.z - e && p.z <= hi.z + e)
            << "the map's corner (" << corner.x << "," << corner.y << ") panned " << way.x << "," << way.y
            << " shows (" << p.x << ", " << p.z << "), off the ground";
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(ShippedHud, BrakeZoomAndDecideYourWayShowOnlyWhereTheyDoSomething) {
  Start("Levelscene");
  UIcontrols* ui = UIcontrols::Obj.get();
  // Asks whether a press would land, not whether the object is active, since that is what the
  // player notices.
  auto pressable = [&](const char* name) { return probe.Find(name).has_value(); };
  struct State {
    const char* name;
    bool brake, zoom;
  };
  auto expect = [&](const State& st) {
    SCOPED_TRACE(st.name);
    EXPECT_EQ(pressable("Diskbrake"), st.brake);
    EXPECT_EQ(pressable("Zoomin"), st.zoom);
    EXPECT_EQ(pressable("Zoomout"), st.zoom);
  };
  expect({"driving", true, false});
  PlayNow("click Showmap");
  expect({"map open", false, true});
  PlayNow("click Closemap");
  expect({"map closed", true, false});
  PlayNow("click Pause");
  expect({"paused", false, false});
  PlayNow("click Resume");
  expect({"resumed", true, false});
  // Backing onto the coaches: while the passengers board, the brake is gone with the other controls.
  PlayNow("drag Verticalbutton 0 40 0.3");
  bool boarding = false;
  // At most 3000 frames, 60 s, for the train to back onto the coaches. The flag is read after
  // every frame, so the boarding check runs on the first frame that has it set.
  for (int i = 0; i < 3000 && !boarding; ++i) {
    Frames(1);
    boarding = ui->IsPassengersGettingIntoTrain;
  }
  ASSERT_TRUE(boarding) << "the train never coupled";
  expect({"boarding", false, false});
  // Waits up to 20 s. If boarding were still going on after that, the brake would be missing and
  // the next check would fail.
  for (int i = 0; i < 1000 && ui->IsPassengersGettingIntoTrain; ++i) Frames(1);
  expect({"boarded", true, false});
  // Opens the page directly, without a real crash and the wait that follows one; the title is
  // filled in by hand for the same reason.
  ui->_Resumepagetitletext->SetText("CRASHED!");
  ui->Showsresumepagenow();
  Frames(1);
  expect({"resume page", false, false});
  // Called directly, so no video has to load or play.
  game::Resumepage::Obj->Resumenow();
  Frames(1);
  expect({"driving again", true, false});

  // "DECIDE YOUR WAY" comes with the help trigger, goes with the track slider, and goes after a while.
  ui->Decideyourwaytext->SetActive(true);
  Frames(1);
  EXPECT_TRUE(ui->Decideyourwaytext->activeInHierarchy());
  ui->Showpausepopup();
  // Checked with no frame in between: opening the pause page has to hide the text at once, because
  // scaled time does not advance while paused.
  EXPECT_FALSE(ui->Decideyourwaytext->activeInHierarchy());
  ui->Hidepausepopup();
  // 300 frames of running time, after which the text must be gone even if closing the pause page
  // brought it back.
  Frames(static_cast<int>(6 / kFrame));
  EXPECT_FALSE(ui->Decideyourwaytext->activeInHierarchy());

}

TEST_F(ShippedHud, EndPagesShowTheirTitleResultsStarsAndWaysOut) {
  Start("Levelscene");
  UIcontrols* ui = UIcontrols::Obj.get();
  Camera* cam = ui->Cam.get();
  // 100 s taken with 40 s left: two stars of three.
  Frames(10);
  // The results are overwritten just before the page opens, so stars and time follow from known
  // numbers and not from how the run went.
  ui->TotaltimeSpendonLevel = 100;
  ui->Targetseconds = 40;
  ui->ShowLevelcomplete();
  Frames(2);
  ASSERT_EQ(ui->Starscollected, 2);
  GameObject* lc = ui->Levelcomplete.get();
  // Holds the page's non-empty texts as they read now. Counting exact matches shows both that a
  // label is there and that it is not drawn twice.
  std::vector<std::string> shown;
  for (TextMesh* t : lc->GetComponentsInChildren<TextMesh>())
    if (!t->text().empty()) shown.push_back(t->text());
  auto count = [&](const std::string& s) { return std::count(shown.begin(), shown.end(), s); };
  EXPECT_EQ(count("LEVEL COMPLETE"), 1);
  for (const char* label : {"STOPS", "TIME", "PASSENGERS", "REWARD", "NEXT"}) EXPECT_EQ(count(label), 1) << label;
  for (const auto& v : {ui->NoofStopstext, ui->Totaltimetext, ui->Noofpassengerstext, ui->Rewardtext}) {
    // The values are matched by their wording, so two results that happened to read alike would
    // count as 2 and fail.
    ASSERT_TRUE(v);
    EXPECT_EQ(count(v->text()), 1) << v->text() << " is shown once";
  }
  // 100 s are 1 minute and 40 seconds; the 40 s left on the clock play no part in this text.
  EXPECT_EQ(ui->Totaltimetext->text(), "1 : 40");
  // Nothing else on screen repeats the results.
  for (platform::Text* t : lc->GetComponentsInChildren<platform::Text>()) EXPECT_FALSE(t->isActiveAndEnabled()) << t->text();
  // The title is large: its capitals a twentieth of the screen's height at least.
  for (TextMesh* t : lc->GetComponentsInChildren<TextMesh>())
    if (t->text() == "LEVEL COMPLETE") {
      // At 720 pixels high this asks for letters of at least 36 pixels.
      EXPECT_GE(Letters(cam, t).height, 0.05f * Screen::height());
    }
  int filled = 0, empty = 0;
  for (SpriteRenderer* star : lc->transform()->Find("Stars")->gameObject()->GetComponentsInChildren<SpriteRenderer>()) {
    ASSERT_TRUE(star->sprite());
    // A matching name adds 1. A sprite with neither name would be counted in neither total, so 2
    // and 1 together account for three stars.
    filled += star->sprite()->name == "star";
    empty += star->sprite()->name == "starempty";
  }
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(empty, 1);
  auto next = probe.Find("Next");
  // Being found by the probe shows the button can be pressed; the icon checks after it make sure
  // its picture is really there.
  ASSERT_TRUE(next);
  GameObject* next_obj = GameObject::Find("Next");
  ASSERT_TRUE(next_obj->transform()->Find("Icon"));
  EXPECT_TRUE(next_obj->transform()->Find("Icon")->gameObject()->GetComponent<SpriteRenderer>()->sprite());
}

TEST_F(ShippedHud, TheResumePageIsReadableAndLeadsOutWithoutAVideo) {
  struct Way {
    const char* button;
    bool to_fail_page;
  };
  for (const Way& way : {Way{"Giveup", true}, Way{"Resumehome", false}}) {
    SCOPED_TRACE(way.button);
    // Each way out leaves the page, and one of them the scene, so the second button needs a fresh
    // start.
    Runtime local;
    StartScene(local, "Levelscene");
    UIcontrols* ui = UIcontrols::Obj.get();
    ui->_Resumepagetitletext->SetText("CRASHED!");
    ui->Showsresumepagenow();
    local.Tick(kFrame);
    platform::Text* title = ui->_Resumepagetitletext.get();
    EXPECT_TRUE(title->isActiveAndEnabled());
    EXPECT_GE(title->fontSize, 48);
    // The three channels add up to 3 at most, so more than 2 means an average above two thirds.
    EXPECT_GT(title->color().r + title->color().g + title->color().b, 2.0f) << "light on the dark page";
    for (const char* b : {"Watchvideo", "Giveup", "Resumehome"}) EXPECT_TRUE(probe.Find(b)) << b;
    // No video is filled when the level is started alone: the page stays until a way out is taken.
    auto t = probe.Find(way.button);
    ASSERT_TRUE(t);
    InputSystem& in = local.Service<InputSystem>();
    // The returned service is not used; the call comes before the press so that the press can be
    // logged.
    local.Service<UiPressLog>();
    LogRecorder log;
    // Down and up fall in separate frames, and the frames after the release give the page or scene
    // change time to happen.
    in.PushPointerDown(t->centre);
    local.Tick(kFrame);
    in.PushPointerUp(t->centre);
    for (int i = 0; i < 3; ++i) local.Tick(kFrame);
    EXPECT_TRUE(log.Has(std::string("ui press: ") + way.button));
    if (way.to_fail_page) {
      EXPECT_FALSE(ui->Resumepage->activeSelf());
      EXPECT_TRUE(ui->Levelfail->activeInHierarchy());
    } else {
      EXPECT_EQ(SceneManager::GetActiveScene().name, "Menupage");
    }
  }
}

TEST_F(ShippedHud, TheMapShowsWhereTheTrainIs) {
  Start("Levelscene");
  PlayNow("click Showmap");
  Frames(2);
  UIcontrols* ui = UIcontrols::Obj.get();
  GameObject* marker = GameObject::Find("Trainmarker");
  ASSERT_TRUE(marker && ui->Mapcamera);
  // Compared on x and z only, since height does not matter on a map seen from above.
  const Vector3 loco = game::Engine::Obj->_Enginebodies[0]->transform()->position();
  EXPECT_NEAR(marker->transform()->position().x, loco.x, 0.01f);
  EXPECT_NEAR(marker->transform()->position().z, loco.z, 0.01f);
  // A culling mask has one bit per layer, so layer 8 would be bit 256. The map camera must have
  // the marker's bit set and the main camera must not.
  EXPECT_TRUE(ui->Mapcamera->cullingMask() & (1 << marker->layer()));
  EXPECT_FALSE(ui->Maincameracomponent->cullingMask() & (1 << marker->layer())) << "only on the map";
  // Viewport coordinates run from 0 to 1 across the camera's picture, so values strictly between
  // them put the marker inside the view.
  const Vector3 v = ui->Mapcamera->WorldToViewportPoint(marker->transform()->position());
  EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << "the map's first view shows the train";
}

}  // namespace
