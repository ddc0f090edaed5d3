// The canvases' draw list is kept between frames while nothing drawn changes. Each case changes one thing
// a graphic is drawn from after the UI has come to rest; the next frame must draw what a list made from
// scratch draws, and differ from the list at rest (so a change the list misses shows).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "fixtures/KeptDrawList.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Font.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

using fixtures::SameList;

// Two canvases; in the first a panel holding an image with a sprite, a raw image, a text and a button
// (an image), and a masked view with an image in it.
class DrawListTest : public ::testing::Test {
 public:
  void SetUp() override {
    Screen::SetSize(800, 600);
    canvas = MakeCanvas("Canvas", 0);
    top = MakeCanvas("Top", 1);
    top_image = Make<Image>("topimage", top->transform(), {20, 20}, {60, 60});
    panel = Make<Image>("panel", canvas->transform(), {0, 0}, {500, 400});
    auto tex = std::make_shared<Texture>(8, 8);
    sprite = Make<Image>("sprite", panel->transform(), {-150, 100}, {80, 40});
    sprite->SetSprite(Sprite::Create(tex, Rect{0, 0, 4, 8}));
    raw = Make<RawImage>("raw", panel->transform(), {0, 100}, {80, 80});
    raw->SetTexture(tex);
    label = Make<Text>("label", panel->transform(), {0, -50}, {300, 60});
    label->SetText("Level 12");
    button_image = Make<Image>("button", panel->transform(), {150, 100}, {90, 40});
    button = button_image->gameObject()->AddComponent<Button>();
    view = Make<Image>("view", panel->transform(), {0, -150}, {100, 60});
    view->gameObject()->AddComponent<RectMask2D>();
    inside = Make<Image>("inside", view->transform(), {0, 0}, {40, 40});
    inside->SetColor({1, 0, 0, 1});
    rt.RunFrames(3);
    rest = Collect();
  }
  void TearDown() override { Screen::SetSize(1280, 720); }

  static Canvas* MakeCanvas(const char* name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    go->AddComponent<GraphicRaycaster>();
    return c;
  }
  template <class T>
  static T* Make(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* g = go->AddComponent<T>();
    RectTransform* r = go->GetComponent<RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return g;
  }
  std::vector<OverlayQuad> Collect() { return rt.Service<RenderWorld>().CollectOverlays(); }

  Runtime rt;
  Canvas *canvas = nullptr, *top = nullptr;
  Image *top_image = nullptr, *panel = nullptr, *sprite = nullptr, *button_image = nullptr, *view = nullptr,
        *inside = nullptr;
  RawImage* raw = nullptr;
  Text* label = nullptr;
  Button* button = nullptr;
  // Made by a case's preparation: a text and a button whose settings are copied over the label's and the
  // button's.
  Text* other_text = nullptr;
  Button* other_button = nullptr;
  std::vector<OverlayQuad> rest;
};

struct Case {
  const char* name;
  std::function<void(DrawListTest&)> change;
  bool needs_font = false;
  std::function<void(DrawListTest&)> prepare = nullptr;  // before the UI comes to rest
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DrawListChange : public DrawListTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DrawListChange, IsDrawnAsAListMadeFromScratch) {
  if (GetParam().needs_font && !Font::Default()) GTEST_SKIP() << "no font here";
  if (GetParam().prepare) {
    GetParam().prepare(*this);
    rt.RunFrames(1);
    rest = Collect();
  }
  EXPECT_TRUE(SameList(Collect(), rest)) << "a frame at rest draws what the last one drew";
  GetParam().change(*this);
  rt.RunFrames(1);
  const std::vector<OverlayQuad> kept = Collect();
  EXPECT_FALSE(SameList(kept, rest)) << "the change shows";
  RectTransform::LayoutChanged();  // drops every kept quad
  EXPECT_TRUE(SameList(kept, Collect()));
}

