// Every shipped page and popup, opened through its controls as a player opens it, on the screen shapes
// players use: each control lies wholly on screen (or wholly inside the view that scrolls it), takes a
// press there, and stands clear of the page's other controls.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "MenuRig.h"
#include "content/LevelLaunch.h"
#include "content/popups/Popups.h"
#include "fixtures/ScreenRects.h"
#include "levelplay/hud/UIcontrols.h"
#include "menus/popups/CoinsAddedPopUp.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using fixtures::Inside;
using fixtures::Overlap;
using fixtures::Show;

namespace {

struct Shape {
  int w, h;
};
// The design shape, a 4:3 tablet and window, and a full-HD monitor.
constexpr Shape kShapes[] = {{1280, 720}, {1024, 768}, {800, 600}, {1920, 1080}};

class PageFit;

struct Page {
  const char* name;
  const char* scene;
  // The object whose controls make up the page.
  const char* root;
  // Opens the page once the scene has started.
  std::function<void(PageFit&)> open;
};

class PageFit : public fixtures::MenuRig, public ::testing::WithParamInterface<std::tuple<Shape, Page>> {
 public:
  void ClickOrFail(const char* name) {
    ASSERT_TRUE(Click(name)) << name << " cannot be pressed";
    Seconds(0.5f);
  }
  game::UIcontrols* hud() { return game::UIcontrols::Obj.get(); }
  using MenuRig::Frames;
  using MenuRig::Key;
  using MenuRig::Seconds;
  using MenuRig::scene;

 protected:
  void StartScene(const std::string& scene) {
    if (scene == content::menu::MenuLayout::kScene) return OpenMenu();
    std::string error;
    ASSERT_TRUE(content::HandOverForScene(rt, scene, error)) << error;
    ASSERT_TRUE(rt.LoadSceneNow(scene));
    Frames(1);
  }

