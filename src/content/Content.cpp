/*
 * Connects the game's content to the runtime: one function reads the data files, the other
 * registers pages, resources and scenes. Resources are registered under string names, so renaming
 * one here also means changing its lookups.
 */
#include "content/Content.h"

#include "common/GameConfigure.h"
#include "content/Level1.h"
#include "content/LevelWorld.h"
#include "content/TestLevel.h"
#include "content/TestLevelPlay.h"
#include "content/TrainResource.h"
#include "content/demo_pages/DemoPages.h"
#include "content/menu/MenuScene.h"
#include "content/promotion/PromotionTemplate.h"
#include "content/startup/StartupScene.h"
#include "content/world/GameData.h"
#include "content/world/WorldScene.h"
#include "content/PageWiring.h"
#include "platform/core/Prefab.h"

namespace content {

// The world:: qualifier selects the loader of the same name; without it this function's own name
// would be found.
bool LoadGameData(std::string& error) { return world::LoadGameData(world::GameDataDir(), error); }

void RegisterAll(platform::Runtime& rt) {
  WireManagerPages();
  rt.AddResource<platform::Prefab>("Train", MakeTrainPrefab());
  rt.AddResource<platform::Prefab>("MoreGames", MakePromotionTemplate());
  rt.AddResource<game::GameConfigure>("GameConfigure", MakeTestLevelConfig());
  AddTestLevelPlayResources(rt);
  RegisterStationSounds(rt);
  world::RegisterWorld(rt);
  // The builder is passed as a function and not called here, whereas the Make functions above run
  // during registration.
  rt.RegisterScene(StartupLayout::kScene, StartupLayout::kBuildIndex, BuildStartup);
  rt.RegisterScene(TestLevelLayout::kScene, TestLevelLayout::kBuildIndex, BuildTestLevel);
  RegisterLevel1(rt);
  RegisterDemoPages(rt);
  menu::RegisterMenu(rt);
}

}  // namespace content