const Case kCases[] = {
    {"Colour", [](DrawListTest& t) { t.panel->SetColor({0.5f, 0.5f, 0.5f, 1}); }},
    {"Alpha", [](DrawListTest& t) { t.sprite->SetAlpha(0.5f); }},
    {"AlphaToNothing", [](DrawListTest& t) { t.raw->SetAlpha(0); }},
    {"CanvasAlpha", [](DrawListTest& t) { t.panel->SetCanvasAlpha(0.25f); }},
    {"FadeUnderWay", [](DrawListTest& t) { t.inside->CrossFadeAlpha(0, 1, false); }},
    {"Sprite", [](DrawListTest& t) { t.sprite->SetSprite(Sprite::Create(std::make_shared<Texture>(4, 4))); }},
    {"PreserveAspect", [](DrawListTest& t) { t.sprite->preserveAspect = true; }},
    {"RawTexture", [](DrawListTest& t) { t.raw->SetTexture(std::make_shared<Texture>(2, 2)); }},
    {"RawUvRect", [](DrawListTest& t) { t.raw->uvRect = Rect{0, 0, 0.5f, 0.5f}; }},
    {"Text", [](DrawListTest& t) { t.label->SetText("Level 13"); }, true},
    {"FontSize", [](DrawListTest& t) { t.label->fontSize = 30; }, true},
    {"Alignment", [](DrawListTest& t) { t.label->alignment = TextAnchor::LowerRight; }, true},
    {"LineSpacing", [](DrawListTest& t) { t.label->lineSpacing = 2; }, true,
     [](DrawListTest& t) { t.label->SetText("two\nlines"); }},
    {"Wrap", [](DrawListTest& t) { t.label->wrap = false; }, true,
     [](DrawListTest& t) { t.label->SetText("a line far too long for its narrow box of three hundred units, so that it wraps"); }},
    {"GraphicDisabled", [](DrawListTest& t) { t.sprite->SetEnabled(false); }},
    {"ObjectHidden", [](DrawListTest& t) { t.button_image->gameObject()->SetActive(false); }},
    {"ParentMoved", [](DrawListTest& t) { t.panel->transform()->SetLocalPosition({30, 10, 0}); }},
    {"ChildScaled", [](DrawListTest& t) { t.sprite->transform()->SetLocalScale({2, 1, 1}); }},
    {"Resized", [](DrawListTest& t) { t.sprite->rectTransform()->SetSizeDelta({90, 50}); }},
    {"ScrolledOutOfItsMask", [](DrawListTest& t) { t.inside->transform()->SetLocalPosition({300, 0, 0}); }},
    {"MaskMoved", [](DrawListTest& t) { t.view->transform()->SetLocalPosition({10, -140, 0}); }},
    {"MaskOff", [](DrawListTest& t) { t.view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false); }, false,
     [](DrawListTest& t) { t.inside->transform()->SetLocalPosition({60, 0, 0}); }},
    {"CanvasDisabled", [](DrawListTest& t) { t.top->SetEnabled(false); }},
    {"CanvasesReordered", [](DrawListTest& t) { t.top->SetSortingOrder(-1); }},
    {"Screen", [](DrawListTest&) { Screen::SetSize(1024, 768); }},
    {"ButtonNotInteractable", [](DrawListTest& t) { t.button->SetInteractable(false); }},
    {"ButtonColour", [](DrawListTest& t) { t.button->colors.normalColor = Color{0, 1, 0, 1}; }},
    // Settings copied from another graphic or button count as much as settings written.
    {"FontSizeCopied", [](DrawListTest& t) { t.label->fontSize = t.other_text->fontSize; }, true,
     [](DrawListTest& t) {
       t.other_text = DrawListTest::Make<Text>("other", t.top->transform(), {0, 0}, {10, 10});
       t.other_text->fontSize = 30;
     }},
    {"ButtonColoursCopied", [](DrawListTest& t) { t.button->colors = t.other_button->colors; }, false,
     [](DrawListTest& t) {
       t.other_button = DrawListTest::Make<Button>("otherbutton", t.top->transform(), {0, 0}, {10, 10});
       t.other_button->colors.normalColor = Color{0, 1, 0, 1};
     }},
    {"ImageAdded", [](DrawListTest& t) { DrawListTest::Make<Image>("late", t.panel->transform(), {0, 0}, {10, 10}); }},
};

INSTANTIATE_TEST_SUITE_P(Each, DrawListChange, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A button pressed and let go is tinted while held and back to its colour after, with the list at rest
// in between.
TEST_F(DrawListTest, APressedButtonIsTintedWhileHeld) {
  Vector3 c[4];
  button_image->rectTransform()->GetWorldCorners(c);
  auto button_colour = [&] {
    rt.RunFrames(1);
    for (const OverlayQuad& q : Collect())
      if (q.corners[0] == Vector2(c[0].x, c[0].y)) return q.color;
    return Color{};
  };
  const Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  rt.Service<UiSystem>().SetPointer(centre, true);
  EXPECT_EQ(button_colour(), button->colors.pressedColor.get());
  EXPECT_EQ(button_colour(), button->colors.pressedColor.get());
  rt.Service<UiSystem>().SetPointer(centre, false);
  EXPECT_EQ(button_colour(), Color::White());
  EXPECT_TRUE(SameList(Collect(), rest));
}

}  // namespace
