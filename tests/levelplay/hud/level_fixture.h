#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "adsservices/admanager/AdManager.h"
#include "content/Content.h"
#include "content/TestLevel.h"
#include "content/TestLevelPlay.h"
#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/Engine.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/DateTime.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Graphic.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/sdk/KelmoSdk.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/HostScreen.h"
#include "platform/ui/UiSystem.h"

// Records every log line while it lives.
class LevelLog {
 public:
  LevelLog() {
    id_ = platform::Log::AddSink([this](platform::LogLevel, std::string_view msg) { lines_.emplace_back(msg); });
  }
  ~LevelLog() { platform::Log::RemoveSink(id_); }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& l : lines_) n += l.rfind(prefix, 0) == 0;
    return n;
  }

 private:
  std::vector<std::string> lines_;
  int id_ = 0;
};

using Layout = content::TestLevelLayout;
using Play_ = content::TestLevelPlayLayout;

// A fresh process that went through the start-up scene into the test level. Frames are one physics step
// (0.02 s) each; randomness is seeded; ads load in 1 s and last 2 s.
class LevelTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  static constexpr int kReward = 500;

  void SetUp() override {
    using namespace platform;
    Settings::Clear();
    Settings::Set("ads.load_delay", "1");
    Settings::Set("ads.show_seconds", "2");
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    KelmoSdk::ResetClassState();
    DateTime::SetClockForTesting([] { return *DateTime::FromParts(2026, 12, 30, 6, 18, 32); });
    UrlOpener::SetLauncher([](const std::string&) { return true; });
    Random::InitState(7);
    Screen::SetSize(1280, 720);
    game::Controlsdrag::Dragvalue = 0;
    game::MouseOrbitImproved::isRotatenow = false;
    game::UIcontrols::Engineselected = 1;
    game::AllstationsContainer::MainstationNumber = 1;
    game::AllstationsContainer::DestinationStationNumber = 2;
    game::AllstationsContainer::TargetSubStationName = "";
    game::Levelselction::Rewardvalue = kReward;
    promotion = std::make_shared<Prefab>();
    promotion->name = "PromotionTemplate";
    rt.RegisterScene("Start", 0, [this] {
      auto* go = GameObject::Create("SdkHolder");
      go->AddComponent<KelmoSdk>()->moregameObj = promotion;
      auto* ads = GameObject::Create("AdManager");
      ads->AddComponent<game::AdManager>();
      DontDestroyOnLoad(ads);
    });
    rt.RegisterScene("Menupage", 1, [] { GameObject::Create("MenuRoot"); });
    content::RegisterAll(rt);
    // The canvas pages take the pointer that the touches drive, like on the device.
    rt.Service<UiSystem>().SetPointerSource([] {
      Vector3 p = Input::mousePosition();
      return PointerState{true, {p.x, p.y}, Input::GetMouseButton(0)};
    });
  }
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    KelmoSdk::ResetClassState();
    platform::Settings::Clear();
    platform::DateTime::SetClockForTesting(nullptr);
    platform::UrlOpener::SetLauncher(nullptr);
    game::Controlsdrag::Dragvalue = 0;
  }

  // Start-up scene, then the test level as level `level` (time limits 240, 300, 360 s for levels 1..3);
  // its first frame has run.
  void Play(int level = 2) {
    game::UIcontrols::LevelNumber = level;
    rt.LoadSceneNow("Start");
    Steps(1);
    rt.LoadSceneNow(Layout::kScene);
    Steps(1);
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Seconds(float s) { Steps(static_cast<int>(s / kFrame + 0.5f)); }

  game::UIcontrols* ui() const { return game::UIcontrols::Obj.get(); }
  game::Engine* engine() const { return game::Engine::Obj.get(); }
  float LocoZ() const { return engine()->_Enginebodies[0]->transform()->position().z; }
  platform::InputSystem& input() { return rt.Service<platform::InputSystem>(); }

  platform::Vector2 ScreenOf(const platform::Vector3& world) const {
    platform::Vector3 s = ui()->Cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  platform::Vector2 ScreenOf(const std::string& name) const {
    platform::GameObject* g = platform::GameObject::Find(name);
    EXPECT_NE(g, nullptr) << name;
    return g ? ScreenOf(g->transform()->position()) : platform::Vector2{};
  }
  // A finger lands on the named HUD object and lifts on the next frame.
  void Tap(const std::string& name) { TapAt(ScreenOf(name)); }
  void TapAt(platform::Vector2 p, int finger = 3) {
    input().PushTouch(platform::TouchPhase::Began, finger, p);
    rt.Tick(kFrame);
    input().PushTouch(platform::TouchPhase::Ended, finger, p);
    rt.Tick(kFrame);
  }
  // The throttle knob dragged from where it is to `value` (0..2) and released.
  void Throttle(float value) {
    using platform::Vector3;
    Vector3 from = platform::GameObject::Find("Verticalbutton")->transform()->position();
    Vector3 to{Layout::kThrottleKnob.x, Layout::kThrottleKnob.y + value, 0};
    const int finger = 1;
    input().PushTouch(platform::TouchPhase::Began, finger, ScreenOf(from));
    rt.Tick(kFrame);
    for (int i = 1; i <= 10; ++i) {
      input().PushTouch(platform::TouchPhase::Moved, finger, ScreenOf(Vector3::Lerp(from, to, i / 10.0f)));
      rt.Tick(kFrame);
    }
    input().PushTouch(platform::TouchPhase::Ended, finger, ScreenOf(to));
    rt.Tick(kFrame);
  }
  // Backs onto the coaches and waits out the boarding; the controls are back and the save point taken.
  void Couple() {
    Throttle(0.5f);
    for (int i = 0; i < 3000 && !engine()->isEngineattached; ++i) Steps(1);
    ASSERT_TRUE(engine()->isEngineattached);
    Seconds(5.2f);
    ASSERT_TRUE(ui()->Verticalset->activeSelf());
  }
  // Drives forward at part throttle until the locomotive passes z, then the disc brake.
  void DriveTo(float z, float throttle = 1.0f) {
    Throttle(throttle);
    for (int i = 0; i < 20000 && LocoZ() < z; ++i) Steps(1);
    ASSERT_GE(LocoZ(), z);
    Tap("Diskbrake");
  }
  // Drives at part throttle into the junction and pushes the track slider right: the branch is taken.
  void TakeTheBranch() {
    Throttle(1);
    for (int i = 0; i < 5000 && !engine()->CheckTriggerObj; ++i) Steps(1);
    ASSERT_TRUE(engine()->CheckTriggerObj);
    using platform::Vector3;
    Vector3 from = Layout::kTrackKnob;
    const int finger = 2;
    input().PushTouch(platform::TouchPhase::Began, finger, ScreenOf(from));
    rt.Tick(kFrame);
    for (int i = 1; i <= 5; ++i) {
      input().PushTouch(platform::TouchPhase::Moved, finger, ScreenOf(from + Vector3{0.3f * i, 0, 0}));
      rt.Tick(kFrame);
    }
    input().PushTouch(platform::TouchPhase::Ended, finger, ScreenOf(from + Vector3{1.5f, 0, 0}));
    rt.Tick(kFrame);
  }
  template <class F>
  bool StepsUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Steps(1);
    return done();
  }
  std::string Title() const { return ui()->_Resumepagetitletext ? ui()->_Resumepagetitletext->text() : "<none>"; }
  std::string Text(const platform::Ref<platform::TextMesh>& t) const { return t ? t->text() : "<none>"; }
  bool Shown(const platform::Ref<platform::GameObject>& g) const { return g && g->activeInHierarchy(); }
  bool Shown(const platform::Ref<platform::TextMesh>& t) const { return t && t->gameObject()->activeInHierarchy(); }
  int Cash() const { return common::KeyValue::GetInt(common::ProfileKeys::TotalCash, 0); }

  // The resume page's watch-video button, pressed through the canvas.
  void WatchVideo() { TapAt({Play_::kResumeButtonScreen.x, Play_::kResumeButtonScreen.y}); }

  platform::Runtime rt;
  LevelLog log;
  std::shared_ptr<platform::Prefab> promotion;
};
