#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "fixtures/LogRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DateTime.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

// Records every log line, as "level: message", while it lives.
class LogCapture : public LogRecorder {
 public:
  LogCapture() : LogRecorder(Form::WithLevel) {}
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
