#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fixtures/LogRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DateTime.h"
#include "platform/services/HostScreen.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/sdk/KelmoSdk.h"

// Records every log line, as "level: message", while it lives.
class LogLines : public LogRecorder {
 public:
  LogLines() : LogRecorder(Form::WithLevel) {}
};

// A fresh process: the first scene "Start" holds the facade with an empty promotion template, "Menupage"
// is a second scene. Ads load in 1 s and last 2 s; frames are 0.1 s; the wall clock is the test's.
class SdkTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;
  static constexpr const char* kSorry = "Sorry,video is not ready ,please wait !";

  void SetUp() override {
    platform::Settings::Clear();
    platform::Settings::Set("ads.load_delay", "1");
    platform::Settings::Set("ads.show_seconds", "2");
    platform::PlayerPrefs::OpenInMemory();
    KelmoSdk::ResetClassState();
    now = *platform::DateTime::FromParts(2026, 12, 30, 6, 18, 32);
    platform::DateTime::SetClockForTesting([this] { return now; });
    platform::UrlOpener::SetLauncher([](const std::string&) { return true; });
    promotion = std::make_shared<platform::Prefab>();
    promotion->name = "PromotionTemplate";
    rt.RegisterScene("Start", 0, [this] {
      auto* go = platform::GameObject::Create("SdkHolder");
      auto* sdk = go->AddComponent<KelmoSdk>();
      sdk->moregameObj = promotion;
    });
    rt.RegisterScene("Menupage", 1, [] { platform::GameObject::Create("MenuRoot"); });
  }
  void TearDown() override {
    KelmoSdk::ResetClassState();
    platform::Settings::Clear();
    platform::DateTime::SetClockForTesting(nullptr);
    platform::UrlOpener::SetLauncher(nullptr);
  }

  // Loads the first scene and runs its first frame.
  KelmoSdk* StartSdk() {
    rt.LoadSceneNow("Start");
    Frames(1);
    return KelmoSdk::Instance();
  }
  void Frames(int n) { rt.RunFrames(n, kFrame); }
  void Seconds(float s) { rt.RunSeconds(s, kFrame); }
  platform::HostScreen& screen() { return platform::HostScreen::Current(); }
  int Copies(const std::string& name) const {
    int n = 0;
    for (auto* o : rt.AllObjects()) n += o->name() == name;
    return n;
  }

  platform::Runtime rt;
  LogLines log;
  platform::DateTime now;
  std::shared_ptr<platform::Prefab> promotion;
};
