#pragma once
#include <functional>
#include <string>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Plain log lines to stderr and optionally a file; sinks let tests read what was logged.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  // Writes one line: the control characters of `msg` are escaped (\n, \r, \t, \x1b).
  static void Write(LogLevel level, std::string_view msg);
  static std::string Escape(std::string_view msg);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static bool OpenFile(const std::string& path);
  static void SetStderrEnabled(bool enabled);
  static const char* LevelName(LogLevel level);
};

// Formats a bool the way the logs print it ("True"/"False").
inline const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace platform
