// Draws the demo scene in a real window (Xvfb or the offscreen driver) and reads the frame back.
// Skipped in the headless build and where no display can be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "content/demo/PresentationDemo.h"
#include "fixtures/FramePixels.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/window/Window.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

using Frame = fixtures::FramePixels;

::testing::AssertionResult Matches(const Frame& f, Vector3 screen, Color want) {
  int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
  if (x < 0 || y < 0 || x >= f.w || y >= f.h) return ::testing::AssertionFailure() << "off screen";
  Color got = f.At(x, y);
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  int d = std::max({std::abs(byte(got.r) - byte(want.r)), std::abs(byte(got.g) - byte(want.g)),
                    std::abs(byte(got.b) - byte(want.b))});
  if (d <= 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << byte(got.r) << "," << byte(got.g) << "," << byte(got.b)
         << ", wanted " << byte(want.r) << "," << byte(want.g) << "," << byte(want.b);
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
    if (!win.Open(1280, 720, "screenshot test", &why)) GTEST_SKIP() << why;
    ASSERT_EQ(Screen::width(), win.width());
    content::BuildPresentationDemo(demo);
    rt.Tick(1 / 60.f);
  }
  Frame Grab() {
    Frame f;
    win.Render();
    EXPECT_TRUE(win.ReadPixels(f.px, f.w, f.h));
    return f;
  }
  Runtime rt;
  Window win;
  content::PresentationDemo demo;
};

TEST_F(ScreenshotTest, DemoSceneShowsMeshesTextAndButtonWhereTheyAre) {
  Frame f = Grab();
  ASSERT_EQ(f.w, 1280);
  ASSERT_EQ(f.h, 720);
  Camera* cam = demo.camera;
  // Flat meshes at their projected centres; the background in a corner.
  EXPECT_TRUE(Matches(f, cam->WorldToScreenPoint(demo.box->transform()->position()),
                      content::PresentationDemo::kBox));
  EXPECT_TRUE(Matches(f, cam->WorldToScreenPoint(demo.cylinder->transform()->position()),
                      content::PresentationDemo::kCylinder));
  EXPECT_TRUE(Matches(f, {5, 715, 0}, content::PresentationDemo::kBackground));

  // The 3D text: text-coloured pixels inside its projected box, none in the same-sized box below it.
  Bounds b = demo.title->GlyphMesh()->bounds();
  Vector3 lo = cam->WorldToScreenPoint(demo.title->transform()->TransformPoint(b.min));
  Vector3 hi = cam->WorldToScreenPoint(demo.title->transform()->TransformPoint(b.max));
  auto count_text = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Matches(f, Vector3(static_cast<float>(x), static_cast<float>(y), 0),
                    content::PresentationDemo::kText))
          ++n;
    return n;
  };
  int x0 = static_cast<int>(lo.x), x1 = static_cast<int>(hi.x), y0 = static_cast<int>(lo.y),
      y1 = static_cast<int>(hi.y);
  ASSERT_GT(x1 - x0, 50);
  int inside = count_text(x0, y0, x1, y1);
  EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 8) << "text pixels in the title's box";
  EXPECT_EQ(count_text(x0, y0 - (y1 - y0) - 40, x1, y0 - 40), 0);

  // The button: its colour left of the label, and a press and release on it clicks it.
  Vector3 c[4];
  demo.button->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(c);
  Vector3 centre = (c[0] + c[2]) * 0.5f;
  EXPECT_NEAR(centre.x, 640, 1);
  EXPECT_NEAR(centre.y, 90 * Screen::height() / 720.0f, 1);
  EXPECT_TRUE(Matches(f, {c[0].x + 12, centre.y, 0}, content::PresentationDemo::kButton));
  EXPECT_TRUE(Matches(f, {c[2].x - 12, c[2].y - 6, 0}, content::PresentationDemo::kButton));
  EXPECT_TRUE(Matches(f, {c[0].x - 6, centre.y, 0}, content::PresentationDemo::kBackground));
  rt.Service<UiSystem>().SetPointer({centre.x, centre.y}, true);
  rt.Tick(1 / 60.f);
  rt.Service<UiSystem>().SetPointer({centre.x, centre.y}, false);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(demo.clicks, 1);

  // A hidden renderer leaves the background behind.
  demo.box->GetComponent<MeshRenderer>()->SetEnabled(false);
  Frame g = Grab();
  EXPECT_TRUE(Matches(g, cam->WorldToScreenPoint(demo.box->transform()->position()),
                      content::PresentationDemo::kBackground));

  // A screenshot file can be written (and a bad path is an error, not a crash).
  const char* tmp = std::getenv("TRAIN_TEST_TMP");
  std::string dir = tmp ? tmp : "/tmp";
  std::filesystem::create_directories(dir);
  std::string err;
  EXPECT_TRUE(win.SaveScreenshot(dir + "/demo.png", &err)) << err;
  EXPECT_GT(std::filesystem::file_size(dir + "/demo.png"), 1000u);
  EXPECT_FALSE(win.SaveScreenshot("/nonexistent/dir/x.png", &err));
}

