#pragma once
// The level page of the menu scene: the 90-level grid with its arrows and scroll bar, the coin label, the
// video reward and the launch of a level, which writes the values the level scene reads when it is
// created. The page also carries the station map: a start and a destination state picked from a list or
// stepped through, a small train travelling between their markers, and buying a closed pair with coins. Its
// class-level operations read and change the profile's level and star strings and create the first-run
// profile; they work in any scene without a page.
#include <memory>
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "common/GameConfigure.h"
#include "common/HandOver.h"
#include "common/Profile.h"
#include "common/StringNameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
class Camera;
class Scrollbar;
class Text;
class TrailRenderer;
}  // namespace platform

namespace game {

class Menupage;
class Setlevelvalues;
class Upgradepage;

class Levelselction : public platform::Behaviour {
 public:
  static inline platform::Ref<Levelselction> Obj;
  // Level chosen on the grid (1-based), set by the level button just before the launch.
  static inline int Selectedlevlenumber = 0;
  // Level hand-over values read by the level scene.
  static inline int& Rewardvalue = common::HandOver::Rewardvalue;
  static inline int& AssignTimerIndexvalue = common::HandOver::AssignTimerIndexvalue;
  // Grid page 0..8 reached by the arrows; kept across scene loads.
  static inline int indexvalue = 0;
  // Start and destination state of the launched or picked level, and the map's destination slot.
  static inline int Startpointindex = 0;
  static inline int Destinationpointindex = 1;
  static inline int Tempdestinationindex = 1;
  static inline const bool kept_ = common::ClassState::Keep(
      Obj, Selectedlevlenumber, indexvalue, Startpointindex, Destinationpointindex, Tempdestinationindex);

  static constexpr int kGridPages = 9;
  static constexpr float kPageWidth = 1200;
  static constexpr float kSlide = 0.15f;

  platform::Ref<Menupage> _Menupageref;
  platform::Ref<Upgradepage> _upgradepageref;
  platform::Ref<platform::GameObject> Containerobj;
  platform::Ref<platform::Scrollbar> _scrollbar;
  platform::Ref<platform::Text> Availabelcashtext;
  platform::Ref<platform::GameObject> WatchADButton;
  platform::Ref<platform::Text> Startstate, Endstate, StartstationState, EndstationState;
  std::vector<std::string> SubstationNames;  // by level - 1: an intermediate target, or empty
  std::vector<int> LevelPrices;              // by level - 1 on the grid, by slot on the map
  std::shared_ptr<const GameConfigure> gameData;
  std::shared_ptr<const StringNameManager> snm;
  platform::Ref<Setlevelvalues> _Setlevelstatus;
  platform::Ref<platform::Camera> Maincam;
  platform::Ref<platform::GameObject> Mapobj;
  // A copy of the main station names; nothing reads it.
  std::vector<std::string> MainStationNames = GameConfigure{}.MainStationNames;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;

  // ---- page
  void ShowLevelSelection();
  void ClickedNext();
  void ClickedPrev();
  void WatchVedio();
  void AddCash();
  void CheckCash();
  void Playbuttonclicked();
  void ShowMenu();
  void Showupgradepage();
  void Disableit();
  void SelectLevelNow(int LevelNumber);
  // The scroll bar position that shows the page holding the last of `open_levels` open levels.
  static float ScrollValueFor(int open_levels);

  // ---- station map
  static constexpr int kStates = 10;
  static constexpr int kSlots = 9;
  // The map train closes this fraction of its gap to the destination marker per second of physics.
  static constexpr float kTrainApproach = 5.0f;
  static constexpr float kTrailTime = 1000.0f;

  std::vector<platform::Ref<platform::GameObject>> Soucestates;        // start markers, by state
  std::vector<platform::Ref<platform::GameObject>> DestinationStates;  // destination markers, by state
  platform::Ref<platform::GameObject> Trainobj;
  platform::Ref<platform::TrailRenderer> _Trailrenderobj;
  platform::Vector3 Startpointpos, Endpointpos;
  platform::Ref<platform::Animator> _Listanim;                     // triggers "Listdown" and "Listup"
  std::vector<platform::Ref<platform::GameObject>> AllStatesbtns;  // by state; each may carry a CheckToggle
  platform::Ref<platform::GameObject> Dropdownbuttondown, Dropdownupbutton;
  platform::Ref<platform::Text> Startpointtext, Endpointext, Pricetext;
  platform::Ref<platform::GameObject> Playbtn, Buybtn;
  platform::Ref<platform::GameObject> Showhand1, Showhand2;
  platform::Ref<platform::GameObject> Backbutton;

  void FixedUpdate() override;

  void ShowList();
  void HideList();
  void CheckStartpointIndex(int Indexvalue);
  void StartpointNextAction();
  void StartpointPrevAction();
  void DestinationpointNextAction();
  void DestinationpointPrevAction();
  void PurchaseLevel();
  void Showupgrade();
  void Showtotalmapnow();
  void EnableTrailTimer();
  platform::Coroutine RandomLevelAppearance();

  // ---- profile (kept in common::Profile)
  static void Initializedata() { common::Profile::Initializedata(); }
  static int GetLevelStatus(int LevelNumber) { return common::Profile::GetLevelStatus(LevelNumber); }
  static void SetLevelStatus(int LevelNumber) { common::Profile::SetLevelStatus(LevelNumber); }
  static int GetLevelStarstatus(int LevelNumber) { return common::Profile::GetLevelStarstatus(LevelNumber); }
  static void SetLevelStarsStatus(int LevelNumber, int starscollected) {
    common::Profile::SetLevelStarsStatus(LevelNumber, starscollected);
  }
  static int GetHighestlevelunlocked() { return common::Profile::GetHighestlevelunlocked(); }

 private:
  // The coins a level pays by its price: 0, 5000 and 10000 pay 2000, 4000 and 6000; any other price
  // leaves the reward as it was.
  static void SetRewardByPrice(int price);
  void SlideOut();

  // ---- station map
  static void RegisterMapMethods(platform::MethodTable& m);
  void Enableshownow();
  void ShowMapIcons();
  void HideMapIcons();
  void CheckLevelStatus();
  // The destination state of slot t from start s; -1 when the table has no state there.
  int SlotDestination(int s, int t) const;
  // d := the destination of slot t; false (nothing changed) when the table has none.
  bool TakeSlot(int t);
  // t := the slot of the start that leads to the destination, when the current slot does not.
  void SyncSlotToPair();
  void StepStart(int dir);
  void StepDestination(int dir);
  void FinishStartStep();
  void ButtonSound();
  // The grid level whose start and destination are the map's pair, or 0.
  int LevelOfPair() const;
  bool Shownow = false;  // the map train may travel

  // State names by state number.
  const std::vector<std::string> Statnames = {"MADHYA PRADESH", "BIHAR",   "KERALA",  "TELANGANA",
                                              "WEST BENGAL",    "KASHMIR", "GUJARAT", "KARNATAKA",
                                              "RAJASTHAN",      "DELHI"};
};

}  // namespace game
