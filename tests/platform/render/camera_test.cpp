/*
 * Checks the camera's conversions between screen pixels, world points and rays against values
 * worked out by hand, then how the main camera and the draw order are chosen. The fixture fixes
 * the screen at 1280 by 720 and owns the Runtime whose RenderWorld lists the cameras. Pixel
 * coordinates start at the bottom left, so (640, 360) is the centre of a full-screen view.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderWorld.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The screen size is set before each test because the expected pixels and aspects are computed
// from it. Cameras come back as plain pointers that stay tied to their game objects, so a test
// must not use one after destroying its object.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  Camera* Make(const std::string& name, Vector3 pos = {}, Vector3 euler = {}) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
  Runtime rt;
};

TEST_F(CameraTest, PerspectiveRayThroughScreenPoints) {
  Camera* cam = Make("cam", {1, 2, 3});
  cam->SetFieldOfView(60);
  // The field of view is vertical: at distance 1 the view reaches t = tan 30° = 0.577 up and t *
  // aspect = 1.026 sideways.
  float t = std::tan(30 * Mathf::Deg2Rad), aspect = 1280.0f / 720.0f;
  EXPECT_FLOAT_EQ(cam->aspect(), aspect);

  Ray centre = cam->ScreenPointToRay(Vector2(640, 360));
  ExpectNear(centre.direction, {0, 0, 1});
  // Rays start on the near plane, 0.3 in front of the camera, not at the camera's position.
  ExpectNear(centre.origin, {1, 2, 3 + 0.3f});

  // The top-right corner lies on the frustum's edge; bottom-left is its mirror.
  Ray corner = cam->ScreenPointToRay(Vector2(1280, 720));
  ExpectNear(corner.direction, Vector3(t * aspect, t, 1).Normalized());
  Ray low = cam->ScreenPointToRay(Vector2(0, 0));
  ExpectNear(low.direction, Vector3(-t * aspect, -t, 1).Normalized());

  // Turned to face +x, the centre ray follows.
  cam->transform()->SetEulerAngles({0, 90, 0});
  ExpectNear(cam->ScreenPointToRay(Vector2(640, 360)).direction, {1, 0, 0});
  // Pitched down 90 degrees: screen up is world +z... and the ray goes down.
  cam->transform()->SetEulerAngles({90, 0, 0});
  ExpectNear(cam->ScreenPointToRay(Vector2(640, 360)).direction, {0, -1, 0});
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndScreenToWorldAtDepthZero) {
  Camera* cam = Make("hud", {10, 0, -5});
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  float aspect = 1280.0f / 720.0f;
  Ray a = cam->ScreenPointToRay(Vector2(0, 0));
  Ray b = cam->ScreenPointToRay(Vector2(1280, 720));
  ExpectNear(a.direction, {0, 0, 1});
  ExpectNear(b.direction, {0, 0, 1});
  // The orthographic size is half the height, so 5 gives a half width of 5 * 1.778 = 8.89 and a
  // left edge at x = 1.11.
  ExpectNear(a.origin, {10 - 5 * aspect, -5, -5 + 0.3f});
  ExpectNear(b.origin, {10 + 5 * aspect, 5, -5 + 0.3f});
  // Depth 0 puts the point in the camera's own plane.
  ExpectNear(cam->ScreenToWorldPoint({640, 540, 0}), {10, 2.5f, -5});
  // A set aspect wins over the screen's until reset.
  cam->SetAspect(1.0f);
  // With aspect 1 the half width is 5, which puts the right edge at 10 + 5 = 15. The near plane is
  // at -5 + 0.3 = -4.7.
  ExpectNear(cam->ScreenPointToRay(Vector2(1280, 360)).origin, {15, 0, -4.7f});
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), aspect);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForBothKinds) {
  for (bool ortho : {false, true}) {
    Camera* cam = Make(ortho ? "o" : "p", {3, 4, -10}, {20, 30, 0});
    cam->SetOrthographic(ortho);
    // The viewport covers x 320 to 960 and y 72 to 648, so all three sample points lie inside it.
    // The offset and the narrower aspect both enter the round trip.
    cam->SetRect({0.25f, 0.1f, 0.5f, 0.8f});
    for (Vector3 s : {Vector3(400, 100, 5), Vector3(900, 600, 50), Vector3(640, 360, 0.5f)}) {
      Vector3 w = cam->ScreenToWorldPoint(s);
      ExpectNear(cam->WorldToScreenPoint(w), s, 2e-3f);
      // The ray through the same screen point passes through that world point.
      Ray r = cam->ScreenPointToRay(s);
      Vector3 to = w - r.origin;
      // The direction has length 1, so the length of this cross product is the point's distance
      // from the ray.
      ExpectNear(Vector3::Cross(to, r.direction), {}, 2e-3f);
    }
  }
}

TEST_F(CameraTest, ViewportRectMapsPixels) {
  Camera* cam = Make("right half");
  cam->SetRect({0.5f, 0, 0.5f, 1});
  Rect pr = cam->pixelRect();
  EXPECT_FLOAT_EQ(pr.x, 640);
  EXPECT_FLOAT_EQ(pr.width, 640);
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
  // Pixel 960 is the middle of the right half (640 + 320), so it must give the straight-ahead ray.
  ExpectNear(cam->ScreenPointToRay(Vector2(960, 360)).direction, {0, 0, 1});
}

TEST_F(CameraTest, MainIsFirstEnabledTaggedCameraAndDrawOrderFollowsDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = Make("a");
  Camera* off = Make("b");
  off->gameObject()->SetTag("MainCamera");
  off->SetEnabled(false);
  Camera* hidden = Make("c");
  hidden->gameObject()->SetTag("MainCamera");
  hidden->gameObject()->SetActive(false);
  Camera* main = Make("d");
  main->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), main);
  off->SetEnabled(true);
  // Enabled last, yet it wins over the camera that was main: creation order decides, not the order
  // of enabling.
  EXPECT_EQ(Camera::main(), off);

  untagged->SetDepth(5);
  main->SetDepth(-1);
  auto order = rt.Service<RenderWorld>().CamerasInDrawOrder();
  // The camera on the inactive object is left out. The remaining three sort by rising depth, with
  // the one whose depth was never set falling between -1 and 5.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], main);
  EXPECT_EQ(order[1], off);
  EXPECT_EQ(order[2], untagged);

  // A destroyed camera leaves the registry.
  Destroy(untagged->gameObject());
  // The count is read after a tick, once the destruction has gone through.
  rt.Tick(1 / 60.f);
  EXPECT_EQ(rt.Service<RenderWorld>().CamerasInDrawOrder().size(), 2u);
  // A camera on an inactive object still answers rays.
  ExpectNear(hidden->ScreenPointToRay(Vector2(640, 360)).direction, {0, 0, 1});
}

}  // namespace
