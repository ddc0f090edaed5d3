// The number and list readers of remote documents, push payloads, settings and stored flags: any text
// reads as a value that prints back to itself, or as nothing.
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "adsservices/config/RemoteNumbers.h"
#include "common/KeyValue.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    platform::Log::SetStderrEnabled(false);
    platform::PlayerPrefs::OpenInMemory();
    return true;
  }();
  (void)ready;
  FuzzInput in(data, size);
  const std::string text = in.Rest();

  if (auto i = game::ParseRemoteInt(text)) {
    if (game::ParseRemoteInt(std::to_string(*i)) != *i) std::abort();
  }
  if (auto f = game::ParseRemoteFloat(text)) {
    if (!std::isfinite(*f)) std::abort();
  }
  int count = 0;
  bool all = game::ForEachRemoteInt(text, [&](int index, int v) {
    if (index != count++) std::abort();
    (void)v;
    return true;
  });
  if (all && text.empty()) std::abort();

  platform::Settings::Set("fuzz.value", text);
  (void)platform::Settings::GetInt("fuzz.value", 0);
  float f = platform::Settings::GetFloat("fuzz.value", 0.5f);
  if (!std::isfinite(f)) std::abort();
  (void)platform::Settings::GetBool("fuzz.value", false);
  platform::Settings::Remove("fuzz.value");

  common::KeyValue::SetString("fuzz.flag", text);
  if (common::KeyValue::GetString("fuzz.flag") != text) std::abort();
  if (common::KeyValue::GetFlag("fuzz.flag") != (text == "true")) std::abort();
  return 0;
}
