#pragma once
// The level selection page. Its class-level operations read and change the profile's level and star
// strings and create the first-run profile; they work in any scene without a page. The page also carries
// the station map: a start and a destination state picked from a list or stepped through, a small train
// travelling between their markers, and buying a closed pair with coins.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menus/pages/GameConfigure.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
class Camera;
class Text;
class TrailRenderer;
}  // namespace platform

namespace game {

class Menupage;

class Levelselction : public platform::Behaviour {
 public:
  // Level hand-over values read by the level scene.
  static inline int Rewardvalue = 0;
  static inline int AssignTimerIndexvalue = 0;

  // Writes the first-run value of every missing profile key, then opens level 1.
  static void Initializedata();
  // 1 when level `LevelNumber` (1-based) is open, else 0. A level beyond the stored string is closed.
  static int GetLevelStatus(int LevelNumber);
  static void SetLevelStatus(int LevelNumber);
  // The level's best stars; a level beyond the string or a non-digit character reads 0.
  static int GetLevelStarstatus(int LevelNumber);
  static void SetLevelStarsStatus(int LevelNumber, int starscollected);
  // The number of '1' characters in the open-levels string (a count, not a level number).
  static int GetHighestlevelunlocked();

  // ---- the page
  static inline platform::Ref<Levelselction> Obj;
  static inline int Selectedlevlenumber = 0;  // level chosen on the grid, 1-based; 0 before any choice
  platform::Ref<Menupage> _Menupageref;
  std::shared_ptr<const GameConfigure> gameData;
  std::vector<int> LevelPrices;  // by level number - 1 on the grid; by destination slot on the map

  static void RegisterMethods(platform::MethodTable& m);
  void ShowLevelSelection();
  void CheckCash();
  void Playbuttonclicked();
  void Disableit();

  // ---- the station map
  // Start state s, destination state d (0 to 9) and destination slot t (0 to 8); written by the launch too.
  static inline int Startpointindex = 0;
  static inline int Destinationpointindex = 1;
  static inline int Tempdestinationindex = 1;
  static constexpr int kStates = 10;
  static constexpr int kSlots = 9;
  // The map train closes this fraction of its gap to the destination marker per second of physics.
  static constexpr float kTrainApproach = 5.0f;
  static constexpr float kTrailTime = 1000.0f;

  platform::Ref<platform::GameObject> Mapobj;
  platform::Ref<platform::Camera> Maincam;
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

 private:
  static void RegisterMapMethods(platform::MethodTable& m);
  void Enableshownow();
  void ShowMapIcons();
  void HideMapIcons();
  void CheckLevelStatus();
  // The destination state of slot t from start s; -1 when the table has no state there.
  int SlotDestination(int s, int t) const;
  // d := the destination of slot t; false (nothing changed) when the table has none.
  bool TakeSlot(int t);
  void StepStart(int dir);
  void StepDestination(int dir);
  void FinishStartStep();
  void ButtonSound();
  // The grid level whose start and destination are the map's pair, or 0.
  int LevelOfPair() const;

  bool Shownow = false;
  const std::array<std::string, kStates> Statnames = {"MADHYA PRADESH", "BIHAR",   "KERALA",  "TELANGANA",
                                                      "WEST BENGAL",    "KASHMIR", "GUJARAT", "KARNATAKA",
                                                      "RAJASTHAN",      "DELHI"};
};

}  // namespace game
