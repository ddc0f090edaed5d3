#include "physics_test_util.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // Along +z from the origin: a box on "Ignore Raycast", a trigger, a lever on "Controls3d" under a
    // body, a disabled box, a box on an inactive object, then a wall.
    fixtures::MakeBox("Ignored", {0, 0, 5}, {2, 2, 1}, LayerMask::kIgnoreRaycast);
    fixtures::MakeBox("Zone", {0, 0, 10}, {2, 2, 1}, 0, true);
    Rigidbody* panel = fixtures::MakeBody("Panel", {0, 0, 15}, {0.1f, 0.1f, 0.1f}, 0, true);
    panel->transform()->SetPosition({0, 5, 15});
    lever = fixtures::MakeBox("Horizontaldrag", {0, 0, 15}, {2, 2, 1}, LayerMask::NameToLayer("Controls3d"));
    lever->transform()->SetParent(panel->transform());
    fixtures::MakeBox("Disabled", {0, 0, 20}, {2, 2, 1})->GetComponent<BoxCollider>()->SetEnabled(false);
    fixtures::MakeBox("Hidden", {0, 0, 25}, {2, 2, 1})->SetActive(false);
    fixtures::MakeBox("Wall", {0, 0, 40}, {2, 2, 1});
  }
  GameObject* lever = nullptr;
};

TEST_F(RaycastTest, ClosestHitByMaskAndLength) {
  struct Case {
    int mask;
    float length;
    const char* hit;  // nullptr: no hit
    float distance;
  } cases[] = {
      {Physics::kDefaultRaycastLayers, Mathf::Infinity, "Zone", 9.5f},  // triggers are hit
      {Physics::kAllLayers, Mathf::Infinity, "Ignored", 4.5f},
      {LayerMask::GetMask("Controls3d"), Mathf::Infinity, "Horizontaldrag", 14.5f},
      {LayerMask::GetMask("Controls3d"), 14.0f, nullptr, 0},
      {LayerMask::GetMask("UI"), Mathf::Infinity, nullptr, 0},
      {LayerMask::GetMask("Default"), 100.0f, "Zone", 9.5f},
      {1 << 3, 1000.0f, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool got = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, c.length, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(got) << c.mask;
      continue;
    }
    ASSERT_TRUE(got) << c.mask;
    EXPECT_EQ(hit.transform->gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
  }
}

TEST_F(RaycastTest, SkipsDisabledAndInactiveCollidersAndNamesTheCollidersOwnObject) {
  Ray ray{{0, 0, 18}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.transform->gameObject()->name(), "Wall");
  // The lever's hit names the lever, not the body above it.
  ASSERT_TRUE(
      Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, Mathf::Infinity, LayerMask::GetMask("Controls3d")));
  EXPECT_EQ(hit.transform, lever->transform());
  EXPECT_EQ(hit.rigidbody->gameObject()->name(), "Panel");
  // Turned off and on again between frames.
  lever->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(
      Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, Mathf::Infinity, LayerMask::GetMask("Controls3d")));
  lever->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(
      Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, Mathf::Infinity, LayerMask::GetMask("Controls3d")));
  // Moved by the game since the last step: seen where it is now.
  lever->transform()->SetPosition({0, 0, 30});
  ASSERT_TRUE(
      Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, Mathf::Infinity, LayerMask::GetMask("Controls3d")));
  EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST(LayerMaskTest, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Wheel"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Controls3d"), LayerMask::kControls3d);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::GetMask("Default", "Controls3d"), 1 | (1 << LayerMask::kControls3d));
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0);
  EXPECT_EQ(LayerMask::LayerToName(8), "Wheel");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

}  // namespace
}  // namespace physics_test
