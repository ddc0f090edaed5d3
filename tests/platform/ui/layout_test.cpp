// Layout is kept between frames and done again only after a change that shapes rects. Each case changes
// one such thing after a first layout; the elements must then stand exactly where a full layout from
// scratch puts them, and where elements built afresh in the final arrangement stand.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Font.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

struct Placement {
  Vector2 anchor_min, anchor_max, pivot, position, size;
};

// A 100x50 box pinned 10 units inside its parent's top-right corner, a fill inset 10 units in it, and a
// bar along the parent's top edge, 40 units shorter than the parent is wide.
const Placement kCorner{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}};
const Placement kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}};
const Placement kBar{{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-40, 30}};

struct Elements {
  RectTransform *corner, *fill, *bar;
};

class LayoutTest : public ::testing::Test {
 public:
  void SetUp() override {
    Screen::SetSize(1600, 1200);
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    canvas = go->transform();
    panel = Make("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 20}, {400, 300}});
    other = Make("other", canvas, {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {200, 250}});
    subject = Build(panel, "subject");
    rt.RunFrames(1);
  }
  void TearDown() override { Screen::SetSize(1280, 720); }

  static RectTransform* Make(const std::string& name, Transform* parent, const Placement& p) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->AddComponent<Image>();
    RectTransform* r = go->GetComponent<RectTransform>();
    r->SetAnchors(p.anchor_min, p.anchor_max);
    r->SetPivot(p.pivot);
    r->SetSizeDelta(p.size);
    r->SetAnchoredPosition(p.position);
    return r;
  }
  static Elements Build(RectTransform* parent, const std::string& name) {
    Elements e;
    e.corner = Make(name + "corner", parent->transform(), kCorner);
    e.fill = Make(name + "fill", e.corner->transform(), kFill);
    e.bar = Make(name + "bar", parent->transform(), kBar);
    return e;
  }
  static Rect OnScreen(RectTransform* r) {
    Vector3 c[4];
    r->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  static void ExpectSame(const Rect& a, const Rect& b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.width, b.width, tolerance) << what;
    EXPECT_NEAR(a.height, b.height, tolerance) << what;
  }
  UiSystem& ui() { return rt.Service<UiSystem>(); }

  Runtime rt;
  CanvasScaler* scaler = nullptr;
  Transform* canvas = nullptr;
  RectTransform *panel = nullptr, *other = nullptr;
  Elements subject{};
};

