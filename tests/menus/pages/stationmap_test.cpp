/*
 * Drives the level page's station map: stepping through pairs, the moving train, the state list,
 * buying and launching. A pair is a start station, a slot from 0 to 8 and the destination that
 * slot leads to, normally (start + 1 + slot) % 10. The three indexes are static fields that the
 * tests set directly before they call the page's actions, while coins and open pairs live in
 * PlayerPrefs. SetUp opens the page and waits for its first map, so each test begins with a drawn
 * pair.
 */
#include <limits>
#include <set>

#include "fixtures/MenuPagesRig.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/CheckToggle.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"

using game::Levelselction;
using game::Upgradepage;
using platform::Vector3;

namespace {

// In station index order, so kNames[i] is the text expected for index i.
const char* const kNames[10] = {"MADHYA PRADESH", "BIHAR",   "KERALA",    "TELANGANA", "WEST BENGAL",
                                "KASHMIR",        "GUJARAT", "KARNATAKA", "RAJASTHAN", "DELHI"};

class StationMapTest : public MenuPagesTest {
 protected:
  // The base SetUp has to come first, because OpenPage uses the page it provides.
  void SetUp() override {
    MenuPagesTest::SetUp();
    OpenPage();
  }
  // The level page opens and draws its map a quarter second later.
  void OpenPage() {
    level_->ShowLevelSelection();
    Seconds(0.3f);
  }
  // Writes the statics without any check or redraw. Tests use this to set up slots and
  // destinations that do not belong together, so that a value the page works out anew can be told
  // from one it left alone.
  static void Pair(int s, int t, int d) {
    Levelselction::Startpointindex = s;
    Levelselction::Tempdestinationindex = t;
    Levelselction::Destinationpointindex = d;
  }
  static void ExpectPair(int s, int t, int d) {
    EXPECT_EQ(Levelselction::Startpointindex, s);
    EXPECT_EQ(Levelselction::Tempdestinationindex, t);
    EXPECT_EQ(Levelselction::Destinationpointindex, d);
  }
  // The page opening's map redraw.
  void Redraw() { level_->Showtotalmapnow(); }
  Vector3 TrainAt() const { return level_->Trainobj->transform()->position(); }
  Vector3 Marker(const std::vector<platform::Ref<platform::GameObject>>& m, int i) const {
    return m[static_cast<size_t>(i)]->transform()->position();
  }
  platform::TrailRenderer* Trail() const { return level_->_Trailrenderobj.get(); }
  // Ownership is a string with one character per start and destination, at s * 10 + d: the pair 1
  // to 4 is character 14. The stored string must already reach that far.
  static void OpenPair(int s, int d) {
    std::string levels = platform::PlayerPrefs::GetString(Upgradepage::Totallevelsunlocked);
    levels[static_cast<size_t>(s * 10 + d)] = '1';
    platform::PlayerPrefs::SetString(Upgradepage::Totallevelsunlocked, levels);
  }
};

TEST_F(StationMapTest, StartSteppingCyclesSkipsTheDestinationAndLeavesTheMapAsItWas) {
  // Besides plain steps, the rows cover the wrap at both ends and the skip. From 9 with
  // destination 0, a step forward wraps to 0, finds the destination there and goes on to 1.
  const struct {
    int s, d, dir, expect;
  } cases[] = {{9, 3, +1, 0}, {0, 3, -1, 9}, {1, 3, -1, 0}, {2, 3, +1, 4},
               {4, 3, -1, 2}, {9, 0, +1, 1}, {0, 9, -1, 8}};
  for (const auto& c : cases) {
    // Slot 5 is there to be replaced: a new start must put the slot back to 0 and take the station
    // after it as destination.
    Pair(c.s, 5, c.d);
    // The result is dropped, so the check after the step sees a click made by the step itself.
    Clicked();
    if (c.dir > 0)
      level_->StartpointNextAction();
    else
      level_->StartpointPrevAction();
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Levelselction::Startpointindex, c.expect) << c.s << " " << c.dir;
    EXPECT_EQ(Levelselction::Tempdestinationindex, 0);
    EXPECT_EQ(Levelselction::Destinationpointindex, (c.expect + 1) % 10);
  }

