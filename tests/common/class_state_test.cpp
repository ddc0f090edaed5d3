/*
 * Checks that ClassState puts registered static members back to the values they held when Keep was
 * called, so that one run's level choice, mute switch and subscribers do not reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ClassState.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/hud/UIcontrols.h"
#include "menus/pages/Settingspage.h"
#include "menus/popups/RatePage.h"

namespace {
struct Counter {
  static inline int calls = 5;
  static inline std::string label = "first";
  // Must come after calls and label: these statics are initialised in order of definition, and
  // Keep has to see 5 and "first".
  static inline const bool kept_ = common::ClassState::Keep(calls, label);
};
}  // namespace

TEST(ClassStateTest, ResetPutsBackTheFirstValueNotTheTypesDefault) {
  Counter::calls = 9;
  Counter::label = "changed";
  common::ClassState::ResetAll();
  EXPECT_EQ(Counter::calls, 5);
  EXPECT_EQ(Counter::label, "first");
  Counter::calls = 1;
  common::ClassState::ResetAll();  // a second reset goes back to the same first value
  EXPECT_EQ(Counter::calls, 5);
}

TEST(ClassStateTest, TheHandOverIntoALevelAndTheMuteSwitchStartAfresh) {
  game::UIcontrols::LevelNumber = 40;
  game::UIcontrols::Engineselected = 4;
  game::AllstationsContainer::MainstationNumber = 7;
  game::AllstationsContainer::TargetSubStationName = "Kota";
  game::Settingspage::isMute = true;
  int rated = 0;
  // The callback holds `rated` by reference, so a subscription that survived the test would
  // outlive the variable.
  game::RatePage::RateSuccessCallBack.Add([&] { ++rated; });
  common::ClassState::ResetAll();
  EXPECT_EQ(game::UIcontrols::LevelNumber, 2);
  EXPECT_EQ(game::UIcontrols::Engineselected, 1);
  EXPECT_EQ(game::AllstationsContainer::MainstationNumber, 1);
  EXPECT_EQ(game::AllstationsContainer::TargetSubStationName, "");
  EXPECT_FALSE(game::Settingspage::isMute);
  EXPECT_FALSE(game::RatePage::RateSuccessCallBack.HasSubscribers());
  game::RatePage::RateSuccessCallBack.Raise();
  EXPECT_EQ(rated, 0);
}
