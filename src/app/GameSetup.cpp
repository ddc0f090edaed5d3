#include "app/GameSetup.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"

namespace app {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

void RegisterScenes(platform::Runtime& rt) {
  // Until the game's own scenes are registered, an empty start-up scene stands at build index 0.
  if (!rt.HasScene("Startup")) rt.RegisterScene("Startup", 0, [] {});
}
}  // namespace

bool SetUpGame(platform::Runtime& rt, const Options& opts, std::string& error) {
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
  long long limit = -1;
  if (opts.frames) limit = *opts.frames;
  if (opts.seconds) limit = static_cast<long long>(std::llround(*opts.seconds / kFrameSeconds));
  for (long long f = 0; (limit < 0 || f < limit) && !rt.quitRequested(); ++f) rt.Tick(kFrameSeconds);
  platform::Log::Info("run ended after " + std::to_string(rt.frameCount()) + " frames");
  return 0;
}

int RunWindowed(platform::Runtime&, const Options&) {
  std::fprintf(stderr,
               "traingame: this build has no window; run it headless, for example:\n"
               "  traingame --headless --seconds 10\n");
  return 1;
}

}  // namespace app
