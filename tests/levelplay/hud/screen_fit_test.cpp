/*
 * Checks how HUD objects are moved, scaled and turned to suit the shape of the screen.
 * UIResolutionSet measures the main camera, keeps measured aspect over design aspect in the static
 * Multiplier, and changes the objects listed in UIObjects; adjustToScreen applies the same
 * multiplier to its own object. The screen size therefore has to be set before the objects are
 * built. Multiplier and isDefaultResolution outlive a Runtime, so the tests reset them or rely on
 * the last value on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelplay/hud/UIResolutionSet.h"
#include "levelplay/hud/adjustToScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"

using namespace platform;
using game::Direction;
using game::TransformProperty;
using game::UIResolutionSet;

namespace {

struct ScreenFitTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> logged;
  int sink = 0;

  void SetUp() override {
    // As in a new process: nothing has been measured yet.
    UIResolutionSet::Multiplier = 1.0f;
    UIResolutionSet::isDefaultResolution = false;
    sink = Log::AddSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
  }
  void TearDown() override {
    // The sink's lambda captures this fixture, so it has to go before the fixture is destroyed.
    Log::RemoveSink(sink);
    Screen::SetSize(1280, 720);
  }

  Camera* MakeCamera(bool ortho = true) {
    GameObject* g = GameObject::Create("HUDCamera");
    g->SetTag("MainCamera");
    auto* c = g->AddComponent<Camera>();
    c->SetOrthographic(ortho);
    // An orthographic size is half the view's height, so the screen is 10 units high, the
    // screenHeight expected below.
    c->SetOrthographicSize(5);
    return c;
  }
  GameObject* Obj(const char* name, Vector3 pos, Vector3 scale = Vector3::One()) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->transform()->SetLocalScale(scale);
    return g;
  }
};

struct ScreenCase {
  int w, h;
  float aspect;  // as measured, to 3 decimals
  bool isDefault;
};

TEST_F(ScreenFitTest, FitsListedAndSelfAdjustingObjectsToTheScreenShape) {
  const ScreenCase cases[] = {
      {1024, 768, 1.333f, false}, {1920, 1080, 1.778f, true}, {2340, 1080, 2.167f, false}};
  for (const auto& sc : cases) {
    SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
    // A new runtime for each shape, so objects fitted for the previous shape are not found or
    // fitted again.
    Runtime local;
    Screen::SetSize(sc.w, sc.h);
    UIResolutionSet::Multiplier = 1.0f;
    GameObject *button, *bar, *self;
    UIResolutionSet* fit = nullptr;
    game::adjustToScreen* adj = nullptr;
    {
      // Components added inside the scope are set up by the time it closes. That leaves room to
      // fill in DefaultRes and UIObjects after AddComponent, and the measurements can be read
      // right after the block.
      Runtime::BuildScope scope(local);
      MakeCamera();
      button = Obj("Pausebutton", {6, 4, 0});
      bar = Obj("Timerbar", {0, 0, 0}, {2, 1, 1});
      self = Obj("Mapbutton", {-5, 3, 1}, {1, 2, 1});
      fit = GameObject::Create("Fitter")->AddComponent<UIResolutionSet>();
      fit->DefaultRes = {1280, 720};
      fit->UIObjects = {{button, TransformProperty::POSITION, Direction::X, 0},
                        {bar, TransformProperty::SCALE, Direction::XY, 0}};
      adj = self->AddComponent<game::adjustToScreen>();
      adj->scalexy = true;
    }
    // 0.750 for 1024x768, 1 for 1920x1080 and 1.219 for 2340x1080. The button's x of 6 thus
    // becomes 4.498, 6 and 7.313, while its y is not listed and stays 4.
    const float m = sc.aspect / 1.778f;
    EXPECT_FLOAT_EQ(fit->currentAspectRatio, sc.aspect);
    EXPECT_FLOAT_EQ(fit->defaultAspectRatio, 1.778f);
    EXPECT_FLOAT_EQ(fit->screenHeight, 10.0f);
    EXPECT_FLOAT_EQ(fit->screenWidth, 10.0f * sc.aspect);
    EXPECT_EQ(UIResolutionSet::isDefaultResolution, sc.isDefault);
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, m);
    local.RunFrames(1);
    const float listed = sc.isDefault ? 1.0f : m;
    EXPECT_NEAR(button->transform()->position().x, 6 * listed, 1e-4f);
    EXPECT_FLOAT_EQ(button->transform()->position().y, 4);
    EXPECT_NEAR(bar->transform()->localScale().x, 2 * listed, 1e-4f);
    EXPECT_NEAR(bar->transform()->localScale().y, 1 * listed, 1e-4f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().z, 1);
    // The self-adjusting object follows the multiplier on every shape, the design one included.
    EXPECT_NEAR(self->transform()->position().x, -5 * m, 1e-4f);
    EXPECT_FLOAT_EQ(self->transform()->position().y, 3);
    EXPECT_NEAR(self->transform()->localScale().x, m, 1e-4f);
    EXPECT_NEAR(self->transform()->localScale().y, 2 * m, 1e-4f);
  }
}

TEST_F(ScreenFitTest, CorrectionEqualToMultiplierLessOneKeepsTheValue) {
  Screen::SetSize(1024, 768);
  GameObject* g;
  {
    Runtime::BuildScope scope(rt);
    MakeCamera();
    g = Obj("Speedo", {8, 2, 0});
    auto* fit = GameObject::Create("Fitter")->AddComponent<UIResolutionSet>();
    // The correction is taken off the multiplier: 1.333 / 1.778 is 0.750, the correction is
    // -0.250, and 0.750 + 0.250 gives a factor of 1, so 8 and 2 stay as they are.
    fit->UIObjects = {{g, TransformProperty::POSITION, Direction::XY, 1.333f / 1.778f - 1}};
  }
  EXPECT_NEAR(g->transform()->position().x, 8, 1e-4f);
  EXPECT_NEAR(g->transform()->position().y, 2, 1e-4f);
}

TEST_F(ScreenFitTest, RotationOnAllAxesRereadsTheAnglesAfterEachAxis) {
  Screen::SetSize(2340, 1080);
  GameObject* g;
  {
    Runtime::BuildScope scope(rt);
    MakeCamera();
    g = Obj("Needle", {0, 0, 0});
    g->transform()->SetLocalEulerAngles({80, 0, 0});
    auto* fit = GameObject::Create("Fitter")->AddComponent<UIResolutionSet>();
    fit->UIObjects = {{g, TransformProperty::ROTATION, Direction::XYZ, 0}};
  }
  const float m = UIResolutionSet::Multiplier;
  // 80 * 1.219 is 97.5, past the point where the angles read back differently: pitch 82.5 with y
  // and z at 180, which then scale to 219.4. Below 90 degrees y and z would stay 0 and the
  // rereading would not show.
  ASSERT_GT(80 * m, 90.0f);
  // Past 90 degrees the pitch reads back as (180 - x, 180, 180), and y and z are scaled from there.
  Quaternion want = Quaternion::Euler(180 - 80 * m, 180 * m, 180 * m);
  EXPECT_NEAR(Quaternion::Angle(g->transform()->localRotation(), want), 0.0f, 0.05f);
}

TEST_F(ScreenFitTest, WithoutAUsableCameraNothingIsFittedAndTheLastMeasureStays) {
  Screen::SetSize(1024, 768);
  {
    Runtime::BuildScope scope(rt);
    MakeCamera();
    GameObject::Create("Fitter")->AddComponent<UIResolutionSet>();
  }
  const float measured = UIResolutionSet::Multiplier;
  // About 0.75, which differs both from the reset value 1 and from the 1.219 a wide screen would
  // give, so the loop below notices a reset as well as a new measurement.
  ASSERT_LT(measured, 1.0f);

  struct Case {
    bool camera, ortho;
    const char* message;
  };
  for (const Case& c : {Case{false, true, "No Camera found with the tag MainCamera"},
                        Case{true, false, "It works for only OrthoGraphic Cameras"}}) {
    Runtime local;
    Screen::SetSize(2340, 1080);
    logged.clear();
    GameObject* g;
    {
      Runtime::BuildScope scope(local);
      if (c.camera) MakeCamera(c.ortho);
      g = Obj("Pausebutton", {6, 0, 0});
      auto* fit = GameObject::Create("Fitter")->AddComponent<UIResolutionSet>();
      fit->UIObjects = {{g, TransformProperty::POSITION, Direction::X, 0}};
    }
    EXPECT_EQ(g->transform()->position().x, 6);
    EXPECT_EQ(UIResolutionSet::Multiplier, measured);
    EXPECT_NE(std::find(logged.begin(), logged.end(), c.message), logged.end()) << c.message;
  }
}

TEST_F(ScreenFitTest, SelfAdjustingObjectBeforeAnyMeasuringStaysAsPlaced) {
  GameObject* g = Obj("Mapbutton", {-5, 3, 0}, {2, 2, 1});
  g->AddComponent<game::adjustToScreen>()->ShouldScale = true;
  // Multiplier is still the 1 that SetUp stored, so even with ShouldScale on, position and scale
  // come out unchanged.
  rt.RunFrames(1);
  EXPECT_EQ(g->transform()->position(), Vector3(-5, 3, 0));
  EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 1));
}

TEST(ScreenFitHelpers, ClassLevelOperationsAndRounding) {
  UIResolutionSet::Multiplier = 0.75f;
  EXPECT_FLOAT_EQ(UIResolutionSet::newPosX(4), 3);
  EXPECT_FLOAT_EQ(UIResolutionSet::newScaleValue(2), 1.5f);
  EXPECT_EQ(UIResolutionSet::checkScale({4, 4, 4}), Vector3(3, 3, 4));
  // At the same multiplier checkScale shrinks x and y but not z, while checkPosition returns its
  // input untouched.
  EXPECT_EQ(UIResolutionSet::checkPosition({4, 4, 4}), Vector3(4, 4, 4));
  EXPECT_FLOAT_EQ(UIResolutionSet::Round3(16.0 / 9.0), 1.778f);
  // Halves go to the even neighbour.
  EXPECT_FLOAT_EQ(UIResolutionSet::Round3(1.0625), 1.062f);
  // 1.0625 and 1.1875 are exact in binary, so these are true ties: 1062.5 goes down to 1062 and
  // 1187.5 goes up to 1188.
  EXPECT_FLOAT_EQ(UIResolutionSet::Round3(1.1875), 1.188f);
  // This test has no fixture to clean up after it, so it puts the static multiplier back itself.
  UIResolutionSet::Multiplier = 1.0f;
}

}  // namespace
