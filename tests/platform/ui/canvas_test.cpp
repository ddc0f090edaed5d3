#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

class Receiver : public Behaviour {
 public:
  static void RegisterMethods(MethodTable& t) {
    t.Add("Plain", &Receiver::Plain);
    t.Add("LevelClick", &Receiver::LevelClick);
    t.Add("OnBtnCloseClick", &Receiver::OnBtnCloseClick);
  }
  void Plain() { calls.push_back("Plain"); }
  void LevelClick(int n) { calls.push_back("LevelClick " + std::to_string(n)); }
  void OnBtnCloseClick(GameObject* o) { calls.push_back("Close " + (o ? o->name() : std::string("null"))); }
  std::vector<std::string> calls;
};

// A 800x600 reference canvas on a 1600x1200 screen: canvas units are two pixels.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1600, 1200);
    auto* go = GameObject::Create("Canvas");
    canvas = go->AddComponent<Canvas>();
    scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    raycaster = go->AddComponent<GraphicRaycaster>();
  }
  template <class T>
  T* Add(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent ? parent : canvas->transform(), false);
    auto* c = go->AddComponent<T>();
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return c;
  }
  // Pointer pressed at `down` this frame, released at `up` the next.
  void Click(Vector2 down, Vector2 up) {
    ui().SetPointer(down, true);
    rt.Tick(1 / 60.f);
    ui().SetPointer(up, false);
    rt.Tick(1 / 60.f);
  }
  void Click(Vector2 at) { Click(at, at); }
  UiSystem& ui() { return rt.Service<UiSystem>(); }

  Runtime rt;
  Canvas* canvas;
  CanvasScaler* scaler;
  GraphicRaycaster* raycaster;
};

TEST_F(CanvasTest, ReferencePixelsScaleWithTheScreenAndAnchorsHoldOnResize) {
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_FLOAT_EQ(canvas->CanvasSize().x, 800);
  // A 100x50 image in the top-right corner, 10 units in.
  auto* img = Add<Image>("corner", {-10, -10}, {100, 50});
  auto* r = img->rectTransform();
  r->SetAnchors({1, 1}, {1, 1});
  r->SetPivot({1, 1});
  r->SetAnchoredPosition({-10, -10});
  ui().Layout();
  Vector3 c[4];
  r->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 1600 - 20, 1e-3f);
  EXPECT_NEAR(c[2].y, 1200 - 20, 1e-3f);
  EXPECT_NEAR(c[0].x, 1600 - 20 - 200, 1e-3f);
  // A wider screen keeps the element in its corner; matching the height, units stay two pixels.
  scaler->matchWidthOrHeight = 1;
  Screen::SetSize(2000, 1200);
  ui().Layout();
  r->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 2000 - 20, 1e-3f);
  EXPECT_NEAR(r->anchoredPosition().x, -10, 1e-4f);
  // Sliding through the transform moves it by canvas units (a panel sliding in from 1500).
  Vector3 lp = r->transform()->localPosition();
  r->transform()->SetLocalPosition(lp + Vector3(-1500, 0, 0));
  ui().Layout();
  r->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 2000 - 20 - 3000, 1e-3f);
  EXPECT_NEAR(r->anchoredPosition().x, -1510, 1e-3f);
}

TEST_F(CanvasTest, ExpandKeepsTheWholeReferenceRectOnEveryScreenShape) {
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  scaler->matchWidthOrHeight = 1;  // not used by Expand
  struct Case {
    int w, h;
    float scale, canvas_w, canvas_h;
  };
  for (const Case& c : {Case{1600, 1200, 2, 800, 600}, Case{1024, 600, 1024.0f / 800, 800, 468.75f},
                        Case{800, 800, 1, 800, 800}, Case{2400, 1200, 2, 1200, 600}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), std::min(c.w / 800.0f, c.h / 600.0f));
    EXPECT_GE(canvas->CanvasSize().x, 800 - 1e-3f);
    EXPECT_GE(canvas->CanvasSize().y, 600 - 1e-3f);
  }
  // A change of mode alone lays the canvas out again: on a square screen Expand keeps two pixels a unit,
  // matching the height gives eight thirds.
  auto* img = Add<Image>("edge", {0, 0}, {100, 100});
  img->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  Screen::SetSize(1600, 1600);
  ui().Layout();
  Vector3 c[4];
  img->rectTransform()->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 1600 - 50 * 2.0f, 1e-2f);
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  ui().Layout();
  img->rectTransform()->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 1600 - 50 * 8 / 3.0f, 1e-2f);
}