  Pair(0, 0, 1);
  // Draws the pair first, so there are known markers and a known train position to compare with
  // after the step.
  Redraw();
  const Vector3 before = TrainAt();
  level_->StartpointNextAction();  // start 2 (1 is the destination), destination 3
  ExpectPair(2, 0, 3);
  EXPECT_EQ(Text(level_->Startpointtext), kNames[2]);
  EXPECT_EQ(Text(level_->Endpointext), kNames[3]);
  EXPECT_TRUE(Shown(level_->Soucestates[0]));  // the map still shows the previous pair
  EXPECT_TRUE(Shown(level_->DestinationStates[1]));
  EXPECT_FALSE(Shown(level_->Soucestates[2]));
  EXPECT_EQ(TrainAt(), before);
}

TEST_F(StationMapTest, DestinationSteppingWrapsAndSkipsTheStartOnce) {
  // Slots wrap between 0 and 8: from start 0, a step back from slot 0 gives slot 8, destination 9.
  // Destinations come from the game data, where slot 4 of start 2 holds 2 itself, so stepping from
  // there goes from 3 to 5 and back from 5 to 3.
  const struct {
    int s, t, dir, t_after, d_after;
  } cases[] = {
      {0, 8, +1, 0, 1}, {0, 0, -1, 8, 9}, {3, 4, +1, 5, 9}, {2, 3, +1, 5, 8},  // slot 4 leads back to start 2
      {2, 5, -1, 3, 6},
  };
  for (const auto& c : cases) {
    Pair(c.s, c.t, (c.s + 1 + c.t) % 10);
    if (c.dir > 0)
      level_->DestinationpointNextAction();
    else
      level_->DestinationpointPrevAction();
    ExpectPair(c.s, c.t_after, c.d_after);
    EXPECT_TRUE(level_->DestinationStates[static_cast<size_t>(c.d_after)]->activeSelf());
  }
}

TEST_F(StationMapTest, TheMapTrainWaitsAtTheStartUntilAllowedThenApproachesTheMarker) {
  Pair(0, 0, 1);
  Redraw();
  level_->DestinationpointNextAction();  // destination 2
  const Vector3 start = Marker(level_->Soucestates, 0), end = Marker(level_->DestinationStates, 2);
  EXPECT_EQ(TrainAt(), start);
  // The trail is switched off while the train is put back at the start, and gets its length again
  // later even if the train may not move.
  EXPECT_EQ(Trail()->time(), 0);
  // The trail texture repeats ten times per unit of distance, rounded up: a distance of 0.43 gives
  // 5 repeats.
  EXPECT_FLOAT_EQ(Trail()->material().mainTextureScale.x, std::ceil(Vector3::Distance(start, end) * 10));
  Seconds(1);
  EXPECT_EQ(Trail()->time(), Levelselction::kTrailTime);
  EXPECT_EQ(TrainAt(), start);  // not yet allowed to travel

  // Permission alone does not move the train of the pair already drawn; it takes effect with the
  // next redraw, which the step below causes.
  level_->CallMethod("Enableshownow");
  EXPECT_EQ(TrainAt(), start);
  level_->DestinationpointNextAction();  // destination 3
  const Vector3 end3 = Marker(level_->DestinationStates, 3);
  Seconds(0.2f);
  EXPECT_EQ(TrainAt(), start);  // waits 0.25 s
  Seconds(0.1f);
  const float gap = Vector3::Distance(TrainAt(), end3);
  EXPECT_LT(gap, Vector3::Distance(start, end3));
  Seconds(3);
  const float later = Vector3::Distance(TrainAt(), end3);
  EXPECT_LT(later, gap);
  EXPECT_LT(later, 1e-2f);
  // It stays on its way and never passes the marker.
  EXPECT_NEAR(Vector3::Distance(start, TrainAt()) + later, Vector3::Distance(start, end3), 1e-2f);
}

