/*
 * Checks how a level number is read from an object's name, and how the container uses it when the
 * scene loads to switch on the entry that matches the static level number. The scene callback
 * fills the container's list before it returns.
 */
#include "menus/pages/Levelscontainer.h"

#include <gtest/gtest.h>

#include "levelplay/hud/UIcontrols.h"
#include "platform/core/Runtime.h"

using game::Levelscontainer;
using namespace platform;

TEST(Levelscontainer, ReadsTheNumberAfterFiveCharacters) {
  // The letters of the prefix do not matter, just its length: Stage90 gives 90. Lvl1 is too short
  // to hold a number, and the last one does not fit an int, so both give -1.
  const struct {
    const char* name;
    int level;
  } cases[] = {{"Level12", 12},  {"Level2", 2},   {"Stage90", 90}, {"Level", -1},           {"Levelx", -1},
               {"Level12a", -1}, {"Level-3", -1}, {"Lvl1", -1},    {"Level99999999999", -1}};
  for (const auto& c : cases) EXPECT_EQ(Levelscontainer::LevelOf(c.name), c.level) << c.name;
}

TEST(Levelscontainer, SwitchesOnOnlyThePlayedLevelAndLeavesTheRest) {
  Runtime rt;
  game::UIcontrols::LevelNumber = 7;
  rt.RegisterScene("Level", 3, [] {
    std::vector<GameObject*> entries;
    for (const char* n : {"Level6", "Level7", "Level70", "Levelseven"}) {
      GameObject* g = GameObject::Create(n);
      g->SetActive(false);
      entries.push_back(g);
    }
    // Another entry already on stays on.
    entries.push_back(GameObject::Create("Level8"));
    auto* c = GameObject::Create("Levelscontainer")->AddComponent<Levelscontainer>();
    for (auto* g : entries) c->Alllevels.push_back(g);
    c->Alllevels.push_back(nullptr);
  });
  rt.LoadSceneNow("Level");
  auto active = [](const char* n) {
    GameObject* g = nullptr;
    for (auto* o : Runtime::Current().AllObjects())
      if (o->name() == n) g = o;
    return g && g->activeSelf();
  };
  EXPECT_FALSE(active("Level6"));
  EXPECT_TRUE(active("Level7"));
  EXPECT_FALSE(active("Level70"));
  EXPECT_FALSE(active("Levelseven"));
  EXPECT_TRUE(active("Level8"));
  // The number is static and outlives this test.
  game::UIcontrols::LevelNumber = 2;
}
