#include "app/GameSetup.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "common/ClassState.h"
#include "content/Content.h"
#include "content/LevelLaunch.h"
#include "platform/core/Log.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/probe/UiPressLog.h"
#include "platform/render/window/Window.h"
#include "platform/services/CanvasHostOverlay.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

namespace app {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The start-up scene when the game has one; until then the menu, the levels' scene or the test level.
std::string FirstScene(const platform::Runtime& rt) {
  std::string name = rt.SceneNameAt(0);
  if (!name.empty()) return name;
  for (const char* s : {"Menupage", "Levelscene", "TestLevel"})
    if (rt.HasScene(s)) return s;
  return "";
}

// Loads the input script, if any, into a player fed through the probe. Returns 0 or an exit code.
int StartScript(platform::Runtime& rt, const Options& opts, platform::ScreenProbe& probe,
                std::unique_ptr<platform::InputScriptPlayer>& player) {
  rt.Service<platform::InputSystem>();
  rt.Service<platform::UiPressLog>();
  if (opts.input_file.empty()) return 0;
  auto loaded = platform::InputScript::Load(opts.input_file);
  if (!loaded.ok) {
    std::fprintf(stderr, "traingame: %s: %s\n", opts.input_file.c_str(), loaded.error.c_str());
    return 2;
  }
  if (opts.seconds || opts.frames) {
    const double end = opts.seconds ? *opts.seconds : static_cast<double>(*opts.frames) * kFrameSeconds;
    int late = 0, first_line = 0;
    for (const auto& e : loaded.script.events())
      if (e.time > end + 1e-9 && late++ == 0) first_line = e.line;
    if (late > 0)
      std::fprintf(stderr,
                   "traingame: warning: %s: %d input event(s) from line %d are timed after the end of the run "
                   "(%g s) and will not be played\n",
                   opts.input_file.c_str(), late, first_line, end);
  }
  player = std::make_unique<platform::InputScriptPlayer>(std::move(loaded.script), nullptr, &probe);
  rt.AddSystem(player.get());
  return 0;
}

// Ends the run: a failed script is an error; otherwise the listing asked for.
int FinishRun(platform::Runtime& rt, const Options& opts, platform::ScreenProbe& probe,
              std::unique_ptr<platform::InputScriptPlayer>& player) {
  platform::Log::Info("run ended after " + std::to_string(rt.frameCount()) + " frames");
  if (player) rt.RemoveSystem(player.get());
  if (player && player->failed()) {
    std::fprintf(stderr, "traingame: %s: %s\n", opts.input_file.c_str(), player->error().c_str());
    return 3;
  }
  if (opts.list_ui)
    for (const auto& t : probe.List()) std::printf("%s\n", platform::ScreenProbe::Describe(t).c_str());
  return 0;
}
}  // namespace

std::string PrepareGame(platform::Runtime& rt, const Options& opts, std::string& error) {
  common::ClassState::ResetAll();
  for (const auto& [key, value] : opts.settings) platform::Settings::Set(key, value);
  // Without --data-dir a store that can only live in memory is logged by the store itself and the game
  // still runs; a folder the player named that cannot keep the profile makes the run pointless.
  const bool asked = !opts.data_dir.empty() && opts.data_dir != platform::PlayerPrefs::kInMemory;
  bool saved = platform::PlayerPrefs::Open(opts.data_dir.empty() ? platform::PlayerPrefs::DefaultDataDir()
                                                                   : opts.data_dir);
  if (asked && saved && access(opts.data_dir.c_str(), W_OK) != 0) saved = false;
  if (asked && !saved) {
    error = "cannot save the profile in --data-dir '" + opts.data_dir + "': the folder cannot be written";
    return "";
  }
  // The game does not start on a malformed world or level file.
  if (!content::LoadGameData(error)) return "";
  content::RegisterAll(rt);
  std::string first = opts.scene.empty() ? FirstScene(rt) : opts.scene;
  if (first.empty()) {
    error = "the game has no scenes registered";
    return "";
  }
  if (!rt.HasScene(first)) {
    error = "unknown scene '" + first + "'";
    return "";
  }
  if (!content::HandOverForScene(rt, first, error)) return "";
  return first;
}

int RunHeadless(platform::Runtime& rt, const Options& opts, const std::string& first_scene) {
  rt.LoadSceneNow(first_scene);
  platform::ScreenProbe probe;
  std::unique_ptr<platform::InputScriptPlayer> player;
  if (int rc = StartScript(rt, opts, probe, player)) return rc;
  long long limit = -1;
  if (opts.frames) limit = *opts.frames;
  if (opts.seconds) limit = static_cast<long long>(std::llround(*opts.seconds / kFrameSeconds));
  for (long long f = 0; (limit < 0 || f < limit) && !rt.quitRequested(); ++f) {
    rt.Tick(kFrameSeconds);
    if (player && player->failed()) break;
  }
  return FinishRun(rt, opts, probe, player);
}

int RunWindowed(platform::Runtime& rt, const Options& opts, const std::string& first_scene) {
  std::string err;
  if (!platform::Window::DisplayAvailable(&err)) {
    std::fprintf(stderr, "traingame: %s\n", err.c_str());
    return 1;
  }
  // The window, its GL context and drawing threads are made while the first scene loads.
  platform::Window window;
  window.StartOpen(opts.width, opts.height, "traingame", {});
  rt.LoadSceneNow(first_scene);
  if (!window.FinishOpen(&err)) {
    std::fprintf(stderr, "traingame: %s\n", err.c_str());
    return 1;
  }
  if (!window.OpenAudio(&err)) platform::Log::Warning("no sound: " + err);
  // In a window, ads and toasts are drawn over the game instead of only being logged.
  platform::CanvasHostOverlay::Attach();
  platform::ScreenProbe probe;
  std::unique_ptr<platform::InputScriptPlayer> player;
  if (int rc = StartScript(rt, opts, probe, player)) return rc;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now(), last = start;
  while (window.PumpEvents() && !rt.quitRequested()) {
    auto now = Clock::now();
    rt.Tick(std::chrono::duration<float>(now - last).count());
    last = now;
    window.Present();
    if (player && player->failed()) break;
    if (opts.frames && rt.frameCount() >= *opts.frames) break;
    if (opts.seconds && std::chrono::duration<double>(now - start).count() >= *opts.seconds) break;
  }
  if (!opts.screenshot.empty() && !window.SaveScreenshot(opts.screenshot, &err)) {
    std::fprintf(stderr, "traingame: cannot write screenshot '%s': %s\n", opts.screenshot.c_str(), err.c_str());
    return 1;
  }
  return FinishRun(rt, opts, probe, player);
}

}  // namespace app
