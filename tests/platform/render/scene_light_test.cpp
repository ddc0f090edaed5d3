// The sky, the distance fog and the sun's and ambient light's colours, read back from a real window, on
// objects drawn one by one (moving) and from merged geometry (kept still), which are lit and fogged by
// different code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/window/Window.h"

using namespace platform;

namespace {

int Byte(float v) { return static_cast<int>(std::lround(v * 255)); }

class SceneLightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
    Window::Options options;
    options.render_workers = 0;
    if (!win.Open(kW, kH, "scene light test", options, &why)) GTEST_SKIP() << why;
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    cam = go->AddComponent<Camera>();
    cam->SetBackgroundColor({0, 0, 0, 1});
  }
  RenderSettings& settings() { return rt.Service<RenderWorld>().settings; }
  // Fog of a pale blue from `start` to `end`.
  RenderSettings& Fog(float start, float end) {
    RenderSettings& s = settings();
    s.fog = true;
    s.fogColor = {0.8f, 0.8f, 0.9f, 1};
    s.fogStartDistance = start;
    s.fogEndDistance = end;
    return s;
  }
  // A square facing the camera (which looks along +z from the origin) at distance z.
  GameObject* Square(float x, float y, float z, Color c, bool lit) {
    auto* go = GameObject::Create("square");
    go->transform()->SetPosition({x, y, z});
    go->transform()->SetLocalScale({z * 0.2f, z * 0.2f, 1});
    go->AddComponent<MeshFilter>()->SetMesh(quad);
    auto* r = go->AddComponent<MeshRenderer>();
    r->material().color = c;
    r->material().lit = lit;
    return go;
  }
  // Frames after `frames` ticks; the first is drawn before anything could be merged.
  std::vector<uint8_t> Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
      rt.Tick(1 / 60.f);
      win.Render();
    }
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(win.ReadPixels(px, w, h));
    return px;
  }
  // The colour at a world point, as 0..255 per channel.
  std::array<int, 3> At(const std::vector<uint8_t>& px, Vector3 world) const {
    Vector3 s = cam->WorldToScreenPoint(world);
    size_t i = (static_cast<size_t>(kH - 1 - static_cast<int>(s.y)) * kW + static_cast<int>(s.x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  static ::testing::AssertionResult Near(std::array<int, 3> got, Color want, int tolerance) {
    for (int c = 0; c < 3; ++c) {
      int w = Byte(c == 0 ? want.r : c == 1 ? want.g : want.b);
      if (std::abs(got[c] - w) > tolerance)
        return ::testing::AssertionFailure() << "got " << got[0] << "," << got[1] << "," << got[2] << " wanted "
                                             << Byte(want.r) << "," << Byte(want.g) << "," << Byte(want.b);
    }
    return ::testing::AssertionSuccess();
  }

  static constexpr int kW = 320, kH = 180;
  Runtime rt;
  Window win;
  Camera* cam = nullptr;
  MeshPtr quad = MeshBuilder::Quad();
};

TEST_F(SceneLightTest, SkyRunsFromTheHorizonColourUpToTheTopAndDownToTheBottom) {
  RenderSettings& s = settings();
  s.skyTopColor = {0.1f, 0.2f, 0.9f, 1};
  s.skyHorizonColor = {0.9f, 0.9f, 0.8f, 1};
  s.skyBottomColor = {0.3f, 0.5f, 0.2f, 1};
  cam->SetClearFlags(CameraClearFlags::Skybox);
  cam->SetFieldOfView(60);
  auto px = Frame(1);
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  };
  auto row = [&](int y) {
    size_t i = (static_cast<size_t>(kH - 1 - y) * kW + kW / 2) * 4;
    return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
  };
  // Level with the camera, then 30 degrees up and down at the viewport's edges: a third of the way.
  EXPECT_TRUE(Near(row(kH / 2), s.skyHorizonColor, 4));
  EXPECT_TRUE(Near(row(kH - 1), mix(s.skyHorizonColor, s.skyTopColor, 1 / 3.0f), 6));
  EXPECT_TRUE(Near(row(0), mix(s.skyHorizonColor, s.skyBottomColor, 1 / 3.0f), 6));

  // Looking straight up shows the top colour at the centre; the horizon follows the view, not the screen.
  cam->transform()->SetEulerAngles({-90, 0, 0});
  px = Frame(1);
  EXPECT_TRUE(Near(row(kH / 2), s.skyTopColor, 4));

  // A two-colour sky, tilted up so that the horizon crosses the lower half: the same gradient above the
  // horizon and its colour all the way down, also where no part of the gradient is drawn.
  s.skyBottomColor = s.skyHorizonColor;
  cam->transform()->SetEulerAngles({-15, 0, 0});
  px = Frame(1);
  EXPECT_TRUE(Near(row(kH - 1), mix(s.skyHorizonColor, s.skyTopColor, 0.5f), 6));
  for (int y : {0, kH / 8, kH / 4 - 4}) EXPECT_TRUE(Near(row(y), s.skyHorizonColor, 1)) << "row " << y;

  // Rolled as well, so that the horizon runs across the screen at a slant: in every column the gradient
  // starts just above it, and just below it the sky is the horizon's colour.
  cam->transform()->SetEulerAngles({-15, 0, 20});
  px = Frame(1);
  int above = 0, below = 0;
  for (int x = 8; x < kW; x += 16)
    for (int y = 0; y < kH; ++y) {
      const Vector3 dir = cam->ScreenPointToRay({x + 0.5f, y + 0.5f, 0}).direction;
      const float degrees = std::asin(dir.y) * Mathf::Rad2Deg;
      const size_t i = (static_cast<size_t>(kH - 1 - y) * kW + x) * 4;
      const std::array<int, 3> got{px[i], px[i + 1], px[i + 2]};
      if (degrees < -0.5f) {
        ++below;
        EXPECT_TRUE(Near(got, s.skyHorizonColor, 1)) << x << "," << y << " at " << degrees << " degrees";
      } else if (degrees > 1 && degrees < 8) {
        ++above;
        EXPECT_TRUE(Near(got, mix(s.skyHorizonColor, s.skyTopColor, degrees / 90), 3))
            << x << "," << y << " at " << degrees << " degrees";
      }
    }
  EXPECT_GT(above, 100);
  EXPECT_GT(below, 100);
}

TEST_F(SceneLightTest, FogMixesItsColourInFromTheStartToTheEndDistance) {
  RenderSettings& s = Fog(10, 50);
  const Color red{0.9f, 0.1f, 0.1f, 1};
  const Vector3 near{-2, 0, 5}, mid{0, 0, 30}, far{16, 0, 80};
  for (Vector3 p : {near, mid, far}) Square(p.x, p.y, p.z, red, false);
  // A textured one half way: the texture's colour times the material's, then fogged.
  const Vector3 textured{-8, 0, 30};
  auto tex = std::make_shared<Texture>(2, 2, Color{0.5f, 1, 1, 1});
  Square(textured.x, textured.y, textured.z, {1, 0.2f, 0.2f, 1}, false)
      ->GetComponent<MeshRenderer>()->material().mainTexture = tex;
  auto check = [&](const std::vector<uint8_t>& px, const char* how) {
    EXPECT_TRUE(Near(At(px, near), red, 1)) << how << ": before the start";
    EXPECT_TRUE(Near(At(px, mid), {0.85f, 0.45f, 0.5f, 1}, 3)) << how << ": half way";
    EXPECT_TRUE(Near(At(px, textured), {0.65f, 0.5f, 0.55f, 1}, 3)) << how << ": textured, half way";
    EXPECT_TRUE(Near(At(px, far), s.fogColor, 1)) << how << ": past the end";
  };
  check(Frame(1), "drawn one by one");
  check(Frame(40), "merged");

  // An orthographic view is not fogged.
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(20);
  EXPECT_TRUE(Near(At(Frame(1), far), red, 1));
}

// A ground from under the camera to past the far plane, as a level's is: one face across the fog's start
// and on through the fog, fogged by its depth at every pixel, merged or not.
TEST_F(SceneLightTest, AGroundAcrossTheFogsStartIsFoggedByItsDepthEverywhere) {
  RenderSettings& s = Fog(10, 60);
  cam->SetFarClipPlane(60);
  cam->SetFieldOfView(60);
  const Color green{0.2f, 0.6f, 0.1f, 1};
  auto* ground = GameObject::Create("ground");
  ground->transform()->SetPosition({0, -2, 50});
  ground->transform()->SetEulerAngles({90, 0, 0});
  ground->transform()->SetLocalScale({60, 100, 1});
  ground->AddComponent<MeshFilter>()->SetMesh(quad);
  Material& mat = ground->AddComponent<MeshRenderer>()->material();
  mat.color = green;
  mat.lit = false;
  auto fogged = [&](float depth) {
    const float f = std::clamp((depth - 10) / 50, 0.0f, 1.0f);
    const Color& g = s.fogColor;
    return Color{green.r + (g.r - green.r) * f, green.g + (g.g - green.g) * f, green.b + (g.b - green.b) * f, 1};
  };
  // A pixel row spans metres of this ground far out, so the colour is checked loosely against the depth
  // and closely against the same pixel drawn one by one, which is fogged pixel by pixel.
  const auto one_by_one = Frame(1);
  const auto merged = Frame(40);
  for (float depth : {5.0f, 9.0f, 12.0f, 25.0f, 40.0f, 55.0f}) {
    const Vector3 at{0, -2, depth};
    if (depth <= 40) {
      EXPECT_TRUE(Near(At(one_by_one, at), fogged(depth), 6)) << "drawn one by one, at depth " << depth;
    }
    const auto want = At(one_by_one, at);
    EXPECT_TRUE(Near(At(merged, at), {want[0] / 255.0f, want[1] / 255.0f, want[2] / 255.0f, 1}, 1))
        << "merged, at depth " << depth;
  }
}

TEST_F(SceneLightTest, SunAndAmbientColoursTintLitFaces) {
  RenderSettings& s = settings();
  s.lightDirection = {0, 0, 1};  // into the squares' faces
  s.ambient = 0.25f;
  s.sunColor = {1, 0.5f, 0, 1};
  s.ambientColor = {0, 0, 1, 1};
  const Color grey{0.8f, 0.8f, 0.8f, 1};
  GameObject* facing = Square(-2, 0, 10, grey, true);
  const Vector3 at = facing->transform()->position();
  const Color lit_face{0.8f * 0.75f, 0.8f * 0.75f * 0.5f, 0.8f * 0.25f, 1};
  EXPECT_TRUE(Near(At(Frame(1), at), lit_face, 2)) << "drawn one by one";
  EXPECT_TRUE(Near(At(Frame(40), at), lit_face, 2)) << "merged";
  // Lit from behind, the merged square is lit again: only the ambient colour is left.
  s.lightDirection = {0, 0, -1};
  EXPECT_TRUE(Near(At(Frame(1), at), {0, 0, 0.8f * 0.25f, 1}, 2));
}

}  // namespace