// Objects that keep still are redrawn from merged, pre-lit geometry with only their camera-facing
// triangles: the frame must look as it did while they were drawn one by one.
TEST_F(ScreenshotTest, StillMeshesLookAsTheyDidWhenFirstDrawn) {
  Frame first = Grab();
  for (int i = 0; i < 40; ++i) {
    rt.Tick(1 / 60.f);
    win.Render();
  }
  Frame still = Grab();
  ASSERT_EQ(still.w, first.w);
  Camera* cam = demo.camera;
  GameObject* sphere = GameObject::Find("Sphere");
  ASSERT_NE(sphere, nullptr);
  for (GameObject* go : {demo.box, demo.cylinder, sphere}) {
    Vector3 centre = cam->WorldToScreenPoint(go->transform()->position());
    // A little off the centre too, where a lit surface turns from the light.
    for (Vector3 p : {centre, centre + Vector3(8, 8, 0), centre + Vector3(-8, -6, 0)})
      EXPECT_TRUE(Matches(still, p, first.At(static_cast<int>(p.x), static_cast<int>(p.y)))) << go->name();
  }
  EXPECT_TRUE(Matches(still, cam->WorldToScreenPoint(demo.box->transform()->position()),
                      content::PresentationDemo::kBox));
}

}  // namespace

namespace {

// A field of overlapping lit shapes seen at an angle, so that many triangles cross the strips that
// render workers draw, and a moving box drawn over them; drawn once with workers and once on one
// thread, the frames must agree (to the rounding of a colour). `scenic`: under a sky and in fog, which
// workers draw too. `in_background`: the window is opened on its own thread while the scene is built, as
// the game does.
Frame DrawField(const Window::Options& options, bool scenic, std::string* why, bool in_background = false) {
  Frame f;
  Window win;
  if (in_background) {
    win.StartOpen(640, 360, "strips test", options);
  } else if (!win.Open(640, 360, "strips test", options, why)) {
    return f;
  }
  Runtime rt;
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->SetTag("MainCamera");
  cam_go->transform()->SetPosition({0, 7, -6});
  cam_go->transform()->SetEulerAngles({35, 0, 0});
  auto* cam = cam_go->AddComponent<Camera>();
  if (scenic) {
    cam->SetClearFlags(CameraClearFlags::Skybox);
    RenderSettings& s = rt.Service<RenderWorld>().settings;
    s.fog = true;
    s.fogStartDistance = 6;
    s.fogEndDistance = 30;
  }
  MeshPtr shapes[] = {MeshBuilder::Box({1.4f, 1, 1.4f}), MeshBuilder::Cylinder(0.7f, 1.5f, 12),
                      MeshBuilder::Sphere(0.8f, 12, 8)};
  const Color colours[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.3f, 0.4f, 0.9f, 1}};
  for (int z = 0; z < 24; ++z)
    for (int x = 0; x < 24; ++x) {
      int n = z * 24 + x;
      auto* go = GameObject::Create("m");
      go->transform()->SetPosition({(x - 12) * 1.1f, (n % 5) * 0.3f, z * 1.1f});
      go->transform()->SetEulerAngles({0, static_cast<float>(n * 13 % 360), 0});
      go->AddComponent<MeshFilter>()->SetMesh(shapes[n % 3]);
      go->AddComponent<MeshRenderer>()->material().color = colours[n % 3];
    }
  // A box that moves every frame, half sunk among the still shapes: it is drawn after them and must be
  // hidden by them where they are nearer.
  auto* mover = GameObject::Create("mover");
  mover->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box({6, 1.2f, 1.2f}));
  mover->AddComponent<MeshRenderer>()->material().color = {0.9f, 0.9f, 0.9f, 1};
  if (in_background && !win.FinishOpen(why)) return f;
  // Long enough for the still meshes to be merged.
  for (int i = 0; i < 50; ++i) {
    // The view changes once the workers have taken over, so nothing drawn before can stand in for this
    // view's depth.
    cam_go->transform()->SetPosition(i < 40 ? Vector3{3, 9, -8} : Vector3{0, 7, -6});
    mover->transform()->SetPosition({-2 + 0.05f * i, 0.2f, 4});
    rt.Tick(1 / 60.f);
    win.Render();
  }
  if (!win.ReadPixels(f.px, f.w, f.h)) f.w = f.h = 0;
  return f;
}