struct Case {
  const char* name;
  // Changes the arrangement after the first layout; returns the parent the subject ends up in.
  std::function<RectTransform*(LayoutTest&, Runtime&)> change;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LayoutChange : public LayoutTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LayoutChange, IsLaidOutAgainAsAFullLayoutAndAFreshBuildPlaceIt) {
  RectTransform* parent = GetParam().change(*this, rt);
  rt.RunFrames(1);
  const Rect corner = OnScreen(subject.corner), fill = OnScreen(subject.fill), bar = OnScreen(subject.bar);

  // Everything laid out from scratch: every kept rect dropped, every anchor applied again.
  RectTransform::LayoutChanged();
  ui().Layout();
  ExpectSame(OnScreen(subject.corner), corner, 0, "corner after a full layout");
  ExpectSame(OnScreen(subject.fill), fill, 0, "fill after a full layout");
  ExpectSame(OnScreen(subject.bar), bar, 0, "bar after a full layout");

  // The same elements built now in the final arrangement.
  Elements twin = Build(parent, "twin");
  rt.RunFrames(1);
  ExpectSame(corner, OnScreen(twin.corner), 1e-3f, "corner against a fresh one");
  ExpectSame(fill, OnScreen(twin.fill), 1e-3f, "fill against a fresh one");
  ExpectSame(bar, OnScreen(twin.bar), 1e-3f, "bar against a fresh one");
  EXPECT_NEAR(subject.corner->anchoredPosition().x, kCorner.position.x, 1e-3f);
  EXPECT_NEAR(subject.corner->anchoredPosition().y, kCorner.position.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChange,
    ::testing::Values(
        Case{"ParentResized",
             [](LayoutTest& t, Runtime&) {
               t.panel->SetSizeDelta({600, 200});
               return t.panel;
             }},
        Case{"ParentAnchorsStretched",
             [](LayoutTest& t, Runtime&) {
               t.panel->SetAnchors({0.1f, 0.2f}, {0.6f, 0.9f});
               return t.panel;
             }},
        Case{"ParentPivotMoved",
             [](LayoutTest& t, Runtime&) {
               t.panel->SetPivot({0, 1});
               return t.panel;
             }},
        Case{"ScreenResized",
             [](LayoutTest& t, Runtime&) {
               Screen::SetSize(2000, 1000);
               return t.panel;
             }},
        Case{"ScalerMatchesTheHeight",
             [](LayoutTest& t, Runtime&) {
               t.scaler->matchWidthOrHeight = 1;
               Screen::SetSize(2000, 1200);
               return t.panel;
             }},
        Case{"ParentResizedWhileHidden",
             [](LayoutTest& t, Runtime& rt) {
               t.subject.corner->gameObject()->SetActive(false);
               t.subject.bar->gameObject()->SetActive(false);
               t.panel->SetSizeDelta({300, 500});
               rt.RunFrames(2);
               t.subject.corner->gameObject()->SetActive(true);
               t.subject.bar->gameObject()->SetActive(true);
               return t.panel;
             }},
        Case{"ScreenResizedWhileTheCanvasIsHidden",
             [](LayoutTest& t, Runtime& rt) {
               t.canvas->gameObject()->SetActive(false);
               Screen::SetSize(1200, 1200);
               rt.RunFrames(2);
               t.canvas->gameObject()->SetActive(true);
               return t.panel;
             }},
        Case{"MovedToAnotherParent",
             [](LayoutTest& t, Runtime&) {
               t.subject.corner->transform()->SetParent(t.other->transform(), false);
               t.subject.bar->transform()->SetParent(t.other->transform(), false);
               return t.other;
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A rect read between frames already follows a change above it, without waiting for the next layout.
TEST_F(LayoutTest, RectsFollowChangesAboveThemAtOnce) {
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 400 - 40);
  panel->SetSizeDelta({500, 300});
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 500 - 40);
  panel->SetAnchors({0, 0}, {1, 1});
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 800 + 500 - 40);
  Screen::SetSize(3200, 1200);  // the canvas, matching the width, stays 800 units wide
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 800 + 500 - 40);
  scaler->matchWidthOrHeight = 1;  // now 600 units high at two pixels each: 1600 wide
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 1600 + 500 - 40);
  subject.bar->transform()->SetParent(other->transform(), false);
  EXPECT_FLOAT_EQ(subject.bar->rect().width, 200 - 40);
}

// A mask's hidden content is left out of the draw list, and comes back as soon as it is moved, resized
// or changed into view.
TEST_F(LayoutTest, ContentOutsideAMaskIsDrawnAgainOnceItComesIntoView) {
  RectTransform* view = Make("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = Make("content", view->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  RectTransform* far = Make("far", content->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 0}, {50, 50}});
  far->gameObject()->GetComponent<Image>()->SetColor({0, 0, 1, 1});
  GameObject* label_go = GameObject::Create("label");
  label_go->transform()->SetParent(content->transform(), false);
  auto* label = label_go->AddComponent<Text>();
  label->SetText("Hi");
  label->SetColor({0, 1, 0, 1});
  label_go->GetComponent<RectTransform>()->SetAnchoredPosition({-400, 0});
  const bool fonts = Font::Default() != nullptr;
  auto drawn = [&](const Color& c) {
    rt.RunFrames(1);
    int n = 0;
    for (const OverlayQuad& q : rt.Service<RenderWorld>().CollectOverlays()) n += q.color == c;
    return n;
  };
  const Color blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  EXPECT_EQ(drawn(blue), 0);
  EXPECT_EQ(drawn(green), 0);
  content->transform()->SetLocalPosition({-400, 0, 0});  // scrolled to the far image
  EXPECT_EQ(drawn(blue), 1);
  content->transform()->SetLocalPosition({400, 0, 0});  // and to the label
  EXPECT_EQ(drawn(blue), 0);
  if (fonts) {
    EXPECT_EQ(drawn(green), 2);
  }
  content->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(drawn(blue), 0);
  EXPECT_EQ(drawn(green), 0);
  far->SetSizeDelta({700, 50});  // grown into view
  EXPECT_EQ(drawn(blue), 1);
  label->wrap = false;
  label->SetText("A label long enough to run from its place into the view");
  if (fonts) {
    EXPECT_EQ(drawn(green), 0);  // not quite
    label->fontSize = 20;
    EXPECT_GT(drawn(green), 0);
  }
}

}  // namespace