  struct Control {
    std::string name;
    Rect rect;
    bool enabled;
  };
  // The controls under `root` shown now: canvas buttons, toggles and scroll bars by their rect (those a
  // scrolling view hides left out), the HUD's buttons by their collider and drawing.
  void Collect(GameObject* root, std::vector<Control>& out) {
    if (!root->activeInHierarchy()) return;
    if (auto* s = root->GetComponent<Selectable>()) {
      Rect r = fixtures::CanvasRect(root->GetComponent<RectTransform>());
      bool hidden = r.width < 1 || r.height < 1;  // a folded list
      for (Transform* p = root->transform()->parent(); p && !hidden; p = p->parent())
        if (p->gameObject()->GetComponent<RectMask2D>()) {
          const Rect view = fixtures::CanvasRect(p->gameObject()->GetComponent<RectTransform>());
          hidden = !Overlap(r, view);
          if (!hidden) {
            EXPECT_TRUE(Inside({r.x - view.x, r.y - view.y, r.width, r.height}, view.width, view.height))
                << root->name() << " " << Show(r) << " is cut by its view " << Show(view);
          }
        }
      if (!hidden) out.push_back({root->name(), r, s->IsInteractable()});
    } else if (auto* box = root->GetComponent<BoxCollider>(); box && box->enabled() && hud()) {
      const Camera* cam = hud()->Cam.get();
      out.push_back({root->name(), fixtures::Union(fixtures::ColliderOnScreen(cam, root), fixtures::Drawn(cam, root)),
                     true});
    }
    for (Transform* c : root->transform()->children()) Collect(c->gameObject(), out);
  }
};

TEST_P(PageFit, EveryControlIsWhollyOnScreenPressableAndApart) {
  const auto& [shape, page] = GetParam();
  Screen::SetSize(shape.w, shape.h);
  StartScene(page.scene);
  page.open(*this);
  Frames(2);

  GameObject* root = Named(page.root);
  ASSERT_TRUE(root && root->activeInHierarchy()) << page.root << " is not shown";
  std::vector<Control> controls;
  Collect(root, controls);
  ASSERT_FALSE(controls.empty());
  for (const Control& c : controls) {
    EXPECT_TRUE(Inside(c.rect, shape.w, shape.h)) << c.name << " " << Show(c.rect) << " runs off screen";
    if (c.enabled) {
      EXPECT_TRUE(OnScreen(c.name)) << c.name << " " << Show(c.rect) << " cannot be pressed";
    }
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
          << controls[i].name << " " << Show(controls[i].rect) << " overlaps " << controls[j].name << " "
          << Show(controls[j].rect);
}

// Cases print by name.
void PrintTo(const Page& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Shape& s, std::ostream* os) { *os << s.w << "x" << s.h; }

using N = content::PopupNames;

const Page kPages[] = {
    {"Menu", "Menupage", "Mainmenu", [](PageFit&) {}},
    {"LevelPage", "Menupage", "Levelselection", [](PageFit& t) { t.ClickOrFail("Levelsbtn"); }},
    {"LevelPageStateList", "Menupage", "Levelselection",
     [](PageFit& t) {
       t.ClickOrFail("Levelsbtn");
       t.ClickOrFail("Dropdownbuttondown");
     }},
    {"TrainPage", "Menupage", "Upgradepage", [](PageFit& t) { t.ClickOrFail("Playbtn"); }},
    {"TrainPageLockedTrain", "Menupage", "Upgradepage",
     [](PageFit& t) {
       t.ClickOrFail("Playbtn");
       t.ClickOrFail("Next");
     }},
    {"Settings", "Menupage", "Settingspage", [](PageFit& t) { t.ClickOrFail("Settingsbtn"); }},
    {"Share", "Menupage", N::kShare,
     [](PageFit& t) {
       t.ClickOrFail("Sharebtn");
       t.Seconds(3);  // its close button pops in late
     }},
    {"Rate", "Menupage", N::kRate, [](PageFit& t) { t.ClickOrFail("Ratebtn"); }},
    {"Exit", "Menupage", "ExitPopUp", [](PageFit& t) {
       t.Key(KeyCode::Escape);
       t.Seconds(0.5f);
     }},
    {"WelcomeGift", "Splash", N::kWelcomeGift, [](PageFit& t) { t.Seconds(3.5f); }},
    // As a rewarded video's end opens it, over whatever scene is shown; its close button pops in late.
    {"Reward", "Splash", N::kCoinsAdded,
     [](PageFit& t) {
       t.Seconds(3.5f);
       t.ClickOrFail(N::kClaim);  // on to the menu
       t.Seconds(12);
       ASSERT_EQ(t.scene(), "Menupage");
       ASSERT_TRUE(game::CoinsAddedPopUp::instance);
       game::CoinsAddedPopUp::instance->Open(200, common::RewardDescType::WatchVideo);
       t.Seconds(3);
     }},
    {"Pause", "Levelscene", "Pauseset", [](PageFit& t) { t.ClickOrFail("Pause"); }},
    {"LevelMap", "Levelscene", "Mapcontrols", [](PageFit& t) { t.ClickOrFail("Showmap"); }},
    {"LevelComplete", "Levelscene", "Levelcomplete", [](PageFit& t) { t.hud()->ShowLevelcomplete(); }},
    {"Resume", "Levelscene", "Resumepage", [](PageFit& t) { t.hud()->Showsresumepagenow(); }},
    {"LevelFailed", "Levelscene", "Levelfail",
     [](PageFit& t) {
       t.hud()->Showsresumepagenow();
       t.Frames(1);
       t.ClickOrFail("Giveup");
     }},
    {"TutorialPause", "LEVEL1", "Pauseset", [](PageFit& t) { t.hud()->Showpausepopup(); }},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Shape, Page>>& info) {
  const Shape& s = std::get<0>(info.param);
  return std::string(std::get<1>(info.param).name) + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PageFit, ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kPages)),
                         CaseName);

}  // namespace
