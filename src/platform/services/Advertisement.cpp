/*
 * Simulates one rewarded-video network as a small state machine kept in the current Runtime's
 * service. Initialize starts the load timer, Show spends the loaded ad and restarts the timer, and
 * HostScreen's closing callback ends the showing state. Every Show ends in Report, which logs the
 * result and posts the game's callback instead of calling it directly.
 */
#include "platform/services/Advertisement.h"

#include "platform/core/Log.h"
#include "platform/services/AdSettings.h"
#include "platform/services/HostScreen.h"

namespace platform {

namespace {

Advertisement::Module& State() { return Runtime::Current().Service<Advertisement::Module>(); }
double Now() { return Runtime::Current().unscaledTime(); }

// The result is logged even when no callback was given. The callback is captured by value because
// the reference may be gone by the time the posted call runs.
void Report(const std::function<void(Advertisement::ShowResult)>& cb, Advertisement::ShowResult r) {
  Log::Info(std::string("[network1] show result: ") + ShowResultName(r));
  if (!cb) return;
  Runtime::Current().Post([cb, r] { cb(r); });
}

}  // namespace

const char* ShowResultName(Advertisement::ShowResult r) {
  switch (r) {
    case Advertisement::ShowResult::Failed:
      return "Failed";
    case Advertisement::ShowResult::Skipped:
      return "Skipped";
    case Advertisement::ShowResult::Finished:
      return "Finished";
  }
  return "?";
}

void Advertisement::Initialize(const std::string& game_id, bool test_mode) {
  auto& s = State();
  // A repeated call leaves the first game id and load timer as they were, so it can't push
  // readiness back.
  if (s.initialized) {
    Log::Warning("[network1] already initialised");
    return;
  }
  s.initialized = true;
  s.game_id = game_id;
  s.test_mode = test_mode;
  s.ready_at = Now() + AdSettings::LoadDelay();
  Log::Info("[network1] initialised with game id " + game_id + ", test mode " + BoolText(test_mode));
}

bool Advertisement::IsReady() {
  auto& s = State();
  return s.initialized && Now() + 1e-9 >= s.ready_at && AdSettings::Fill(1);
}

bool Advertisement::IsReady(const std::string&) { return IsReady(); }

void Advertisement::Show(const std::string& placement_id, ShowOptions options) {
  auto& s = State();
  std::string placement = placement_id.empty() ? "default" : placement_id;
  // Checked apart from readiness because the next ad can load during a show: with a delay of 1 s
  // and a length of 3 s, IsReady is true again while the first ad is still up.
  if (s.showing) {
    Log::Warning("[network1] show " + placement + ": another ad is still up");
    Report(options.resultCallback, ShowResult::Failed);
    return;
  }
  if (!IsReady()) {
    Log::Warning("[network1] show " + placement + ": no ad is ready");
    Report(options.resultCallback, ShowResult::Failed);
    return;
  }
  // The ad is used up; the network fetches the next one at once.
  s.ready_at = Now() + AdSettings::LoadDelay();
  // The outcome is fixed before the ad opens. A Failed one opens no screen but has still used up
  // the ad, so the next show must wait for the load delay.
  AdOutcome outcome = AdSettings::Result(1);
  if (outcome == AdOutcome::Failed) {
    Report(options.resultCallback, ShowResult::Failed);
    return;
  }
  s.showing = true;
  AdShowInfo info;
  info.network = "network1";
  info.placement = placement;
  info.rewarded = true;
  info.seconds = AdSettings::ShowSeconds();
  auto cb = options.resultCallback;
  // Finished needs both a full watch and a finished outcome; an ad watched to the end with outcome
  // skipped reports Skipped. The flag is cleared before the report, and the callback is held by
  // value since options is gone once Show returns.
  HostScreen::Current().OpenAd(info, [cb, outcome](bool watched) {
    State().showing = false;
    Report(cb, watched && outcome == AdOutcome::Finished ? ShowResult::Finished : ShowResult::Skipped);
  });
}

bool Advertisement::isShowing() { return State().showing; }
bool Advertisement::isSupported() { return true; }
bool Advertisement::isInitialized() { return State().initialized; }

}  // namespace platform
