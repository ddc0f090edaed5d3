/*
 * Covers the components that feed the renderer: mesh and sprite renderers, trails, text, fonts and
 * textures. Each component test makes its own Runtime, adds a component to a new object and reads
 * back the registry or the geometry built from its settings. Time passes only through explicit
 * ticks, which is what makes trail ages and deferred destruction predictable. Fonts and textures
 * are also given bad input, which must end in null and an error text.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

namespace {

TEST(RenderersTest, RegistryFollowsLifetimeAndVisibilityFollowsFlags) {
  Runtime rt;
  auto* go = GameObject::Create("box");
  go->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box());
  auto* r = go->AddComponent<MeshRenderer>();
  auto& world = rt.Service<RenderWorld>();
  ASSERT_EQ(world.renderers().size(), 1u);
  ASSERT_NE(r->mesh(), nullptr);
  EXPECT_TRUE(r->visible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->visible());
  r->SetEnabled(true);
  go->SetActive(false);
  // Visibility needs both the renderer's own flag and an active object; enabled() reports the flag
  // alone.
  EXPECT_FALSE(r->visible());
  EXPECT_TRUE(r->enabled());
  Destroy(go);
  rt.Tick(1 / 60.f);
  EXPECT_TRUE(world.renderers().empty());
}

TEST(RenderersTest, SpriteSwapRebuildsTheQuad) {
  Runtime rt;
  auto tex = std::make_shared<Texture>(200, 100);
  auto* sr = GameObject::Create("gear")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sr->quad(), nullptr);
  sr->SetSprite(Sprite::Create(tex, Rect{0, 0, 100, 100}, {0.5f, 0.5f}, 100));
  ASSERT_NE(sr->quad(), nullptr);
  // 100 pixels at 100 pixels per unit make 1 unit.
  EXPECT_NEAR(sr->quad()->bounds().size().x, 1.0f, 1e-5f);
  sr->SetSprite(Sprite::Create(tex, Rect{100, 0, 100, 50}, {0, 0}, 50));
  // The new sprite is 50 pixels high at 50 per unit, again 1 unit. Its pivot at the corner moves
  // the left edge to 0, and its rect starts at pixel 100 of 200, hence u = 0.5.
  EXPECT_NEAR(sr->quad()->bounds().size().y, 1.0f, 1e-5f);
  EXPECT_NEAR(sr->quad()->bounds().min.x, 0.0f, 1e-5f);
  EXPECT_NEAR(sr->quad()->uv[0].x, 0.5f, 1e-5f);
}

TEST(RenderersTest, TrailGrowsWithMovementAgesOutAndClears) {
  Runtime rt;
  auto* go = GameObject::Create("train");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(1.0f);
  for (int i = 0; i < 30; ++i) {
    go->transform()->SetPosition({i * 0.5f, 0, 0});
    rt.Tick(0.02f);
  }
  // 30 ticks of 0.02 s take 0.6 s, less than the 1 s lifetime, so the point from each tick is
  // still there.
  EXPECT_EQ(trail->positionCount(), 30);
  // Standing still for over a second lets every point expire.
  rt.RunFrames(60, 0.02f);
  // 60 frames of 0.02 s are 1.2 s. One point may remain, for the place where the object stands.
  EXPECT_LE(trail->positionCount(), 1);
  go->transform()->SetPosition({100, 0, 0});
  rt.Tick(0.02f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  // Time 0 erases and stops emitting.
  go->transform()->SetPosition({200, 0, 0});
  rt.Tick(0.02f);
  trail->SetTime(0);
  go->transform()->SetPosition({300, 0, 0});
  rt.Tick(0.02f);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderersTest, TextMeshAnchorsItsGlyphs) {
  Runtime rt;
  auto* tm = GameObject::Create("clock")->AddComponent<TextMesh>();
  tm->SetText("12:30");
  tm->SetAnchor(TextAnchor::MiddleCenter);
  const MeshPtr& m = tm->GlyphMesh();
  // Without a font the rest of this test is skipped, so it passes no judgement on anchoring there.
  if (!m) GTEST_SKIP() << "no font installed";
  // Five characters with four vertices each.
  ASSERT_EQ(m->vertexCount(), 5 * 4);
  Bounds b = m->bounds();
  EXPECT_NEAR(b.center().x, 0, 0.1f);
  EXPECT_GT(b.size().x, 1.0f);
  tm->SetAnchor(TextAnchor::LowerLeft);
  // The mesh is fetched again after each change, since the earlier bounds belong to the old
  // anchor.
  EXPECT_GE(tm->GlyphMesh()->bounds().min.x, -0.01f);
  EXPECT_GE(tm->GlyphMesh()->bounds().min.y, -0.01f);
  tm->SetText("");
  EXPECT_EQ(tm->GlyphMesh()->vertexCount(), 0);
}

TEST(RenderersTest, MissingFontIsAClearErrorAndNotACrash) {
  std::string logged;
  // The sink writes to a local string by reference, so it has to be removed before the test
  // returns. The checks in between use EXPECT, which does not return early and skip that.
  int sink = Log::AddSink([&](LogLevel, std::string_view m) { logged += std::string(m); });
  Font::SetDefaultPath("/nonexistent/font.ttf");
  {
    Runtime rt;
    auto* tm = GameObject::Create("t")->AddComponent<TextMesh>();
    tm->SetText("hello");
    EXPECT_EQ(tm->GlyphMesh(), nullptr);
  }
  Font::SetDefaultPath("");
  Log::RemoveSink(sink);
  EXPECT_NE(logged.find("/nonexistent/font.ttf"), std::string::npos) << logged;
  std::string err;
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf", &err), nullptr);
  EXPECT_NE(err.find("not found"), std::string::npos);
}

TEST(RenderersTest, TexturesDecodeOrFailCleanly) {
  std::string err;
  const uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(Texture::Decode(junk, sizeof junk, &err), nullptr);
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(Texture::Decode(nullptr, 0, &err), nullptr);
  EXPECT_EQ(Texture::Load("/nonexistent.png", &err), nullptr);
  Texture t(4, 2, Color::Black());
  t.SetPixel(0, 0, Color::White());  // bottom-left
  EXPECT_EQ(t.GetPixel(0, 0), Color::White());
  // Row 1, column 0 of a 4 wide image with 4 bytes a pixel is byte 16. Rows are stored top first,
  // while SetPixel counts y from the bottom.
  EXPECT_EQ(t.pixels()[(1 * 4 + 0) * 4], 255);  // stored in the last row
  // Reading outside the image gives the clear colour.
  EXPECT_EQ(t.GetPixel(9, 9), Color::Clear());
}

}  // namespace