void ExpectSameOnWorkers(bool scenic) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Window::Options threaded, single;
  threaded.render_workers = 3;
  single.render_workers = 0;
  Frame a = DrawField(threaded, scenic, &why);
  if (a.w == 0) GTEST_SKIP() << why;
  Frame b = DrawField(single, scenic, &why);
  // An Xvfb started without -noreset restarts when the first window closes and may refuse the second.
  if (b.w == 0) GTEST_SKIP() << why;
  ASSERT_EQ(a.w, b.w);
  ASSERT_EQ(a.h, b.h);
  // One thread draws straight into the window, whose pixel format rounds a few colours the other way
  // than the workers' buffers do: one level apart is the same colour.
  auto apart = [&](size_t i) {
    return std::max({std::abs(a.px[i] - b.px[i]), std::abs(a.px[i + 1] - b.px[i + 1]),
                     std::abs(a.px[i + 2] - b.px[i + 2])});
  };
  int differing = 0, unlike_corner = 0;
  for (size_t i = 0; i < a.px.size(); i += 4) {
    if (apart(i) > 1) ++differing;
    if (b.px[i] != b.px[0] || b.px[i + 1] != b.px[1] || b.px[i + 2] != b.px[2]) ++unlike_corner;
  }
  EXPECT_EQ(differing, 0);
  // The field fills much of the frame, so the comparison means something.
  EXPECT_GT(unlike_corner, a.w * a.h / 4);
}

TEST(RenderWorkersTest, StripsDrawnOnWorkersMatchOneThread) { ExpectSameOnWorkers(false); }

TEST(RenderWorkersTest, SkyAndFogDrawnOnWorkersMatchOneThread) { ExpectSameOnWorkers(true); }

TEST(WindowOpenTest, OpenedWhileTheSceneIsBuiltDrawsWhatAWindowOpenedFirstDraws) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Window::Options threaded;
  threaded.render_workers = 3;
  Frame a = DrawField(threaded, true, &why);
  if (a.w == 0) GTEST_SKIP() << why;
  Frame b = DrawField(threaded, true, &why, true);
  ASSERT_EQ(b.w, a.w) << why;
  ASSERT_EQ(b.h, a.h);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_TRUE(a.px == b.px);
}

TEST(WindowOpenTest, FailureToOpenInTheBackgroundIsReportedWhenFinishing) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  const char* was = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = was ? was : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  Window win;
  win.StartOpen(640, 360, "failing", {});
  const bool opened = win.FinishOpen(&why);
  if (was) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_FALSE(opened);
  EXPECT_FALSE(win.isOpen());
  EXPECT_NE(why.find("no-such-driver"), std::string::npos) << why;
  // Nothing is being opened any more.
  EXPECT_FALSE(win.FinishOpen(&why));
}

}  // namespace

