#pragma once
// The level's route: picks and turns the start station, marks the target, looks up the time limit and
// publishes the destination's name. Reads the hand-over values the menu wrote before the scene loaded.
#include <memory>
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "common/GameConfigure.h"
#include "common/HandOver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class StationAnouncement;

class AllstationsContainer : public platform::Behaviour {
 public:
  static inline platform::Ref<AllstationsContainer> Obj;
  static inline int& MainstationNumber = common::HandOver::MainstationNumber;
  static inline int& DestinationStationNumber = common::HandOver::DestinationStationNumber;
  static inline std::string& TargetSubStationName = common::HandOver::TargetSubStationName;
  static inline std::string TargetDestinationName;
  static inline const bool kept_ = common::ClassState::Keep(Obj, TargetDestinationName);

  std::vector<platform::Ref<platform::GameObject>> _Allstations;
  std::vector<platform::Ref<platform::GameObject>> _AllstationFinishpoints;
  std::vector<platform::Ref<platform::GameObject>> _Allmiddlestations;
  platform::Ref<platform::GameObject> Peopleobj;
  std::vector<platform::Ref<StationAnouncement>> _Allstationanouncements;
  int LevelValue = 0;
  int AssignTimervalue = 0;
  platform::Ref<platform::GameObject> Level2help, Level3help;
  platform::Ref<platform::GameObject> Station, Substaion, Mapobjs;
  std::shared_ptr<const GameConfigure> gameData;
  // Declared for the editor; the values come from gameData.
  platform::Ref<platform::GameObject> Mapcamera;
  std::vector<std::string> DestinationStationName;
  std::vector<float> StationRotationValues;
  std::vector<int> StationTimervalues;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;
  void EnableStationsNow(const std::string& CurrentStation);
  void Allstaionsanouncementsstatus(bool status);
};

}  // namespace game
