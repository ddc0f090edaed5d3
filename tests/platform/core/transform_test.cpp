/*
 * Checks rotation read-back, the conversion between world and local poses, lookups under inactive
 * parents, and the world values and change reports of a Transform hierarchy. The hierarchy tests
 * create a Runtime first, since GameObject::Create works on the current one, and then read poses
 * back through the same Transform methods that game code calls. Kept world values are compared
 * with a hierarchy built anew from the same local values, so a stale value shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

struct EulerCase {
  Vector3 in;
  Vector3 out;
};

// The range is half open: -90 reads back as 270 and 450 as 90, and a full 360 must not come out.
// The test compares with a small tolerance, because the angles pass through a quaternion.
TEST(EulerTest, ReadBackIsNormalisedToZeroTo360) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{0, -90, 0}, {0, 270, 0}},      {{-10, 0, 0}, {350, 0, 0}},
      {{0, 180, 0}, {0, 180, 0}},      {{30, 45, 60}, {30, 45, 60}},    {{0, 450, 0}, {0, 90, 0}},
      {{0, 0, -30}, {0, 0, 330}},      {{80, 200, 10}, {80, 200, 10}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      EXPECT_NEAR(e[i], c.out[i], 2e-3) << "axis " << i << " of (" << c.in.x << "," << c.in.y << "," << c.in.z << ")";
    }
  }
}

TEST(EulerTest, AxesFollowTheLeftHandedYUpConvention) {
  // Yaw 90 turns forward (+z) to +x; pitch 90 turns forward down.
  Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  Vector3 d = Quaternion::Euler(90, 0, 0) * Vector3::Forward();
  EXPECT_NEAR(d.y, -1, 1e-5);
}

TEST(TransformTest, WorldAndLocalPosesComposeAndReparentingKeepsOrResetsThePose) {
  Runtime rt;
  auto* parent = GameObject::Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("c");
  child->transform()->SetPosition({10, 0, 5});
  // With true the child keeps its world pose and its local one is worked out anew. It stands at
  // (0, 0, 5) from the parent, which is (-5, 0, 0) on the parent's turned axes.
  child->transform()->SetParent(parent->transform(), true);
  Vector3 w = child->transform()->position();
  EXPECT_NEAR(w.z, 5, 1e-4);
  Vector3 l = child->transform()->localPosition();
  EXPECT_NEAR(l.x, -5, 1e-4);  // +z in the world is -x in a parent turned by 90
  child->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform()->position().z, 5, 1e-4);
  // With false the local values stay and the world pose changes. Local (10, 0, 5) under the parent
  // at (10, 0, 0) turned by 90 puts the child at (15, 0, -10) in the world.
  child->transform()->SetParent(parent->transform(), false);
  EXPECT_NEAR(child->transform()->localPosition().z, 5, 1e-4);
  // Inverse rotation of a vector: the world velocity seen in the object's own frame.
  Vector3 v = parent->transform()->InverseTransformDirection({1, 0, 0});
  // World +x is where the turned parent faces, so in its own frame the vector points along +z.
  EXPECT_NEAR(v.z, 1, 1e-5);
  EXPECT_EQ(parent->transform()->childCount(), 1);
  EXPECT_EQ(parent->transform()->Find("c"), child->transform());
}

TEST(TransformTest, InactiveParentHidesChildrenAndComponentLookupsSkipThem) {
  Runtime rt;
  struct Tagged : Behaviour {};
  auto* root = GameObject::Create("root");
  auto* kid = GameObject::Create("kid");
  kid->transform()->SetParent(root->transform());
  kid->AddComponent<Tagged>();
  EXPECT_NE(root->GetComponentInChildren<Tagged>(), nullptr);
  root->SetActive(false);
  EXPECT_FALSE(kid->activeInHierarchy());
  EXPECT_TRUE(kid->activeSelf());
  // The lookup goes by activeInHierarchy, not by the kid's own flag, which is still true. Passing
  // true on the next lookup takes in inactive objects as well.
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Tagged>(true), nullptr);
  EXPECT_EQ(rt.Find("kid"), nullptr);
  // The upward lookup starts at the object itself, and it finds the component although the root is
  // inactive.
  EXPECT_EQ(kid->GetComponentInParent<Tagged>(), kid->GetComponent<Tagged>());
}

}  // namespace

namespace {
TEST(EulerTest, WholeAnglesBuiltFromFloatsReadBackExactly) {
  for (float yaw : {90.0f, 180.0f, 270.0f, -180.0f}) {
    float back = Quaternion::Euler(0, yaw, 0).EulerAngles().y;
    // Compared with no tolerance: quarter and half turns must not pick up rounding on the way
    // through the quaternion. -180 is expected back as 180.
    EXPECT_EQ(back, yaw < 0 ? yaw + 360.0f : yaw);
  }
}
}  // namespace

namespace {

// A chain root -> mid -> leaf built fresh from local values: its world values are computed, never kept.
struct Chain {
  Transform *root, *mid, *leaf;
};
// Copies the local poses of r, m and l onto three new objects linked in that order. The sources
// need not be linked to each other, but r must have no parent, since a pose above it would be
// missing from the copy's world values.
Chain BuildChain(const Transform* r, const Transform* m, const Transform* l) {
  Chain c{GameObject::Create("r")->transform(), GameObject::Create("m")->transform(),
          GameObject::Create("l")->transform()};
  c.mid->SetParent(c.root, false);
  c.leaf->SetParent(c.mid, false);
  const Transform* src[] = {r, m, l};
  Transform* dst[] = {c.root, c.mid, c.leaf};
  for (int i = 0; i < 3; ++i) {
    dst[i]->SetLocalPosition(src[i]->localPosition());
    dst[i]->SetLocalRotation(src[i]->localRotation());
    dst[i]->SetLocalScale(src[i]->localScale());
  }
  return c;
}

TEST(TransformTest, KeptWorldValuesFollowEveryWriteAboveThem) {
  Runtime rt;
  Chain c = BuildChain(GameObject::Create("a")->transform(), GameObject::Create("b")->transform(),
                       GameObject::Create("c")->transform());
  Transform* other = GameObject::Create("other")->transform();
  other->SetPosition({5, -1, 2});
  other->SetRotation(Quaternion::Euler(0, 30, 0));
  struct Write {
    const char* what;
    std::function<void()> apply;
  };
  // The writes add up from one entry to the next, so their order matters: moving "other" reaches
  // the leaf only because the entry before it put mid under "other".
  const Write writes[] = {
      {"root moves", [&] { c.root->SetLocalPosition({1, 2, 3}); }},
      {"root turns", [&] { c.root->SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
      {"root scales", [&] { c.root->SetLocalScale({2, 1, 0.5f}); }},
      {"mid moves in world space", [&] { c.mid->SetPosition({-4, 0, 9}); }},
      {"mid turns in world space", [&] { c.mid->SetRotation(Quaternion::Euler(0, 90, 5)); }},
      {"leaf moves", [&] { c.leaf->SetLocalPosition({0, 1, 1}); }},
      {"mid goes under another parent", [&] { c.mid->SetParent(other, false); }},
      {"that parent moves", [&] { other->Translate({0, 3, 0}); }},
  };
  for (const Write& w : writes) {
    // Read everything first, so each value is kept when the write comes.
    (void)c.leaf->position(), (void)c.leaf->rotation(), (void)c.leaf->lossyScale();
    (void)c.mid->position(), (void)c.mid->rotation();
    uint64_t before = c.leaf->version();
    w.apply();
    // Asked for after the write, because the reparenting entry replaces the root with "other".
    Transform* top = c.mid->parent();
    Chain fresh = BuildChain(top, c.mid, c.leaf);
    SCOPED_TRACE(w.what);
    // The version must change for a write at any level above the leaf, as well as for a write to
    // the leaf itself.
    EXPECT_NE(c.leaf->version(), before);
    // Exact equality holds because both chains work out their world values from the same local
    // ones.
    EXPECT_EQ(c.leaf->position(), fresh.leaf->position());
    EXPECT_EQ(c.leaf->rotation(), fresh.leaf->rotation());
    EXPECT_EQ(c.leaf->lossyScale(), fresh.leaf->lossyScale());
    EXPECT_EQ(c.mid->position(), fresh.mid->position());
  }
}

TEST(TransformTest, AWatchedTransformIsReportedOnceAChangeUntilItIsReadAgain) {
  Runtime rt;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  Transform* c = GameObject::Create("c")->transform();
  b->SetParent(a);
  c->SetParent(b);
  std::vector<int> changed;
  c->Watch(&changed, 7);
  a->SetLocalPosition({1, 0, 0});
  // The write was two levels up, yet the watched transform's own number, 7, is what gets added to
  // the list.
  EXPECT_EQ(changed, std::vector<int>{7});
  b->SetLocalPosition({0, 1, 0});  // not read since: no second report
  c->SetLocalPosition({0, 0, 1});
  EXPECT_EQ(changed, std::vector<int>{7});
  changed.clear();
  c->Watch(&changed, 7);  // taken in: watched again from here
  b->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(changed, std::vector<int>{7});
  changed.clear();
  // A null list ends the watch, so the next write above adds nothing.
  c->Watch(nullptr, -1);
  a->SetLocalPosition({2, 0, 0});
  EXPECT_TRUE(changed.empty());
}

}  // namespace
