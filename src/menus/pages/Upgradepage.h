#pragma once
// The train selection page: a camera glides between the five trains of a 3D set; each train is owned,
// bought with coins or unlocked by sharing; Select hands the train to the level scene. The profile key
// names are its class-level constants, usable without a page.
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "common/ProfileKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace platform {
class Camera;
class Text;
}  // namespace platform

namespace game {

class Levelselction;
class Menupage;

class Upgradepage : public platform::Behaviour {
 public:
  static inline const std::string& AlltrainsStatus = common::ProfileKeys::AlltrainsStatus;
  static inline const std::string& Totallevelsunlocked = common::ProfileKeys::Totallevelsunlocked;
  static inline const std::string& Totallevelsplayed = common::ProfileKeys::Totallevelsplayed;
  static inline const std::string& Levelsstarsunlocked = common::ProfileKeys::Levelsstarsunlocked;
  static inline const std::string& TotalCash = common::ProfileKeys::TotalCash;
  static inline const std::string& Tutorialcheck = common::ProfileKeys::Tutorialcheck;
  static inline const std::string& Leveltutorialcheck = common::ProfileKeys::Leveltutorialcheck;
  static inline const std::string& Handanimshown = common::ProfileKeys::Handanimshown;

  static constexpr int kTrains = 5;
  // The camera closes this fraction of its gap to the viewpoint per second.
  static constexpr float kGlide = 5.0f;
  static constexpr float kSlide = 1500.0f;
  static constexpr float kSlideTime = 0.15f;
  static constexpr float kShareWait = 3.0f;

  static inline platform::Ref<Upgradepage> Obj;
  static inline int Currenttrainnum = 0;  // the train on show, 0 to 4; survives scene loads
  static inline const bool kept_ = common::ClassState::Keep(Obj, Currenttrainnum);

  std::vector<int> _AllTrainPrices;    // by train
  std::vector<int> Shareunlocktrains;  // by train; non-zero: unlocked by sharing instead of buying
  platform::Ref<platform::GameObject> Buybtn, Selectbtn, Sharebuttontounlock;
  platform::Ref<platform::Text> _Pricetext, _Storetext;
  std::vector<platform::Ref<platform::GameObject>> AllCampos;  // camera viewpoints, by train
  platform::Ref<platform::GameObject> Upgradecam;
  platform::Ref<platform::Camera> _Upgradecam;
  platform::Ref<platform::GameObject> Menucam, Upgradeset, Handanim;
  platform::Ref<Menupage> _Menupageobj;
  platform::Ref<Levelselction> _Levelselectionobj;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void LateUpdate() override;

  void ShowUpgradepage();
  void ShowMenu();
  void Previousbuttonclicked();
  void Nextbuttonclicked();
  void ShowTrainsNow(int Indexvalue);
  void PurchaseTrain();
  void ShareFunc();
  void Unlockforshare();
  void GotoIngame();
  void AddCash(int num);
  void ShowCashNow();
  void Checkalltrains();
  void Disableit();

  int currentTrainIndex() const { return CurrentTrainIndex; }

 private:
  void CheckTrain(int i);
  void PurchaseSucceded(int i);
  void ButtonSound();

  int CurrentTrainIndex = 0;
  int share_train_ = 0;  // the train on show when share was last pressed
};

}  // namespace game
