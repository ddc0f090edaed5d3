#include "app/GameSetup.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/probe/UiPressLog.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

namespace app {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

void RegisterScenes(platform::Runtime& rt) {
  content::RegisterAll(rt);
  // Until the game's own scenes are registered, an empty start-up scene stands at build index 0.
  if (!rt.HasScene("Startup")) rt.RegisterScene("Startup", 0, [] {});
}
}  // namespace

bool SetUpGame(platform::Runtime& rt, const Options& opts, std::string& error) {
  for (const auto& [key, value] : opts.settings) platform::Settings::Set(key, value);
  // A store that can only live in memory is logged by the store itself; the game still runs.
  platform::PlayerPrefs::Open(opts.data_dir.empty() ? platform::PlayerPrefs::DefaultDataDir() : opts.data_dir);
  RegisterScenes(rt);
  std::string first = opts.scene.empty() ? "Startup" : opts.scene;
  if (!rt.HasScene(first)) {
    error = "unknown scene '" + first + "'";
    return false;
  }
  rt.LoadSceneNow(first);
  return true;
}

int RunHeadless(platform::Runtime& rt, const Options& opts) {
  rt.Service<platform::InputSystem>();
  rt.Service<platform::UiPressLog>();
  platform::ScreenProbe probe;
  std::unique_ptr<platform::InputScriptPlayer> player;
  if (!opts.input_file.empty()) {
    auto loaded = platform::InputScript::Load(opts.input_file);
    if (!loaded.ok) {
      std::fprintf(stderr, "traingame: %s: %s\n", opts.input_file.c_str(), loaded.error.c_str());
      return 2;
    }
    player = std::make_unique<platform::InputScriptPlayer>(std::move(loaded.script), nullptr, &probe);
    rt.AddSystem(player.get());
  }
  long long limit = -1;
  if (opts.frames) limit = *opts.frames;
  if (opts.seconds) limit = static_cast<long long>(std::llround(*opts.seconds / kFrameSeconds));
  for (long long f = 0; (limit < 0 || f < limit) && !rt.quitRequested(); ++f) {
    rt.Tick(kFrameSeconds);
    if (player && player->failed()) break;
  }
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

int RunWindowed(platform::Runtime&, const Options&) {
  std::fprintf(stderr,
               "traingame: this build has no window; run it headless, for example:\n"
               "  traingame --headless --seconds 10\n");
  return 1;
}

}  // namespace app