namespace {

// Ticks and draws `frames` frames, each after `before(i)`, and reads the last one back (empty if it cannot).
template <class Before>
Frame DrawFrames(Runtime& rt, Window& win, int frames, Before before) {
  for (int i = 0; i < frames; ++i) {
    before(i);
    rt.Tick(1 / 60.f);
    win.Render();
  }
  Frame f;
  if (!win.ReadPixels(f.px, f.w, f.h)) f.w = f.h = 0;
  return f;
}

void AddMainCamera(const Vector3& at, const Vector3& euler) {
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->SetTag("MainCamera");
  cam_go->transform()->SetPosition(at);
  cam_go->transform()->SetEulerAngles(euler);
  cam_go->AddComponent<Camera>();
}

// Rows of far spheres and cylinders, small enough on screen for their coarser stand-ins.
Frame DrawFarShapes(bool stand_ins, std::string* why) {
  Frame f;
  Window win;
  Window::Options options;
  options.render_workers = 0;
  if (!win.Open(640, 360, "stand-ins test", options, why)) return f;
  Runtime rt;
  AddMainCamera({0, 20, -30}, {30, 0, 0});
  MeshPtr shapes[] = {MeshBuilder::Cylinder(0.5f, 1, 12), MeshBuilder::Sphere(0.5f, 12, 8)};
  for (auto& m : shapes) {
    EXPECT_FALSE(m->lods.empty());
    if (!stand_ins) m->lods.clear();
  }
  for (int z = 0; z < 16; ++z)
    for (int x = 0; x < 30; ++x) {
      auto* go = GameObject::Create("m");
      go->transform()->SetPosition({(x - 15) * 1.6f, 0, z * 1.6f});
      go->AddComponent<MeshFilter>()->SetMesh(shapes[(x + z) % 2]);
      go->AddComponent<MeshRenderer>()->material().color = {0.9f, 0.6f, 0.3f, 1};
    }
  return DrawFrames(rt, win, 40, [](int) {});
}

TEST(RenderStandInsTest, FarRoundMeshesLookAlikeWithFewerTriangles) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Frame coarse = DrawFarShapes(true, &why);
  if (coarse.w == 0) GTEST_SKIP() << why;
  Frame full = DrawFarShapes(false, &why);
  if (full.w == 0) GTEST_SKIP() << why;  // see StripsDrawnOnWorkersMatchOneThread
  ASSERT_EQ(coarse.px.size(), full.px.size());
  int covered = 0, differing = 0, far_off = 0;
  for (size_t i = 0; i < full.px.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int{coarse.px[i + c]} - int{full.px[i + c]}));
    covered += full.px[i] != full.px[0] || full.px[i + 1] != full.px[1] || full.px[i + 2] != full.px[2];
    differing += d > 0;
    far_off += d > 40;
  }
  EXPECT_GT(covered, full.w * full.h / 20);
  // The stand-ins are drawn ...
  EXPECT_GT(differing, 0);
  // ... and stray from the full shapes by less than half a pixel at their edges, and a little shading.
  // These shapes are only a few pixels across, so edges are a large share of what they cover.
  EXPECT_LT(far_off, covered / 8) << far_off << " of " << covered;
}

