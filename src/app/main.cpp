// traingame: the game executable, in a window or headless at a fixed frame time.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/SettingsCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opts;
  std::string error;
  if (!app::ParseCommandLine(args, opts, error)) {
    std::fprintf(stderr, "traingame: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  // Help is answered after the whole line has parsed, so a bad option beside --help still ends
  // with 2. Both help flags together print both texts.
  if (opts.help || opts.help_settings) {
    if (opts.help) std::fputs(app::Usage(), stdout);
    if (opts.help_settings) std::fputs(app::SettingsHelp().c_str(), stdout);
    return 0;
  }
  std::vector<std::string> warnings;
  bool usable = app::CheckRunOptions(opts, warnings, error);
  // Warnings come out before the verdict is tested, so a refused run still shows its misspelled
  // settings.
  for (const auto& w : warnings) std::fprintf(stderr, "traingame: warning: %s\n", w.c_str());
  if (!usable) {
    std::fprintf(stderr, "traingame: %s\n", error.c_str());
    return 2;
  }
  if (!opts.log_file.empty() && !platform::Log::OpenFile(opts.log_file)) {
    std::fprintf(stderr, "traingame: cannot open log file '%s'\n", opts.log_file.c_str());
    return 2;
  }
  platform::Screen::SetSize(opts.width, opts.height);
  platform::Runtime rt;
  const std::string first = app::PrepareGame(rt, opts, error);
  // An empty scene name is how PrepareGame signals failure, with the reason in `error`.
  if (first.empty()) {
    std::fprintf(stderr, "traingame: %s\n", error.c_str());
    return 2;
  }
  // The run's result becomes the exit code: for example, 3 for a script that failed while playing.
  return opts.headless ? app::RunHeadless(rt, opts, first) : app::RunWindowed(rt, opts, first);
}