TEST_F(CanvasTest, HitTestingFindsTheTopmostTarget) {
  auto* back = Add<Image>("back", {0, 0}, {400, 400});
  auto* front = Add<Image>("front", {50, 0}, {200, 200});
  Vector2 centre{800, 600}, right_only{1000, 600};  // screen pixels
  EXPECT_EQ(ui().Raycast(centre), front);
  EXPECT_EQ(ui().Raycast(right_only), front);
  EXPECT_EQ(ui().Raycast({500, 600}), back);
  EXPECT_EQ(ui().Raycast({100, 100}), nullptr);
  front->raycastTarget = false;
  EXPECT_EQ(ui().Raycast(centre), back);
  front->raycastTarget = true;
  // A hidden image keeps its state but is neither hit nor drawn.
  auto sprite = Sprite::Create(std::make_shared<Texture>(8, 8));
  front->SetSprite(sprite);
  front->SetAlpha(0.25f);
  front->gameObject()->SetActive(false);
  EXPECT_EQ(ui().Raycast(centre), back);
  EXPECT_EQ(front->sprite(), sprite);
  EXPECT_FLOAT_EQ(front->color().a, 0.25f);
  front->gameObject()->SetActive(true);

  // A canvas with a higher sort order is on top; its disabled raycaster lets presses through.
  auto* go = GameObject::Create("Popup");
  auto* top = go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  auto* ray = go->AddComponent<GraphicRaycaster>();
  top->SetSortingOrder(5);
  auto* popup = GameObject::Create("popup");
  popup->transform()->SetParent(go->transform(), false);
  auto* pimg = popup->AddComponent<Image>();
  EXPECT_EQ(ui().Raycast(centre), pimg);
  ray->SetEnabled(false);
  EXPECT_EQ(ui().Raycast(centre), front);
  ray->SetEnabled(true);
  top->SetEnabled(false);
  EXPECT_EQ(ui().Raycast(centre), front);
  // The first canvas's raycaster off: nothing of it can be hit.
  raycaster->SetEnabled(false);
  EXPECT_EQ(ui().Raycast(centre), nullptr);
}

TEST_F(CanvasTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  auto* a = Add<Button>("A", {-100, 0}, {100, 50});
  a->gameObject()->AddComponent<Image>();
  auto* b = Add<Button>("B", {100, 0}, {100, 50});
  b->gameObject()->AddComponent<Image>();
  // A label on the button passes its press to the button.
  Add<Text>("label", {0, 0}, {100, 50}, a->transform())->SetText("Go");
  Vector2 on_a{600, 600}, on_b{1000, 600};
  int clicks_a = 0, clicks_b = 0;
  a->onClick.AddListener([&] { ++clicks_a; });
  b->onClick.AddListener([&] { ++clicks_b; });

  Click(on_a);
  EXPECT_EQ(clicks_a, 1);
  Click(on_a, on_b);  // pressed on A, released on B
  EXPECT_EQ(clicks_a, 1);
  EXPECT_EQ(clicks_b, 0);
  Click(on_a, {600, 100});  // released on nothing
  EXPECT_EQ(clicks_a, 1);
  a->SetInteractable(false);
  Click(on_a);
  EXPECT_EQ(clicks_a, 1);
  a->SetInteractable(true);
  // Holding for several frames still clicks once, on release.
  ui().SetPointer(on_b, true);
  rt.RunFrames(5);
  EXPECT_EQ(clicks_b, 0);
  ui().SetPointer(on_b, false);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(clicks_b, 1);
  // Clicks work while the game is paused.
  rt.SetTimeScale(0);
  Click(on_b);
  EXPECT_EQ(clicks_b, 2);
}

// A button scaled to nothing (before its pop-in) catches no press, nor does its label, anywhere on the
// screen; the page button under it gets the click.
TEST_F(CanvasTest, ZeroScaleButtonCatchesNoPress) {
  auto* page = Add<Button>("Share", {0, 0}, {400, 200});
  page->gameObject()->AddComponent<Image>();
  auto* close = Add<Button>("Close", {0, 0}, {80, 80});
  close->gameObject()->AddComponent<Image>();
  Add<Text>("X", {0, 0}, {80, 80}, close->transform())->SetText("X");
  int page_clicks = 0, close_clicks = 0;
  page->onClick.AddListener([&] { ++page_clicks; });
  close->onClick.AddListener([&] { ++close_clicks; });
  close->transform()->SetLocalScale({0, 0, 1});
  Click({800, 600});
  Click({900, 650});
  EXPECT_EQ(close_clicks, 0);
  EXPECT_EQ(page_clicks, 2);
  close->transform()->SetLocalScale({0.5f, 0.5f, 1});
  Click({800, 600});
  EXPECT_EQ(close_clicks, 1);
}