// A row of boxes, each its own mesh, made again from code and let go (`remade`) or kept whole; after a
// while one more box comes, so that the batch they are merged into is made again.
Frame DrawBoxes(bool remade, std::vector<MeshPtr>& meshes, std::string* why) {
  Frame f;
  Window win;
  Window::Options options;
  options.render_workers = 0;
  if (!win.Open(320, 180, "remade meshes test", options, why)) return f;
  Runtime rt;
  AddMainCamera({0, 6, -12}, {25, 0, 0});
  auto add_box = [&](int i) {
    const Vector3 size{1, 1.0f + 0.3f * i, 1};
    auto fill = [size, i](Mesh& m) {
      MeshPtr box = MeshBuilder::Box(size);
      m.vertices = box->vertices;
      for (Vector3& v : m.vertices) v.x += (i - 4) * 1.5f;
      m.normals = box->normals;
      m.triangles = box->triangles;
    };
    auto mesh = std::make_shared<Mesh>();
    fill(*mesh);
    if (remade) {
      mesh->SetRemake(fill);
      mesh->Release();
    }
    meshes.push_back(mesh);
    auto* go = GameObject::Create("box");
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>()->material().color = {0.3f + 0.08f * i, 0.6f, 0.4f, 1};
  };
  for (int i = 0; i < 8; ++i) add_box(i);
  return DrawFrames(rt, win, 40, [&](int i) {
    if (i == 20) add_box(8);
  });
}

TEST(RenderRemadeMeshTest, MeshesLetGoAreDrawnAsKeptOnesAndStayLetGo) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  std::vector<MeshPtr> remade, kept;
  Frame a = DrawBoxes(true, remade, &why);
  if (a.w == 0) GTEST_SKIP() << why;
  Frame b = DrawBoxes(false, kept, &why);
  if (b.w == 0) GTEST_SKIP() << why;  // see StripsDrawnOnWorkersMatchOneThread
  ASSERT_EQ(a.px.size(), b.px.size());
  int differing = 0, covered = 0;
  for (size_t i = 0; i < a.px.size(); i += 4) {
    differing += a.px[i] != b.px[i] || a.px[i + 1] != b.px[i + 1] || a.px[i + 2] != b.px[i + 2];
    covered += b.px[i] != b.px[0] || b.px[i + 1] != b.px[1] || b.px[i + 2] != b.px[2];
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(covered, b.w * b.h / 50);
  // Merged, the renderer has no more use for their arrays, the last box's included.
  for (const MeshPtr& m : remade) EXPECT_TRUE(m->released());
}

// Three boxes of one mesh, kept still until they are merged; then the middle one is painted anew, which
// leaves the batch's members as many and in the same order: only the colour tells it must be made again.
TEST(RenderMergedTest, StillObjectPaintedAnewShowsItsNewColourAmongTheOthers) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Window win;
  Window::Options options;
  options.render_workers = 0;
  if (!win.Open(320, 180, "repaint test", options, &why)) GTEST_SKIP() << why;
  Runtime rt;
  AddMainCamera({0, 0, -10}, {0, 0, 0});
  const MeshPtr box = MeshBuilder::Box({1.5f, 1.5f, 1.5f});
  const Color before{0.2f, 0.4f, 0.8f, 1}, after{0.9f, 0.3f, 0.1f, 1};
  std::vector<MeshRenderer*> boxes;
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    auto* go = GameObject::Create("box");
    go->transform()->SetPosition({x, 0, 0});
    go->AddComponent<MeshFilter>()->SetMesh(box);
    auto* r = go->AddComponent<MeshRenderer>();
    r->material().lit = false;
    r->material().color = before;
    boxes.push_back(r);
  }
  Frame f = DrawFrames(rt, win, 44, [&](int i) {
    if (i == 40) boxes[1]->material().color = after;
  });
  if (f.w == 0) GTEST_SKIP() << "no frame to read back";
  Camera* cam = GameObject::Find("Main Camera")->GetComponent<Camera>();
  for (size_t i = 0; i < boxes.size(); ++i)
    EXPECT_TRUE(Matches(f, cam->WorldToScreenPoint(boxes[i]->transform()->position()), i == 1 ? after : before))
        << "box " << i;
}

}  // namespace

