/*
 * Plays level 2 with engine 1 through the level driver and checks its content as a whole. The
 * first test is one continuous run: couple, let the passengers board, drive off past the other
 * train's start trigger, wait for the scenery, then fail the level to mute the stations. Each
 * stage relies on the state left by the one before, so their order matters. The second test is
 * geometric: it walks along the track lines and train runs and reports scenery whose drawn box
 * comes too close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/Boarding.h"
#include "content/LevelWorld.h"
#include "content/art/Scenery.h"
#include "fixtures/LevelDriver.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/Charactermove.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/Enableallnow.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

using namespace platform;
using L = content::LevelWorldLayout;

namespace {

TEST(LevelWorldTest, TestLevelBoardsItsPassengersStartsItsTrafficAndAnnouncesItsStations) {
  // The fixed seed makes random choices repeat from run to run. Level and engine numbers are
  // statics that outlive a runtime, so each test sets its own before it constructs the driver.
  Random::InitState(3);
  game::UIcontrols::LevelNumber = 2;
  game::UIcontrols::Engineselected = 1;
  Runtime rt;
  fixtures::LevelDriver d(rt);
  auto* route = game::AllstationsContainer::Obj.get();
  ASSERT_TRUE(route);
  ASSERT_FALSE(route->_Allstationanouncements.empty());
  for (auto& a : route->_Allstationanouncements) {
    ASSERT_TRUE(a);
    auto sources = a->Sources();
    ASSERT_EQ(sources.size(), 3u);
    ASSERT_TRUE(sources[0]->clip()) << a->StationName;
    EXPECT_EQ(sources[0]->clip()->name(), a->StationName);
    EXPECT_TRUE(sources[1]->clip() && sources[2]->clip());
  }
  auto* chars = game::CharactersHandler::Obj.get();
  ASSERT_TRUE(chars);
  ASSERT_EQ(chars->_Allchars.size(), static_cast<size_t>(content::BoardingLayout::kPassengers));
  auto* ai = rt.FindObjectOfType<game::AItrain>();
  ASSERT_TRUE(ai);
  EXPECT_FALSE(ai->_Thisanim->enabled());

  // Back on, couple and board: the passengers are seated in the first coach within the 5 s pause.
  d.SetThrottle(1, 0.5f);
  // The condition is polled for a limited number of frames, so a train that never couples fails
  // here and does not hang the test.
  ASSERT_TRUE(d.FramesUntil([&] { return d.engine()->isEngineattached; }, 5000));
  d.SetThrottle(1, 0.0f);
  for (auto& c : chars->_Allchars) EXPECT_TRUE(c->IsWalk);
  d.Frames(200);
  // The engine still idling shows that the pause is not over yet, so the seats below were taken
  // during it and not afterwards.
  EXPECT_TRUE(d.engine()->IsEngingIdle);
  for (auto& c : chars->_Allchars) {
    EXPECT_TRUE(c->seated());
    // Being parented to the coach is what carries a passenger along. The distance check after
    // driving off confirms that nobody was left at the platform.
    EXPECT_TRUE(c->transform()->IsChildOf(d.engine()->_Enginebodies[1]->transform()));
  }

  // Driving off passes the computer-driven train's start trigger.
  d.Frames(40);
  d.SetThrottle(1, 2.0f);
  ASSERT_TRUE(d.FramesUntil([&] { return ai->_Thisanim->enabled(); }, 3000));
  // The position is that of the loco's origin, not of the part that touches the trigger, hence the
  // 10 units of slack.
  EXPECT_GT(d.loco()->transform()->position().z, L::kAIStartZ - 10);
  EXPECT_TRUE(ai->_Allbogies[0]->gameObject()->GetComponent<AudioSource>()->isPlaying());
  d.Frames(100);
  // The train starts at kAIFrom and runs towards lower z, so a smaller value shows that it has
  // really moved.
  EXPECT_LT(ai->transform()->position().z, L::kAIFrom);
  for (auto& c : chars->_Allchars)
    EXPECT_LT(Vector3::Distance(c->transform()->position(), d.engine()->_Enginebodies[1]->transform()->position()),
              4.0f);

  // By 12.4 s after the start every scenery piece is on.
  auto* scenery = game::Enableallnow::Instanceobj.get();
  ASSERT_TRUE(scenery);
  EXPECT_EQ(scenery->count, 77);
  for (auto& piece : scenery->obj) EXPECT_TRUE(piece->activeSelf());
  EXPECT_FALSE(game::CheckTrigger::IsCrashed);

  // The stations keep announcing until the level ends, which mutes every player.
  bool announced = false;
  for (auto& a : route->_Allstationanouncements)
    for (auto& s : a->Sources()) announced = announced || s->isPlaying();
  // One player sounding at this moment is enough; the mute check below, in contrast, covers every
  // player of every station.
  EXPECT_TRUE(announced);
  game::UIcontrols::Obj->ShowLevelFail();
  for (auto& a : route->_Allstationanouncements)
    for (auto& s : a->Sources()) EXPECT_TRUE(s->mute());
}

// The world box (x, z) of what `go` and its children draw.
struct Area {
  // The bounds start inverted, so the first point sets all four: a point at x 5 makes both x0 and
  // x1 5. If nothing is drawn, x0 stays above x1, which the test uses to detect an empty piece.
  float x0 = 1e9f, z0 = 1e9f, x1 = -1e9f, z1 = -1e9f;
  // Height is ignored. The margin widens the box on each side: with x0 10, x1 20 and margin 2, x
  // may lie strictly between 8 and 22.
  bool Holds(const Vector3& p, float margin) const {
    return p.x > x0 - margin && p.x < x1 + margin && p.z > z0 - margin && p.z < z1 + margin;
  }
};
Area Drawn(GameObject* go) {
  Area a;
  for (MeshFilter* f : go->GetComponentsInChildren<MeshFilter>())
    for (const Vector3& v : f->mesh()->vertices) {
      // Each vertex goes to world space by itself, so turned and scaled parts are measured by
      // their real extent. A filter must have a mesh, as it is dereferenced directly.
      const Vector3 p = f->transform()->TransformPoint(v);
      a.x0 = std::min(a.x0, p.x), a.x1 = std::max(a.x1, p.x);
      a.z0 = std::min(a.z0, p.z), a.z1 = std::max(a.z1, p.z);
    }
  return a;
}

TEST(LevelWorldTest, TestLevelsSceneryAndStandingTrainKeepClearOfEveryTrackAndTrainRun) {
  game::UIcontrols::LevelNumber = 2;
  game::UIcontrols::Engineselected = 1;
  Runtime rt;
  fixtures::LevelDriver d(rt);
  // Every track piece, and the runs of the trains that move without one.
  std::vector<std::vector<Vector3>> runs = content::art::TrackLines();
  runs.push_back({{L::kAITrack, 0, L::kAIFrom}, {L::kAITrack, 0, L::kAITo}});
  runs.push_back({{L::kPassByX, 0, -200}, {L::kPassByX, 0, 200}});
  std::vector<std::pair<std::string, GameObject*>> pieces;
  for (const char* name : {"Hills", "Lakes"}) {
    auto prefab = rt.LoadResource<Prefab>(std::string("ThemePieces/") + name);
    ASSERT_TRUE(prefab) << name;
    // The pose stored in the prefab is used, because the test judges where the piece belongs in
    // the level and not just its shape.
    pieces.push_back({name, Instantiate(*prefab, prefab->position, prefab->rotation)});
  }
  pieces.push_back({"GOATrain", GameObject::Find("GOATrain")});
  for (const auto& [name, go] : pieces) {
    ASSERT_TRUE(go) << name;
    const Area a = Drawn(go);
    ASSERT_LT(a.x0, a.x1) << name << " draws nothing";
    // Half a car's width and a little room.
    constexpr float kClear = 2.0f;
    for (const auto& run : runs)
      for (size_t i = 0; i + 1 < run.size(); ++i) {
        const float len = Vector3::Distance(run[i], run[i + 1]);
        // Samples lie one unit apart: a segment 10.5 long is tested at 0 to 10, and its end point
        // is the start of the next segment, if there is one.
        for (float t = 0; t <= len; t += 1.0f) {
          const Vector3 p = Vector3::Lerp(run[i], run[i + 1], t / len);
          if (a.Holds(p, kClear)) {
            ADD_FAILURE() << name << " stands on the run through (" << p.x << ", " << p.z << ")";
            // Leaves this segment only. One failure per segment keeps the output short, while the
            // other segments and pieces are still examined.
            break;
          }
        }
      }
  }
}

}  // namespace
