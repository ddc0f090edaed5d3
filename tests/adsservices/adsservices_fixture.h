#pragma once
// A fresh run with the run-long objects of the first scene kept alive: the manager, the game-services
// and social bridges. Frames are 0.1 s; the store is in memory.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/buttons/FacebookController.h"
#include "adsservices/buttons/PlayServicesController.h"
#include "fixtures/LogRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/PlayerPrefs.h"

// Records every log line, as "level: message", while it lives; `on_line` sees each one as it is written.
class LogLines : public LogRecorder {
 public:
  LogLines() : LogRecorder(Form::WithLevel) {}
};

// The page type of a manager report line, whether the line names the type or gives its number.
inline std::optional<common::PageType> ReportedPage(const std::string& line) {
  static const std::string kPrefix = "info: ----- RunActions pageType=";
  if (line.rfind(kPrefix, 0) != 0) return std::nullopt;
  std::string rest = line.substr(kPrefix.size());
  static const char* kNames[] = {"Menu", "LvlSelection", "Upgrade", "InGame", "LC", "LF", "PreLF"};
  for (int i = 0; i < 7; ++i) {
    std::string name = kNames[i];
    std::string number = std::to_string(i);
    for (const std::string& word : {name, number}) {
      if (rest.rfind(word, 0) != 0) continue;
      if (rest.size() == word.size() || !std::isalnum(static_cast<unsigned char>(rest[word.size()])))
        return static_cast<common::PageType>(i);
    }
  }
  return std::nullopt;
}

class AdsServicesTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  void SetUp() override {
    platform::Settings::Clear();
    platform::PlayerPrefs::OpenInMemory();
    platform::UrlOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    platform::GameObject* keep = rt.CreateObject("AdManager");
    ads = keep->AddComponent<game::AdManager>();
    play = keep->AddComponent<game::PlayServicesController>();
    facebook = keep->AddComponent<game::FacebookController>();
    rt.DontDestroyOnLoad(keep);
  }
  void TearDown() override {
    platform::Settings::Clear();
    platform::UrlOpener::SetLauncher(nullptr);
  }

  void Frames(int n) { rt.RunFrames(n, kFrame); }
  void Seconds(float s) { rt.RunSeconds(s, kFrame); }
  // The page types reported to the manager so far, in order.
  std::vector<common::PageType> Reports() const {
    std::vector<common::PageType> out;
    for (auto& l : log.lines())
      if (auto p = ReportedPage(l)) out.push_back(*p);
    return out;
  }

  LogLines log;
  platform::Runtime rt;
  game::AdManager* ads = nullptr;
  game::PlayServicesController* play = nullptr;
  game::FacebookController* facebook = nullptr;
  std::vector<std::string> opened;
};
