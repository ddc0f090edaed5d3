#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/art/GroundMesh.h"
#include "content/art/TrackArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

using namespace platform;
using content::art::TrackBed;

// The ballast's sides stop where they meet the ground, which hides the rest, and keep the texture the
// whole slope from (2.3, -0.3) up to the top's edge (1.4, 0.02) had there: texture u runs 0 to 1 from the
// foot up on the left side, from the top down on the right. A branch's bed lies lower, so it stops
// higher up its slope.
TEST(TrackArtTest, BallastSidesStopAtTheGroundTexturedAsTheWholeSlope) {
  for (TrackBed bed : {TrackBed::Main, TrackBed::Branch}) {
    SCOPED_TRACE(bed == TrackBed::Main ? "main" : "branch");
    Runtime rt;
    GameObject* g = GameObject::Create("Track");
    // Along +z, so that a point's offset across the path is its x.
    content::art::ShowTrack(g, {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, bed);
    const MeshPtr& m = g->GetComponent<MeshFilter>()->mesh();
    m->Restore();
    ASSERT_EQ(m->uv.size(), m->vertices.size());
    const float drop = bed == TrackBed::Branch ? 0.03f : 0.0f;
    float lowest = 0;
    for (size_t i = 0; i < m->vertices.size(); ++i) {
      const Vector3 v = m->vertices[i];
      const float y = v.y + drop;  // above the rails' foot, as in the bed's profile
      lowest = std::min(lowest, v.y);
      if (std::fabs(v.x) <= 1.4f + 1e-4f) {
        EXPECT_NEAR(y, 0.02f, 1e-4f);  // the top
        continue;
      }
      // On a side: on the line of the whole slope, with its u there.
      const float from_foot = (2.3f - std::fabs(v.x)) / 0.9f;
      EXPECT_NEAR(y, -0.3f + 0.32f * from_foot, 1e-4f);
      EXPECT_NEAR(m->uv[i].x, v.x < 0 ? from_foot : 1 - from_foot, 1e-4f);
    }
    EXPECT_NEAR(lowest, -content::art::kGroundBelowRail, 1e-4f) << "the sides reach down to the ground, no further";
  }
}
