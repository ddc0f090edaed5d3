/*
 * Turns each message into one escaped line and sends it to stderr, an optional file and the
 * registered sinks. All methods but Escape and LevelName work on one process-wide state behind a
 * mutex. Write prints while it holds that lock and calls the sinks after releasing it.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {

namespace {
struct LogState {
  std::mutex mu;
  std::map<int, Log::Sink> sinks;
  int next_id = 1;
  FILE* file = nullptr;
  bool to_stderr = true;
};
LogState& State() {
  // Built on first use, so static initialisers elsewhere can already log.
  static LogState s;
  return s;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

std::string Log::Escape(std::string_view msg) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(msg.size());
  for (char c : msg) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, pass unchanged instead of comparing below
    // 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      // High half first: 0x1b gives 1, then b.
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
  // Messages carry outside text (documents, addresses, file contents): escaped, none can start a line
  // of its own or rewrite the terminal.
  const std::string escaped = Escape(raw);
  const std::string_view msg = escaped;
  auto& s = State();
  std::map<int, Sink> sinks;
  {
    std::lock_guard<std::mutex> lock(s.mu);
    if (s.to_stderr) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(msg.size()), msg.data());
    if (s.file) {
      std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), int(msg.size()), msg.data());
      std::fflush(s.file);
    }
    // Copied so the sinks run unlocked: a sink may log or call RemoveSink without deadlocking, and
    // one removed meanwhile can still get this message.
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, msg);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  int id = s.next_id++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  s.sinks.erase(id);
}

bool Log::OpenFile(const std::string& path) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  // The old file is closed even if the new one fails to open; file output then stops.
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::SetStderrEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mu);
  s.to_stderr = enabled;
}

}  // namespace platform