TEST_F(StationMapTest, FirstUseHintsLeadThroughTheListAndTheChoiceIsStored) {
  EXPECT_TRUE(Shown(level_->Showhand1));
  EXPECT_FALSE(ButtonEnabled(level_->Playbtn));
  EXPECT_FALSE(ButtonEnabled(level_->Backbutton));
  // Start 4 is set before the list opens, so the loop below must find the fourth index, and no
  // other, ticked.
  Pair(4, 0, 5);
  Click(level_->Dropdownbuttondown);
  EXPECT_TRUE(Selected());
  EXPECT_TRUE(level_->_Listanim->IsTriggerSet("Listdown"));
  EXPECT_FALSE(Shown(level_->Dropdownbuttondown));
  EXPECT_FALSE(Shown(level_->Dropdownupbutton));
  EXPECT_FALSE(Shown(level_->Showhand1));
  EXPECT_TRUE(Shown(level_->Showhand2));
  for (int i = 0; i < 10; ++i) {
    auto* toggle = level_->AllStatesbtns[static_cast<size_t>(i)]->GetComponent<game::CheckToggle>();
    EXPECT_EQ(toggle->Statename->text(), kNames[i]);
    EXPECT_EQ(toggle->Toggleobj->activeSelf(), i == 4) << i;
  }

  // This choice ends the first-use guidance: the flag is stored, and Play and Back, locked until
  // now, work again.
  Click(level_->AllStatesbtns[7]);
  EXPECT_EQ(Str(Upgradepage::Leveltutorialcheck), "true");
  EXPECT_FALSE(Shown(level_->Dropdownbuttondown));
  EXPECT_FALSE(Shown(level_->Showhand2));
  EXPECT_TRUE(ButtonEnabled(level_->Playbtn));
  EXPECT_TRUE(ButtonEnabled(level_->Backbutton));
  EXPECT_TRUE(level_->_Listanim->IsTriggerSet("Listup"));

  // Later openings of the list give no hints.
  level_->HideList();
  level_->ShowList();
  EXPECT_FALSE(Shown(level_->Dropdownbuttondown));
  EXPECT_TRUE(Shown(level_->Dropdownupbutton));
  EXPECT_FALSE(Shown(level_->Showhand2));
  level_->HideList();
  EXPECT_TRUE(Shown(level_->Dropdownbuttondown));
  EXPECT_FALSE(Shown(level_->Dropdownupbutton));
}

TEST_F(StationMapTest, TheListUnfoldsUnderThePointerAndFoldsAway) {
  Tap(level_->Dropdownbuttondown);
  EXPECT_TRUE(Shown(level_->Showhand2));
  Seconds(0.3f);
  // Taken while the list is open. The same screen point is tapped again after folding, when it
  // must no longer reach the button.
  const platform::Vector2 fifth = Middle(level_->AllStatesbtns[5]);
  Tap(level_->AllStatesbtns[3]);
  EXPECT_EQ(Levelselction::Startpointindex, 3);
  Seconds(1);
  // Folded, the list takes no presses.
  Tap(fifth);
  EXPECT_EQ(Levelselction::Startpointindex, 3);
  Tap(level_->Dropdownbuttondown);
  Seconds(0.3f);
  Tap(level_->AllStatesbtns[5]);
  EXPECT_EQ(Levelselction::Startpointindex, 5);
}

TEST_F(StationMapTest, ChoosingAStartShufflesAndSettlesOnTheFirstOtherSlotAfterSixTenths) {
  constexpr float kFine = 0.005f;  // small frames, so the waits between draws keep their length
  for (int s : {0, 6}) {
    // A trail time above zero is how the loop notices that the shuffle has settled. The first pass
    // leaves it set, so without this reset the second would stop at its first frame.
    Trail()->SetTime(0);
    level_->CheckStartpointIndex(s);
    std::set<int> drawn;
    float settled = 0;
    // Gives up after 200 frames, one second; settled then stays 0 and fails the lower bound below.
    for (int f = 1; f <= 200 && settled == 0; ++f) {
      rt_->Tick(kFine);
      EXPECT_GE(Levelselction::Tempdestinationindex, 0);
      EXPECT_LE(Levelselction::Tempdestinationindex, 8);
      drawn.insert(Levelselction::Tempdestinationindex);
      if (Trail()->time() > 0) settled = f * kFine;
    }
    EXPECT_GT(drawn.size(), 2u) << s;
    EXPECT_GE(settled, 0.6f - 1e-3f) << s;
    EXPECT_LE(settled, 0.66f) << s;
    // The final slot is the lowest whose number differs from the start index: start 0 gets slot 1
    // and destination 2, start 6 gets slot 0 and destination 7.
    const int t = s == 0 ? 1 : 0;
    ExpectPair(s, t, (s + 1 + t) % 10);
    EXPECT_EQ(Trail()->time(), Levelselction::kTrailTime);
    EXPECT_TRUE(level_->Soucestates[static_cast<size_t>(s)]->activeSelf());
    EXPECT_EQ(Text(level_->Endpointext), kNames[(s + 1 + t) % 10]);
  }
}

