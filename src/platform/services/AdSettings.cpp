/*
 * Turns text settings into typed answers for the simulated ad networks. No state is kept here:
 * each call asks Settings again and supplies the default itself. Values outside the accepted range
 * or spelling fall back to a usable one.
 */
#include "platform/services/AdSettings.h"

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {
// Builds the per-network key: Key(2, "result") gives "ads.network2.result".
std::string Key(int network, const char* what) {
  return "ads.network" + std::to_string(network) + "." + what;
}
}  // namespace

bool AdSettings::Fill(int network) { return Settings::GetBool(Key(network, "fill"), true); }

// The match is exact and case-sensitive, so "Skipped" is logged as a warning and counts as
// finished.
AdOutcome AdSettings::Result(int network) {
  std::string key = Key(network, "result");
  std::string v = Settings::Get(key, "finished");
  if (v == "finished") return AdOutcome::Finished;
  if (v == "skipped") return AdOutcome::Skipped;
  if (v == "failed") return AdOutcome::Failed;
  Log::Warning("setting " + key + "=\"" + v + "\" is not finished, skipped or failed; using finished");
  return AdOutcome::Finished;
}

float AdSettings::LoadDelay() {
  float s = Settings::GetFloat("ads.load_delay", 1.0f);
  // A negative delay becomes 0, so -2 means the ad is loaded at once.
  return s < 0 ? 0 : s;
}

float AdSettings::ShowSeconds() {
  float s = Settings::GetFloat("ads.show_seconds", 3.0f);
  return s < 0 ? 0 : s;
}

// Only "worker" selects the worker thread; a misspelt value is logged and behaves as main.
bool AdSettings::Network2EventsOnWorker() {
  std::string v = Settings::Get("ads.network2.callback_thread", "main");
  if (v == "worker") return true;
  if (v != "main") Log::Warning("setting ads.network2.callback_thread=\"" + v + "\" is not main or worker");
  return false;
}

const char* AdOutcomeName(AdOutcome o) {
  switch (o) {
    case AdOutcome::Finished:
      return "finished";
    case AdOutcome::Skipped:
      return "skipped";
    case AdOutcome::Failed:
      return "failed";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an int.
  return "?";
}

}  // namespace platform
