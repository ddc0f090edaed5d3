#pragma once
// The game as it ships, played in this process from the start-up scene "Splash": the real scenes, an
// input script aimed at their controls by name, the stand-ins set by settings, frames of 1/60 s. The
// saved values live in memory; a document or a picture comes from a LocalServer the test starts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "adsservices/bridge/WebViewController.h"
#include "common/ClassState.h"
#include "common/KeyValue.h"
#include "content/Content.h"
#include "content/startup/StartupScene.h"
#include "fixtures/LocalServer.h"
#include "fixtures/LogRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/probe/UiPressLog.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostScreen.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"
#include "publishersdk/promotion/MoreGames.h"
#include "publishersdk/sdk/KelmoSdk.h"

class GameRun : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    platform::Settings::Clear();
    platform::PlayerPrefs::OpenInMemory();
    platform::PlayerPrefs::DeleteAll();
    ResetClassState();
    platform::Screen::SetSize(1280, 720);
    platform::UrlOpener::SetLauncher([](const std::string&) { return true; });
    content::RegisterAll(rt);
  }
  void TearDown() override {
    if (player) rt.RemoveSystem(player.get());
    ResetClassState();
    platform::Settings::Clear();
    platform::UrlOpener::SetLauncher(nullptr);
  }
  static void ResetClassState() {
    common::ClassState::ResetAll();
    KelmoSdk::ResetClassState();
    MoreGames::ResetClassState();
  }

  // A start after the first one: no welcome gift, the menu 8 s after start.
  static void SecondStart() { common::KeyValue::SetString("IsGotWelcomeGift", "true"); }
  static void Online() { platform::Settings::Set("net.reachability", "local"); }
  // Serves the two configuration documents and points the game at them; the device is online.
  void ServeDocuments(const std::string& common, const std::string& menu) {
    server.Serve("/common.xml", common);
    server.Serve("/menu.xml", menu);
    platform::Settings::Set("remote.common_url", server.Url("/common.xml"));
    platform::Settings::Set("remote.menu_url", server.Url("/menu.xml"));
    Online();
    serving = true;
  }

  // Starts the game in `scene` with `script` as its input ("SECONDS EVENT ARGS" lines, times from the
  // start of the run).
  void Start(const std::string& script = "", const std::string& scene = content::StartupLayout::kScene) {
    auto parsed = platform::InputScript::Parse(script);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    rt.Service<platform::InputSystem>();
    rt.Service<platform::UiPressLog>();
    player = std::make_unique<platform::InputScriptPlayer>(std::move(parsed.script), nullptr, &probe);
    rt.AddSystem(player.get());
    ASSERT_TRUE(rt.LoadSceneNow(scene)) << scene;
  }
  // Plays on until `seconds` of the run have passed. A scripted control that was not on screen fails
  // the test. With a server running, each frame leaves it a moment to answer.
  void PlayUntil(double seconds) {
    while (rt.unscaledTime() + kFrame / 2 < seconds) {
      rt.Tick(kFrame);
      if (serving) std::this_thread::sleep_for(std::chrono::microseconds(300));
      ASSERT_FALSE(player && player->failed()) << player->error();
    }
  }
  std::string SceneName() { return rt.activeScene().name; }
  static bool Shown(const std::string& name) {
    platform::GameObject* g = platform::GameObject::Find(name);
    return g && g->activeInHierarchy();
  }
  static int Coins() { return common::KeyValue::GetInt("TotalCash", 0); }
  platform::HostScreen& host() { return platform::HostScreen::Current(); }
  platform::HostBridge& bridge() { return platform::HostBridge::Current(); }

  LocalServer server;
  LogRecorder log;
  platform::Runtime rt;
  platform::ScreenProbe probe;
  std::unique_ptr<platform::InputScriptPlayer> player;
  bool serving = false;
};