TEST_F(StationMapTest, ThePairPanelShowsPlayForAnOpenPairAndBuyWithThePriceAndReward) {
  const struct {
    int t;
    const char* price;
    int reward;
  } cases[] = {{0, "0", 2000}, {1, "5000", 4000}, {2, "10000", 6000}, {3, "7000", 6000}};
  for (const auto& c : cases) {
    Pair(1, c.t, 0);
    // Stepping back and forth also sets the reward of the slot before. For slot 3 it passes slot
    // 2, whose price of 10000 gives 6000; the 7000 of slot 3 then leaves that value in place.
    level_->DestinationpointPrevAction();
    level_->DestinationpointNextAction();  // back on slot t: the pair check ran
    EXPECT_EQ(Levelselction::Tempdestinationindex, c.t);
    EXPECT_EQ(Text(level_->Pricetext), c.price);
    EXPECT_EQ(Levelselction::Rewardvalue, c.reward) << c.price;  // 7000 keeps the reward before it
    EXPECT_TRUE(Shown(level_->Buybtn));
    EXPECT_FALSE(Shown(level_->Playbtn));
  }
  OpenPair(1, 4);  // slot 2 from start 1
  Pair(1, 1, 3);
  level_->DestinationpointNextAction();
  EXPECT_FALSE(Shown(level_->Buybtn));
  EXPECT_TRUE(Shown(level_->Playbtn));
}

TEST_F(StationMapTest, OpeningDescribesThePairTheLastLaunchLeft) {
  // A grid launch writes the start and destination but leaves the slot as it was.
  Pair(3, 8, 7);  // the slot from 3 to 7 is 3
  OpenPair(3, 7);
  OpenPage();
  // The slot is worked out from the stored pair, 7 - 3 - 1 = 3. Keeping the stale 8 would describe
  // another pair, since slots decide the price.
  EXPECT_EQ(Levelselction::Tempdestinationindex, 3);
  EXPECT_EQ(Text(level_->Startpointtext), kNames[3]);
  EXPECT_EQ(Text(level_->Endpointext), kNames[7]);
  EXPECT_TRUE(Shown(level_->Playbtn));
  EXPECT_FALSE(Shown(level_->Buybtn));
  Pair(3, 8, 6);  // slot 2, closed
  OpenPage();
  EXPECT_EQ(Text(level_->Pricetext), "10000");
  EXPECT_TRUE(Shown(level_->Buybtn));
  EXPECT_FALSE(Shown(level_->Playbtn));
}

TEST_F(StationMapTest, BuyingAPairTakesExactlyItsPriceOrNothing) {
  const struct {
    int cash;
    bool bought;
  } cases[] = {{4999, false}, {5000, true}};
  for (const auto& c : cases) {
    SetCash(c.cash);
    Pair(3, 0, 3);
    level_->DestinationpointNextAction();  // slot 1, destination 5, price 5000
    ExpectPair(3, 1, 5);
    Clicked();
    Click(level_->Buybtn);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Cash(), c.bought ? 0 : c.cash);
    // The status call counts from one, so the flag at index 35 for the pair 3 to 5 is asked for as
    // 36.
    EXPECT_EQ(Levelselction::GetLevelStatus(3 * 10 + 5 + 1), c.bought ? 1 : 0);
    EXPECT_EQ(Shown(level_->Playbtn), c.bought);
    EXPECT_EQ(Shown(level_->Buybtn), !c.bought);
  }
  // An open pair is not sold again.
  SetCash(9000);
  // Called directly, as the buy button is hidden once the pair is open.
  level_->PurchaseLevel();
  EXPECT_EQ(Cash(), 9000);
}

