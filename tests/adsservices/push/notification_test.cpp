/*
 * Checks that the push controller keeps a reminder scheduled ahead and pays the coins of an opened
 * one. The tests call initOneSignalLocally, run frames where the service has to answer, then
 * compare what the service holds with what PlayerPrefs stores. The stored firstTime,
 * NotificationTime and LastUsedNotificationID carry the chain from run to run. Tests of later runs
 * write them by hand and start a fresh Runtime, because they decide whether, when and with which
 * text the controller posts.
 */
#include <gtest/gtest.h>

#include "common/ProfileKeys.h"
#include "fixtures/OnlineRig.h"

using namespace online;
using game::AdManager;
using game::NotificationController;
using platform::DateTime;
using platform::PlayerPrefs;

namespace {

class NotificationTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Build(false);
    Frames(1);
  }
  // Formats a time as PlayerPrefs holds it under NotificationTime; SendAfter gives the form the
  // service is sent. Both count from the same `now`, so the exact string comparisons hold only
  // while the controller works from that moment too.
  std::string At(double hoursFromNow) const { return now.AddHours(hoursFromNow).ToGeneralString(); }
  std::string SendAfter(double hoursFromNow) const {
    return now.AddHours(hoursFromNow).ToUniversalFullString();
  }
  // A later run: the first run happened, the last reminder is due at `stored`, text `index` is next.
  static void PreviousRun(const std::string& stored, int index) {
    PlayerPrefs::SetString("firstTime", "false");
    PlayerPrefs::SetString("NotificationTime", stored);
    PlayerPrefs::SetInt("LastUsedNotificationID", index);
  }
  int Coins() const { return PlayerPrefs::GetInt("TotalCash", 0); }
};

TEST_F(NotificationTest, TheFirstOnlineRunPostsOneReminderAPeriodAhead) {
  EXPECT_EQ(pushService().logLevel(), platform::PushLogLevel::Verbose);
  EXPECT_EQ(pushService().visualLevel(), platform::PushLogLevel::None);
  push->initOneSignalLocally();
  EXPECT_EQ(pushService().inFocusDisplaying(), platform::PushDisplay::Notification);
  // Stored at once, before the service answers.
  EXPECT_EQ(PlayerPrefs::GetString("firstTime"), "false");
  // The first run stores its own start as the base of the chain. Once the reminder is accepted the
  // value moves on to its send time, 48 hours later, as checked below.
  EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), At(0));
  EXPECT_TRUE(pushService().scheduled().empty());

  Frames(2);
  ASSERT_EQ(pushService().scheduled().size(), 1u);
  const platform::ScheduledReminder& r = pushService().scheduled()[0];
  EXPECT_EQ(r.text, "Text 0");
  EXPECT_EQ(r.sendAfter, SendAfter(48));
  // Compared as whole text, so key order counts, and so does coins being the string "250" rather
  // than a number.
  EXPECT_EQ(r.body.ToJson(),
            R"({"data":{"coins":"250"},"contents":{"en":"Text 0"},"include_player_ids":["local-device"],)"
            R"("send_after":")" +
                SendAfter(48) + R"("})");
  EXPECT_EQ(PlayerPrefs::GetInt("LastUsedNotificationID"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), At(48));
  Frames(3);
  EXPECT_EQ(pushService().scheduled().size(), 1u);  // one reminder ahead, no more
}

TEST_F(NotificationTest, LaterRunsPostOnlyWhenTheLastReminderIsAtMostOnePeriodAhead) {
  struct Case {
    const char* name;
    std::string stored;
    int index;
    bool posts;
    double sendHours;  // from now, when it posts
    std::string text;
    int nextIndex;
  };
  // The expected hours fit taking 48 off until at most 48 is left, then adding 48. From 100 that
  // leaves 4 and gives 52; 96.5 counts as 96, which leaves 48 and gives 96. Rounded up to 97 it
  // would give 49. Index 7 falls back to Text 0, where a plain remainder by three texts would have
  // picked Text 1.
  const Case cases[] = {
      {"a day ahead", At(24), 1, false, 0, "", 1},
      {"exactly one period ahead", At(48), 1, false, 0, "", 1},
      {"in the past", At(-5), 1, true, 48, "Text 1", 2},
      {"100 hours ahead", At(100), 1, true, 52, "Text 1", 2},
      {"96.5 hours ahead, a half rounded to even", At(96.5), 1, true, 96, "Text 1", 2},
      {"last text wraps to the first", At(-1), 2, true, 48, "Text 2", 0},
      {"stored index beyond the texts", At(-1), 7, true, 48, "Text 0", 1},
      {"unreadable stored time", "31.12.2026 10:00", 0, true, 48, "Text 0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime run;
    PlayerPrefs::DeleteAll();
    PreviousRun(c.stored, c.index);
    auto* controller = run.CreateObject("push")->AddComponent<NotificationController>();
    controller->LocalNotifications = {"Text 0", "Text 1", "Text 2"};
    controller->OneSignalAppID = "app";
    run.RunFrames(1, kFrame);
    controller->initOneSignalLocally();
    run.RunFrames(4, kFrame);
    auto& scheduled = platform::PushService::Current().scheduled();
    ASSERT_EQ(scheduled.size(), c.posts ? 1u : 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("LastUsedNotificationID"), c.nextIndex);
    if (!c.posts) {
      EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), c.stored);
      continue;
    }
    EXPECT_EQ(scheduled[0].text, c.text);
    EXPECT_EQ(scheduled[0].sendAfter, SendAfter(c.sendHours));
    EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), At(c.sendHours));
  }
}

