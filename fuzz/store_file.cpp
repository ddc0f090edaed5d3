// The key-value store over a damaged database file: opening any file keeps the store usable (a damaged
// file is moved aside), reads never fail hard, and a write that succeeds reads back.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = [] {
    platform::Log::SetStderrEnabled(false);
    const char* base = std::getenv("TMPDIR");
    return fs::path(base ? base : "/tmp") / ("fuzz_store_" + std::to_string(getpid()));
  }();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.db";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    platform::KeyValueStore store(file.string());
    for (const char* key : {"TotalCash", "LevelStatus2", "IsGotWelcomeGift", "a"}) {
      (void)store.HasKey(key);
      (void)store.GetInt(key);
      (void)store.GetFloat(key);
      (void)store.GetString(key);
    }
    if (store.SetInt("TotalCash", 1234) && store.GetInt("TotalCash") != 1234) std::abort();
    if (store.SetString("a", "after") && store.GetString("a") != "after") std::abort();
  }
  fs::remove_all(dir, ec);
  return 0;
}
