/*
 * Loads level scenes through the registered content and checks what stands in them after one tick.
 * The choice of train and route travels in static members of UIcontrols and AllstationsContainer,
 * so it has to be set before LoadSceneNow; one test writes it directly, the other calls
 * HandOverForScene. Engine::Obj and AllstationsContainer::Obj then give access to the spawned
 * objects.
 */
#include "content/Content.h"

#include <gtest/gtest.h>

#include "content/LevelLaunch.h"
#include "content/TestLevel.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckStation.h"
#include "levelplay/train/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

TEST(ContentTest, TestLevelSpawnsTheChosenTrainAndSetsTheRoute) {
  // Storage in memory is opened first, so that the level does not start from values saved on the
  // machine.
  PlayerPrefs::OpenInMemory();
  Runtime rt;
  content::RegisterAll(rt);
  game::UIcontrols::Engineselected = 3;
  game::UIcontrols::LevelNumber = 2;
  game::AllstationsContainer::MainstationNumber = 1;
  game::AllstationsContainer::DestinationStationNumber = 2;
  game::AllstationsContainer::TargetSubStationName = "";
  ASSERT_TRUE(rt.LoadSceneNow(content::TestLevelLayout::kScene));
  rt.Tick(0.02f);
  game::Engine* e = game::Engine::Obj.get();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->_Allsounds.size(), 11u);
  EXPECT_GE(e->_Enginebodies.size(), 5u);
  // Starts at 1, as the tag is expected on the bodies after the first.
  for (size_t i = 1; i < e->_Enginebodies.size(); ++i)
    EXPECT_TRUE(e->_Enginebodies[i]->gameObject()->CompareTag("Playerbhogies"));
  // Of the five models only the chosen one, Model3, may exist; its animator has the zero-based
  // index 2.
  for (int m = 1; m <= 5; ++m)
    EXPECT_EQ(GameObject::Find("Model" + std::to_string(m)) != nullptr, m == 3) << m;
  EXPECT_EQ(e->Dooranimator.get(), e->_Allanimators[2].get());
  EXPECT_TRUE(e->Paths[0] && e->Paths[1]);
  auto* route = game::AllstationsContainer::Obj.get();
  ASSERT_TRUE(route);
  EXPECT_EQ(route->AssignTimervalue, 300);
  EXPECT_EQ(game::AllstationsContainer::TargetDestinationName, "GUJARAT");
  EXPECT_FALSE(route->_AllstationFinishpoints[1]->activeSelf());
  EXPECT_TRUE(route->_AllstationFinishpoints[2]->GetComponent<game::CheckStation>()->Finderobj->activeSelf());
  // Static members outlive this Runtime, so the selection is put back to 1 for tests that follow.
  game::UIcontrols::Engineselected = 1;
}

TEST(ContentTest, TheCabLooksOutOnTheSameSkyAsTheOutsideViews) {
  PlayerPrefs::OpenInMemory();
  Runtime rt;
  content::RegisterAll(rt);
  std::string why;
  ASSERT_TRUE(content::HandOverForScene(rt, "Levelscene", why)) << why;
  ASSERT_TRUE(rt.LoadSceneNow("Levelscene"));
  rt.Tick(0.02f);
  Camera* outside = Camera::main();
  ASSERT_TRUE(outside && game::Engine::Obj.get() && game::Engine::Obj->InteriorCamera.get());
  Camera* cab = game::Engine::Obj->InteriorCamera.get()->GetComponent<Camera>();
  ASSERT_TRUE(cab);
  EXPECT_EQ(outside->clearFlags(), CameraClearFlags::Skybox);
  EXPECT_EQ(cab->clearFlags(), outside->clearFlags());
  EXPECT_EQ(cab->backgroundColor(), outside->backgroundColor());
  // It sees out to where the fog has wholly hidden the land, so the land does not end short of the haze.
  const RenderSettings& sky = rt.Service<RenderWorld>().settings;
  // Needed first: fogEndDistance says nothing about what is hidden unless fog is on.
  ASSERT_TRUE(sky.fog);
  EXPECT_GE(cab->farClipPlane(), sky.fogEndDistance);
}

}  // namespace