TEST_F(NotificationTest, ADeviceWithoutATokenOrARefusedPostKeepsTheTextAndStoresTheChainBase) {
  LogLines log;
  platform::Settings::Set("push.registered", "false");
  push->initOneSignalLocally();
  Frames(3);
  EXPECT_TRUE(log.Has("Error Device not recognised"));
  EXPECT_TRUE(pushService().scheduled().empty());
  // Nothing was posted, so no text counts as used and the index is not written.
  EXPECT_FALSE(PlayerPrefs::HasKey("LastUsedNotificationID"));
  EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), At(0));  // the first run's start moment

  platform::Runtime run;
  PlayerPrefs::DeleteAll();
  PreviousRun(At(-30), 1);
  // Registration must work again here, or the run would stop at the device check and not reach the
  // refused post.
  platform::Settings::Set("push.registered", "true");
  platform::Settings::Set("push.post_fails", "true");
  auto* controller = run.CreateObject("push")->AddComponent<NotificationController>();
  controller->LocalNotifications = {"Text 0", "Text 1"};
  controller->OneSignalAppID = "app";
  controller->initOneSignalLocally();
  run.RunFrames(3, kFrame);
  EXPECT_TRUE(log.Has("Notification Falied to post"));
  EXPECT_EQ(PlayerPrefs::GetInt("LastUsedNotificationID"), 1);
  // Neither the old At(-30) nor the At(48) of an accepted reminder: the base has moved to now,
  // while index 1 stays, so Text 1 is still next.
  EXPECT_EQ(PlayerPrefs::GetString("NotificationTime"), At(0));
}

TEST_F(NotificationTest, OpeningAReminderWithCoinsPaysThemAndClearsTheTray) {
  push->initOneSignalLocally();
  Frames(2);
  ASSERT_EQ(pushService().scheduled().size(), 1u);
  int before = Coins();
  ASSERT_TRUE(pushService().DeliverScheduled(pushService().scheduled()[0].id, true));
  // Delivery alone leaves the entry in the tray; the payment and the clearing are checked a frame
  // later.
  EXPECT_EQ(pushService().tray().size(), 1u);
  Frames(1);
  EXPECT_EQ(Coins(), before + 250);
  EXPECT_TRUE(pushService().tray().empty());

  // Received while running: only logged.
  pushService().DeliverReceived({"Text 2", "Notification", {}});
  Frames(1);
  EXPECT_EQ(Coins(), before + 250);
}

TEST_F(NotificationTest, OpenedRemindersWithoutValidCoinsPayNothing) {
  push->initOneSignalLocally();
  Frames(2);
  // nullptr leaves the coins key out altogether. 99999999999 is a number but lies beyond the
  // 2147483647 of a 32-bit int, so it has to be refused, not wrapped or clamped into a payment.
  const char* bad[] = {nullptr, "abc", "-50", "0", "99999999999", ""};
  for (const char* value : bad) {
    SCOPED_TRACE(value ? value : "(no data)");
    platform::PushNotification n;
    n.body = "Text 1";
    if (value) n.additionalData.Set("coins", value);
    int before = Coins();
    pushService().DeliverOpened(n);
    Frames(1);
    EXPECT_EQ(Coins(), before);
    // A reminder that pays nothing still clears the tray.
    EXPECT_TRUE(pushService().tray().empty());
  }
}

TEST_F(NotificationTest, TheAppIdComesFromTheConfigurationOrTheCategoryDefault) {
  struct Case {
    const char* name;
    std::string configured;
    AdManager::GameCategory category;
    bool starts;
    std::string app, sender;
  };
  platform::Settings::Set("push.app_id.match3", "match3-app");
  platform::Settings::Set("push.app_id.racing", "");
  const Case cases[] = {
      {"configured", "cfg-app", AdManager::GameCategory::Driving, true, "cfg-app", "cfg-sender"},
      {"driving default", "", AdManager::GameCategory::Driving, true, "default-app", "default-sender"},
      {"match3 default", "", AdManager::GameCategory::Match3, true, "match3-app", "default-sender"},
      {"the stand-in's own id when none is set", "", AdManager::GameCategory::Tapping, true,
       "standin-push-general", "default-sender"},
      {"an id set empty turns reminders off", "", AdManager::GameCategory::Racing, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime run;
    PlayerPrefs::DeleteAll();
    // The manager and its category are in place before the controller starts, since with no
    // configured id the category decides which app id is used.
    auto* manager = run.CreateObject("AdManager")->AddComponent<AdManager>();
    manager->Game_Category = c.category;
    auto* controller = run.CreateObject("push")->AddComponent<NotificationController>();
    controller->LocalNotifications = {"Text 0"};
    controller->OneSignalAppID = c.configured;
    controller->GoogleProjectID = c.configured.empty() ? "" : "cfg-sender";
    controller->initOneSignalLocally();
    auto& service = platform::PushService::Current();
    EXPECT_EQ(service.initialised(), c.starts);
    EXPECT_EQ(service.appId(), c.app);
    EXPECT_EQ(service.senderId(), c.sender);
    // With reminders turned off the first run is not marked as done, so a later run that has an
    // app id still counts as the first.
    EXPECT_EQ(PlayerPrefs::HasKey("firstTime"), c.starts);
  }
}

}  // namespace
