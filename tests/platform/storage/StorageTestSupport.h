/*
 * Gives storage tests a private folder, a record of logged messages and whole-file reads and
 * writes. The folder and the log sink are tied to object lifetime, so a test cleans up by leaving
 * its scope.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace storage_test {

namespace fs = std::filesystem;

// A fresh folder per test under the build's test area, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TRAIN_TEST_TMP");
    // Null outside a running test, so a TempDir must be created in a test body or fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("storage-") + info->test_suite_name() + "-" + info->name();
    // Parameterized test names contain slashes, which would otherwise nest folders.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = fs::path(base && *base ? base : fs::temp_directory_path().string()) / name;
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// Records what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // removes the sink.
    id_ = platform::Log::AddSink([this](platform::LogLevel level, std::string_view msg) {
      lines_.emplace_back(level, std::string(msg));
    });
  }
  ~LogCapture() { platform::Log::RemoveSink(id_); }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& [level, msg] : lines_)
      if (level == platform::LogLevel::Error) out.push_back(msg);
    return out;
  }

 private:
  int id_;
  std::vector<std::pair<platform::LogLevel, std::string>> lines_;
};

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const fs::path& p, const std::string& bytes) {
  // The stream closes on return, so the next reader sees all bytes.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in `dir` whose names start with `prefix`, other than `prefix` itself.
inline std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    if (n != prefix && n.rfind(prefix, 0) == 0) out.push_back(e.path());
  }
  return out;
}

}  // namespace storage_test