TEST_F(StationMapTest, MapPlayLaunchesTheChosenPairsLevelWhenNoGridLevelWasChosen) {
  // Stored before the reload, so the new page opens without the first-use hints that lock the play
  // button.
  platform::PlayerPrefs::SetString(Upgradepage::Leveltutorialcheck, "true");
  Reload();
  OpenPage();
  SetCash(10000);
  Pair(2, 0, 3);
  level_->DestinationpointNextAction();  // slot 1, destination 4
  level_->PurchaseLevel();
  ASSERT_TRUE(Shown(level_->Playbtn));
  Click(level_->Playbtn);
  // Level numbers count slots, unlike the ownership flags, which count destinations: this pair is
  // level 22, but its flag is at index 24.
  EXPECT_EQ(Levelselction::Selectedlevlenumber, 2 * 10 + 1 + 1);  // the grid level from 2 to 4
  EXPECT_EQ(game::UIcontrols::LevelNumber, 22);
  EXPECT_EQ(game::AllstationsContainer::MainstationNumber, 2);
  EXPECT_EQ(game::AllstationsContainer::DestinationStationNumber, 4);
  EXPECT_EQ(Levelselction::AssignTimerIndexvalue, 22);
  EXPECT_TRUE(level_->IsInvoking("Disableit"));
  Frames(1);
  EXPECT_EQ(rt_->activeScene().name, "Levelscene");
  // The launch replaced the menu scene, so the page has to be built again before it can be used.
  Reload();
  OpenPage();

  // A level chosen on the grid earlier is what the map plays.
  Levelselction::Selectedlevlenumber = 37;
  level_->Showupgrade();
  EXPECT_EQ(Levelselction::Selectedlevlenumber, 37);
}

TEST_F(StationMapTest, MissingOrBadMapDataChangesNothing) {
  // Stepping from a start or slot that something stored out of range lands back on the map.
  Pair(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1);
  level_->DestinationpointPrevAction();  // no slot of that start: nothing changes
  EXPECT_EQ(Levelselction::Tempdestinationindex, std::numeric_limits<int>::min());
  level_->StartpointNextAction();
  EXPECT_GE(Levelselction::Startpointindex, 0);
  EXPECT_LT(Levelselction::Startpointindex, 10);
  EXPECT_GE(Levelselction::Tempdestinationindex, 0);
  EXPECT_LT(Levelselction::Tempdestinationindex, 9);

  auto bad = std::make_shared<game::GameConfigure>();
  // Just three slots of start 0 have data, and the third names station 42, which is not among the
  // ten.
  bad->LevelIndexes = {1, 2, 42};
  level_->gameData = bad;
  Pair(0, 1, 2);
  level_->DestinationpointNextAction();  // slot 2 holds no state
  EXPECT_EQ(Levelselction::Destinationpointindex, 2);
  // The start still moves, but with no data for it the destination keeps its old value, 2.
  level_->StartpointNextAction();  // start 1: its slots are missing
  EXPECT_EQ(Levelselction::Startpointindex, 1);
  EXPECT_EQ(Levelselction::Destinationpointindex, 2);
  level_->CheckStartpointIndex(12);
  EXPECT_EQ(Levelselction::Startpointindex, 1);

  // Without a price for the slot the purchase must stop before it touches the coins.
  level_->LevelPrices.clear();
  const int cash = Cash();
  level_->PurchaseLevel();
  EXPECT_EQ(Cash(), cash);
  Levelselction::Selectedlevlenumber = 0;
  level_->Showupgrade();  // no level runs between the pair
  EXPECT_EQ(Levelselction::Selectedlevlenumber, 0);
  EXPECT_FALSE(level_->IsInvoking("Disableit"));
}

}  // namespace
