// The number and list readers of remote documents, push payloads, settings and stored values: any text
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

  common::KeyValue::SetString("fuzz.text", text);
  if (common::KeyValue::GetString("fuzz.text") != text) std::abort();
  // A stored text is not a stored number: it reads as the default.
  if (common::KeyValue::GetInt("fuzz.text", -5) != -5) std::abort();
  if (auto i = game::ParseRemoteInt(text)) {
    common::KeyValue::SetInt("fuzz.int", *i);
    if (common::KeyValue::GetInt("fuzz.int") != *i) std::abort();
  }
  return 0;
}