namespace {

// The renderer's benchmark measures a frame against its floor, which must show what the frame showed:
// a mesh in front of the sky stays in front of it.
TEST(RenderFloorTest, FloorShowsTheFramesMeshesInFrontOfTheSky) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Window win;
  if (!win.Open(320, 180, "floor test", Window::Options{}, &why)) GTEST_SKIP() << why;
  Runtime rt;
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->SetTag("MainCamera");
  cam_go->transform()->SetPosition({0, 1, -12});
  cam_go->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::Skybox);
  RenderSettings& s = rt.Service<RenderWorld>().settings;
  s.fog = true;
  s.fogStartDistance = 100;
  // Far enough for its depth to lie beyond the middle of the range.
  auto* wall = GameObject::Create("wall");
  wall->transform()->SetPosition({0, 0, 0});
  wall->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box({10, 4, 1}));
  Material& m = wall->AddComponent<MeshRenderer>()->material();
  m.color = {1, 0, 0, 1};
  m.lit = false;
  // Long enough for the wall to be merged as still.
  for (int i = 0; i < 40; ++i) {
    rt.Tick(1 / 60.f);
    win.Render();
  }
  win.CaptureNextFrame();
  Frame frame, floor;
  win.Render();
  ASSERT_TRUE(win.ReadPixels(frame.px, frame.w, frame.h));
  ASSERT_TRUE(win.RenderFloor());
  ASSERT_TRUE(win.ReadPixels(floor.px, floor.w, floor.h));
  auto red = [](const Frame& f, size_t i) { return f.px[i] >= 250 && f.px[i + 1] <= 5 && f.px[i + 2] <= 5; };
  int wall_pixels = 0, kept = 0;
  for (size_t i = 0; i < frame.px.size(); i += 4) {
    if (!red(frame, i)) continue;
    ++wall_pixels;
    if (red(floor, i)) ++kept;
  }
  EXPECT_GT(wall_pixels, frame.w * frame.h / 10);
  EXPECT_GE(kept, wall_pixels * 99 / 100);
}

}  // namespace

namespace {

// A moving mesh is drawn by its stand-in only while small on screen: a train's coaches far down the line
// lose their detail, the car next to the camera keeps it.
TEST(RenderStandInsTest, MovingMeshesTakeTheirStandInOnlyWhenSmallOnScreen) {
  std::string why;
  if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
  Window win;
  Window::Options options;
  options.render_workers = 0;
  if (!win.Open(320, 180, "moving stand-ins test", options, &why)) GTEST_SKIP() << why;
  Runtime rt;
  AddMainCamera({0, 0, -6}, {0, 0, 0});
  auto painted = [](const Color& c) {
    MeshPtr m = MeshBuilder::Box();
    m->colors.assign(m->vertices.size(), c);
    return m;
  };
  MeshPtr box = painted({1, 0, 0, 1});
  box->lods.push_back({painted({0, 1, 0, 1}), 20});
  struct Placed {
    Vector3 at;
    float scale;
  };
  const Placed placed[] = {{{-1.5f, 0, 2}, 2}, {{40, 0, 150}, 10}};  // about 43 and 10 pixels in radius
  std::vector<GameObject*> cars;
  for (const Placed& p : placed) {
    auto* go = GameObject::Create("car");
    go->transform()->SetLocalScale(Vector3::One() * p.scale);
    go->AddComponent<MeshFilter>()->SetMesh(box);
    go->AddComponent<MeshRenderer>()->material().lit = false;
    cars.push_back(go);
  }
  for (int i = 0; i < 40; ++i) {
    for (size_t k = 0; k < cars.size(); ++k)
      cars[k]->transform()->SetPosition(placed[k].at + Vector3{0, 0.001f * (i % 2), 0});
    rt.Tick(1 / 60.f);
    win.Render();
  }
  Frame f;
  ASSERT_TRUE(win.ReadPixels(f.px, f.w, f.h));
  int red = 0, green = 0;
  for (size_t i = 0; i < f.px.size(); i += 4) {
    red += f.px[i] > 200 && f.px[i + 1] < 50;
    green += f.px[i + 1] > 200 && f.px[i] < 50;
  }
  EXPECT_GT(red, f.w * f.h / 40);  // the near one at full detail
  EXPECT_GT(green, 20);            // the far one as its stand-in
  EXPECT_LT(green, 1000);
}

}  // namespace
