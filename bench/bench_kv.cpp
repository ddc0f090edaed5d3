// Cost of one committed key-value write on a database in a temporary folder.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace fs = std::filesystem;

// Times batches of integer writes over a rotating set of keys and prints the median of the
// batches' mean costs. A failed write lets the run go on but turns the exit status to 1.
int main() {
  std::string tmpl = (fs::temp_directory_path() / "bench_kv.XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so the path is complete only after this
  // call.
  if (!mkdtemp(tmpl.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = tmpl;
  platform::Log::SetStderrEnabled(false);
  int status = 0;
  {
    platform::KeyValueStore kv((dir / "prefs.sqlite3").string());
    if (!kv.persistent()) {
      std::fprintf(stderr, "bench_kv: cannot open a database in %s\n", dir.c_str());
      status = 1;
    } else {
      constexpr int kRuns = 9;
      constexpr int kWritesPerRun = 2000;
      constexpr int kKeys = 200;  // a game's worth of keys, rewritten over and over
      std::vector<std::string> keys;
      for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
      // Every key is written once beforehand, so the timed loop rewrites keys instead of adding
      // them.
      for (int i = 0; i < kKeys; ++i) kv.SetInt(keys[i], i);  // warm up

      std::vector<double> per_write_us;
      for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kWritesPerRun; ++i) {
          // Each run passes over the keys ten times. In run 1, i = 205 writes 2205 to key5,
          // replacing the 2005 from i = 5.
          if (!kv.SetInt(keys[i % kKeys], run * kWritesPerRun + i)) status = 1;
        }
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        per_write_us.push_back(took.count() / kWritesPerRun);
      }
      std::sort(per_write_us.begin(), per_write_us.end());
      std::printf("kv_set_us: %.2f us\n", per_write_us[per_write_us.size() / 2]);
    }
  }
  std::error_code ec;
  // With the error code overload, a failed cleanup neither throws nor changes the status.
  fs::remove_all(dir, ec);
  return status;
}
