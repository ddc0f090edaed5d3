#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DateTime.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

// Records every log line while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = platform::Log::AddSink([this](platform::LogLevel level, std::string_view msg) {
      std::lock_guard<std::mutex> lock(mu_);
      lines_.push_back(std::string(platform::Log::LevelName(level)) + ": " + std::string(msg));
    });
  }
  ~LogCapture() { platform::Log::RemoveSink(id_); }
  bool Has(const std::string& line) const {
    std::lock_guard<std::mutex> lock(mu_);
    for (auto& l : lines_)
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& line) const {
    std::lock_guard<std::mutex> lock(mu_);
    int n = 0;
    for (auto& l : lines_) n += l == line;
    return n;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> lines_;
  int id_ = 0;
};

// A fresh run with known settings: loads take 1 s, ads last 2 s, frames are 0.1 s.
class ServicesTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;
  void SetUp() override {
    platform::Settings::Clear();
    platform::Settings::Set("ads.load_delay", "1");
    platform::Settings::Set("ads.show_seconds", "2");
    platform::UrlOpener::SetLauncher([this](const std::string& url) {
      launched.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    platform::Settings::Clear();
    platform::UrlOpener::SetLauncher(nullptr);
    platform::DateTime::SetClockForTesting(nullptr);
  }
  void Frames(int n) { rt.RunFrames(n, kFrame); }
  void Seconds(float s) { rt.RunSeconds(s, kFrame); }

  platform::Runtime rt;
  LogCapture log;
  std::vector<std::string> launched;
};
