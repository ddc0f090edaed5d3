// autodrive --level N [--train K] | --all [--train K]: plays levels of the world to their end through the
// HUD's controls and prints one line a level; exits non-zero when any level failed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "autodrive/AutoDriver.h"
#include "content/Content.h"
#include "content/world/WorldLevels.h"
#include "content/world/WorldMap.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
// Status 2 stands for a run that never began, bad arguments or missing data, as opposed to 1 for
// failed levels.
int Usage() {
  std::fprintf(stderr,
               "usage: autodrive --level N [--train K] [--verbose] [--data DIR] | --all [--train K] [--verbose] "
               "[--data DIR]\n");
  return 2;
}
// Accepts only a string that is a number to its last character: "12x" and "" are refused. The
// range test also catches values that strtol has capped and keeps the cast within an int. On
// refusal `out` is left untouched.
bool ParseInt(const char* s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!s[0] || *end || v < -100000 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  int train = 1;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    int n = 0;
    if (a == "--verbose") {
      verbose = true;
    } else if (a == "--all") {
      // Levels add up in the order given, so repeated options play one after another.
      for (int l = 1; l <= content::world::kLevels; ++l) levels.push_back(l);
    } else if (a == "--level" && i + 1 < argc && ParseInt(argv[i + 1], n)) {
      levels.push_back(n);
      ++i;
    } else if (a == "--data" && i + 1 < argc) {
      // Only stored here; the game data is loaded after all arguments are read, so the option may
      // stand anywhere on the command line.
      platform::Settings::Set("data.dir", argv[++i]);
    } else if (a == "--train" && i + 1 < argc && ParseInt(argv[i + 1], n) && n >= 1 && n <= 5) {
      train = n;
      ++i;
    } else {
      return Usage();
    }
  }
  if (levels.empty()) return Usage();
  std::string error;
  if (!content::LoadGameData(error)) {
    std::fprintf(stderr, "autodrive: %s\n", error.c_str());
    return 2;
  }
  platform::Log::SetStderrEnabled(false);
  int failed = 0;
  for (int level : levels) {
    // Each level gets a new in-memory store, first data and a seed equal to its number, so its
    // result does not hang on which levels ran before it.
    platform::PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    platform::Random::InitState(level);
    platform::Runtime rt;
    // Declared after the runtime it refers to, and so destroyed before it.
    autodrive::AutoDriver driver(rt);
    autodrive::Result r = driver.Drive(level, train);
    if (!r.complete) ++failed;
    std::string line = autodrive::Describe(r);
    // `--level` takes numbers outside the world, so the range is tested before the list is
    // indexed.
    if (verbose && level >= 2 && level <= content::world::kLevels) {
      const content::world::LevelDef& d = content::world::Levels()[level - 1];
      const auto& w = content::world::TheWorld();
      line += " (" + w.Main(d.start)->name + " to " + (d.sub.empty() ? w.Main(d.dest)->name : d.sub) + ", " +
              std::to_string(static_cast<int>(d.route.distance)) + " units, " +
              std::to_string(d.route.switches.size()) + " switches";
      if (d.counter) line += ", " + std::to_string(d.counter) + " passes";
      line += ", limit " + std::to_string(r.limit) + " s";
      // The test for a positive limit prevents a division by zero. A limit of 300 s with 240 used
      // gives 20% left.
      if (r.complete && r.limit > 0)
        line += ", " + std::to_string(100 * (r.limit - r.seconds) / r.limit) + "% left";
      line += "; " + r.traffic + ")";
    } else if (verbose && level == 1) {
      line += " (tutorial, no time limit)";
    }
    std::printf("%s\n", line.c_str());
    // Shows each line as soon as its level ends, even when the output goes to a pipe.
    std::fflush(stdout);
  }
  return failed ? 1 : 0;
}
