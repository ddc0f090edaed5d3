/*
 * Turns the argument list into an Options record, with failures returned as false plus a message.
 * ParseCommandLine walks the arguments once, left to right, and checks the form of each value as
 * it meets it. CheckRunOptions then takes the finished record and looks at setting names and at
 * requests that cannot work together. Settings are merely collected here, in command-line order;
 * PrepareGame applies them later.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "app/SettingsCatalogue.h"

namespace app {

namespace {
// The whole text must be one number: strtod leaves `end` at the first character it could not use,
// so "5s" fails there. errno is cleared first because strtod sets it on a range error but does not
// reset it. NaN fails `out >= 0`. `out` may be written even on failure, so callers read it after a
// true result.
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && out >= 0;
}
bool ParseLong(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0' && out >= 0;
}
}  // namespace

// Printed to stdout for --help and to stderr after a parse error. The 1280x720 quoted here repeats
// the initial values in Options, so the two change together.
const char* Usage() {
  return "usage: traingame [--headless] [--scene NAME] [--seconds S | --frames N] [--screen WxH]\n"
         "                 [--input FILE] [--data-dir DIR] [--data DIR] [--set KEY=VALUE]... [--log FILE]\n"
         "                 [--screenshot FILE] [--list-ui]\n"
         "  --headless      run without a window at a fixed 1/60 s frame time\n"
         "  --scene NAME    start in scene NAME instead of the start-up scene\n"
         "  --seconds S     stop after S seconds of game time; --frames N after N frames\n"
         "  --screen WxH    screen size in pixels (default 1280x720)\n"
         "  --input FILE    play an input script (one event a line: SECONDS EVENT ARGS)\n"
         "  --data-dir DIR  folder of the player's saved data\n"
         "  --data DIR      folder of the world and level files (world.xml, levels.xml)\n"
         "  --set KEY=VALUE override a setting (ad fill, addresses, ...); --help-settings lists them\n"
         "  --log FILE      also write the log to FILE\n"
         "  --screenshot F  write the last frame as a PNG (window only)\n"
         "  --list-ui       print every object a pointer press could hit at the end of the run\n"
         "  --help-settings list every --set key with its default and meaning\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--log --headless" logs to a file named
    // "--headless". Moving `i` keeps the loop from reading the value as an option; `a` still
    // refers to the flag, which the message needs.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--help-settings") {
      out.help_settings = true;
    } else if (a == "--list-ui") {
      out.list_ui = true;
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--seconds") {
      double d;
      if (!value(v)) return false;
      if (!ParseDouble(v, d)) {
        error = "--seconds expects a non-negative number, got '" + v + "'";
        return false;
      }
      out.seconds = d;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return false;
      if (!ParseLong(v, n)) {
        error = "--frames expects a non-negative whole number, got '" + v + "'";
        return false;
      }
      out.frames = n;
    } else if (a == "--screen") {
      if (!value(v)) return false;
      // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x" fails on the empty
      // height and "1280x720x2" on the text "720x2". The || chain reads w and h after both have
      // parsed, and the upper bound keeps the casts to int exact.
      auto x = v.find('x');
      long long w, h;
      if (x == std::string::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) || w < 1 ||
          h < 1 || w > 16384 || h > 16384) {
        error = "--screen expects WIDTHxHEIGHT, got '" + v + "'";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else if (a == "--input") {
      if (!value(out.input_file)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.data_dir)) return false;
    } else if (a == "--data") {
      if (!value(v)) return false;
      out.settings.emplace_back("data.dir", v);
    } else if (a == "--log") {
      if (!value(out.log_file)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--set") {
      if (!value(v)) return false;
      // The first '=' ends the key, so "a=b=c" sets a to "b=c" and "a=" sets it to an empty value.
      // An empty key is refused.
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set expects KEY=VALUE, got '" + v + "'";
        return false;
      }
      out.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  // Tests whether the limits were given, not their values, so "--seconds 0 --frames 5" is refused
  // too.
  if (out.seconds && out.frames) {
    error = "--seconds and --frames cannot be combined";
    return false;
  }
  return true;
}

bool CheckRunOptions(const Options& opts, std::vector<std::string>& warnings, std::string& error) {
  for (const auto& [key, value] : opts.settings) {
    if (IsKnownSetting(key)) continue;
    std::string near = NearestSetting(key);
    warnings.push_back("unknown setting '" + key + "' is ignored" +
                       (near.empty() ? std::string(" (--help-settings lists them)")
                                     : " (did you mean '" + near + "'?)"));
  }
  if (opts.headless && !opts.screenshot.empty()) {
    error = "--screenshot needs a window: a headless run draws nothing, so '" + opts.screenshot +
            "' would not be written";
    return false;
  }
  if (!opts.input_file.empty()) {
    // The error_code overload does not throw. A path that cannot be examined counts as no folder
    // here and is left to StartScript, which reports a load error.
    std::error_code ec;
    if (std::filesystem::is_directory(opts.input_file, ec)) {
      error = "--input '" + opts.input_file + "' is a folder, not an input script";
      return false;
    }
  }
  return true;
}

}  // namespace app
