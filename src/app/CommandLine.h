#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What `traingame` was asked to do.
struct Options {
  bool headless = false;
  bool help = false;
  bool help_settings = false;
  std::string scene;                  // empty: the start-up scene (build index 0)
  std::optional<double> seconds;      // run time limit
  std::optional<long long> frames;    // frame limit (headless)
  int width = 1280, height = 720;
  std::string input_file;
  std::string data_dir;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string log_file;
  std::string screenshot;
  bool list_ui = false;
};

// Parses argv; returns false with a message in `error` for a bad flag or value.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
const char* Usage();

// Mistakes the parser cannot see: every unknown `--set` key gives a warning naming the nearest known key;
// a run that could not do what was asked (an input script that is a folder, a screenshot of a headless
// run) returns false with a message in `error`.
bool CheckRunOptions(const Options& opts, std::vector<std::string>& warnings, std::string& error);

}  // namespace app