TEST_F(CanvasTest, SceneBindingsCallMethodsByNameWithTheirArguments) {
  auto* btn = Add<Button>("Level3", {0, 0}, {100, 100});
  btn->gameObject()->AddComponent<Image>();
  auto* recv = GameObject::Create("Page")->AddComponent<Receiver>();
  auto* target = GameObject::Create("Banner");
  btn->onClick.AddPersistentCall(recv, "Plain");
  btn->onClick.AddPersistentCall(recv, "LevelClick", 3);
  btn->onClick.AddPersistentCall(recv, "OnBtnCloseClick", target);
  btn->onClick.AddPersistentCall(recv, "Missing");
  bool code_listener = false;
  btn->onClick.AddListener([&] { code_listener = true; });
  Click({800, 600});
  EXPECT_EQ(recv->calls, (std::vector<std::string>{"Plain", "LevelClick 3", "Close Banner"}));
  EXPECT_TRUE(code_listener);
  // Removing the code listeners keeps the scene bindings.
  btn->onClick.RemoveAllListeners();
  EXPECT_EQ(btn->onClick.persistentCallCount(), 4);
  // A destroyed receiver is skipped.
  Destroy(recv->gameObject());
  rt.Tick(1 / 60.f);
  Click({800, 600});
}

TEST_F(CanvasTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
  auto* toggle = Add<Toggle>("Mute", {0, 0}, {60, 60});
  toggle->gameObject()->AddComponent<Image>();
  auto* check = Add<Image>("Checkmark", {0, 0}, {40, 40}, toggle->transform());
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->canvasAlpha(), 1);
  Click({800, 600});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->canvasAlpha(), 0);
  Click({800, 600});
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(true);  // no change, no event
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(CanvasTest, ScrollbarValueMovesTheScrollViewAndBack) {
  // A 400-unit viewport over a 1200-unit row of content, scrolled horizontally.
  auto* view = Add<Image>("View", {0, 0}, {400, 200});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  view->gameObject()->AddComponent<RectMask2D>();
  auto* content = Add<Image>("Content", {0, 0}, {1200, 200}, view->transform())->rectTransform();
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  auto* bar = Add<Scrollbar>("Bar", {0, -150}, {400, 20});
  auto* handle = Add<Image>("Handle", {0, 0}, {0, 0}, bar->transform());
  bar->SetHandleRect(handle->rectTransform());
  scroll->SetContent(content);
  scroll->vertical = false;
  scroll->SetHorizontalScrollbar(bar);
  rt.Tick(1 / 60.f);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f);

  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  bar->SetValue(0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3f);
  bar->SetValue(1.7f);  // clamped
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -800, 1e-3f);
  bar->SetValue(1);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1}));
  // Nine positions, as a page grid uses.
  bar->numberOfSteps = 9;
  bar->SetValue(0.13f);
  EXPECT_FLOAT_EQ(bar->value(), 0.125f);
  bar->numberOfSteps = 0;

  // Content clipped by the viewport cannot be hit outside it.
  scroll->SetHorizontalNormalizedPosition(0);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(ui().Raycast({1300, 600}), nullptr);

  // Dragging the content left scrolls right, the bar follows, and the drag is no click.
  auto* btn = Add<Button>("Cell", {100, 0}, {100, 100}, content->transform());
  btn->gameObject()->AddComponent<Image>();
  int clicks = 0;
  btn->onClick.AddListener([&] { ++clicks; });
  ui().SetPointer({800, 600}, true);
  rt.Tick(1 / 60.f);
  ui().SetPointer({700, 600}, true);
  rt.Tick(1 / 60.f);
  ui().SetPointer({600, 600}, false);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().x, -50, 1e-3f);
  EXPECT_NEAR(bar->value(), 50.0f / 800.0f, 1e-4f);
}

// The view listens to a bar on another object; the bar outlives it and must not call into freed memory
// (the sanitizer build reports a read of the destroyed view otherwise).
TEST_F(CanvasTest, AScrollViewGoneBeforeItsBarLeavesTheBarSafeToMove) {
  auto* view = Add<Image>("View", {0, 0}, {400, 200});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = Add<Image>("Content", {0, 0}, {1200, 200}, view->transform())->rectTransform();
  auto* bar = Add<Scrollbar>("Bar", {0, -150}, {400, 20});
  scroll->SetContent(content);
  scroll->SetHorizontalScrollbar(bar);
  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Destroy(view->gameObject());
  rt.Tick(1 / 60.f);
  bar->SetValue(0.5f);
  bar->SetValue(1);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1})) << "the bar's other listeners still run";
}

TEST_F(CanvasTest, CrossFadeAlphaCanRunInRealTimeWhilePaused) {
  auto* img = Add<Image>("Ad", {0, 0}, {100, 100});
  img->SetCanvasAlpha(0);
  rt.SetTimeScale(0);
  img->CrossFadeAlpha(1, 1, true);
  rt.RunFrames(30, 1 / 60.f);
  EXPECT_NEAR(img->canvasAlpha(), 0.5f, 0.02f);
  rt.RunFrames(31, 1 / 60.f);
  EXPECT_FLOAT_EQ(img->canvasAlpha(), 1);
  // Colour channels clamp at 1.
  img->SetColor({255, 0.5f, -1, 1});
  EXPECT_EQ(img->color(), (Color{1, 0.5f, 0, 1}));
}

}  // namespace
