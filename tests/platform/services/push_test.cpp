/*
 * Exercises the push service from start-up to an emptied tray. A body built as a PushValue tree is
 * posted, checked and, if accepted, put on the scheduled list; from there it is cancelled or
 * delivered. Callbacks and handlers answer on a later frame, so the tests run a frame between
 * asking and checking. Nothing waits for the send time: DeliverScheduled() triggers delivery by
 * hand.
 */
#include <gtest/gtest.h>

#include "platform/services/PushService.h"
#include "services_fixture.h"

using namespace platform;

namespace {

// Builds a body that the service accepts when the user is this device. The order of the Set()
// calls matters, because the JSON test at the end expects the fields in exactly this order.
PushValue Reminder(const std::string& user, const std::string& text = "Come back") {
  PushValue body;
  PushValue data;
  data.Set("coins", "250");
  body.Set("data", data);
  PushValue contents;
  contents.Set("en", text);
  body.Set("contents", contents);
  body.Set("include_player_ids", PushValue::List({user}));
  body.Set("send_after", "Friday, 01 January 2027 06:00:00");
  return body;
}

class PushTest : public ServicesTest {
 protected:
  // Bound after the base class has built its runtime, so this is that runtime's service.
  PushService& push = PushService::Current();
};

TEST_F(PushTest, StartsAndAnswersIdsOnALaterFrame) {
  // Starting with a value lets the nullopt check prove that the callback ran and cleared it.
  std::optional<std::string> token = "unset";
  std::string user = "unset";
  push.IdsAvailable([&](const std::string& u, const std::optional<std::string>& t) { user = u, token = t; });
  Frames(1);
  EXPECT_EQ(token, std::nullopt);  // not started: no token

  push.StartInit("app-1", "sender-1").EndInit();
  EXPECT_TRUE(push.initialised());
  EXPECT_EQ(push.appId(), "app-1");
  EXPECT_EQ(push.senderId(), "sender-1");
  push.IdsAvailable([&](const std::string& u, const std::optional<std::string>& t) { user = u, token = t; });
  // Still the answer of the first request; the second one has not been delivered yet.
  EXPECT_EQ(user, "");
  Frames(1);
  EXPECT_EQ(user, "local-device");
  EXPECT_TRUE(token.has_value());

  // A started service without registration also answers with no token.
  Settings::Set("push.registered", "false");
  push.IdsAvailable([&](const std::string& u, const std::optional<std::string>& t) { user = u, token = t; });
  Frames(1);
  EXPECT_EQ(token, std::nullopt);
}

TEST_F(PushTest, AcceptsOnlySelfAddressedReminders) {
  struct Case {
    const char* name;
    bool start;
    PushValue body;
    bool fails_setting;
    bool ok;
  };
  PushValue no_text = Reminder("local-device");
  // Set() on a key already present replaces its value, so each variant spoils just one field.
  no_text.Set("contents", PushValue());
  PushValue no_time = Reminder("local-device");
  no_time.Set("send_after", "");
  const Case cases[] = {
      {"not started", false, Reminder("local-device"), false, false},
      {"another player", true, Reminder("someone-else"), false, false},
      {"no text", true, no_text, false, false},
      {"no time", true, no_time, false, false},
      {"service refuses", true, Reminder("local-device"), true, false},
      {"accepted", true, Reminder("local-device"), false, true},
  };
  for (const Case& c : cases) {
    platform::Runtime run;  // a fresh service each
    // Must be fetched after run exists. The fixture's push member belongs to the outer runtime and
    // would carry state from row to row.
    PushService& s = PushService::Current();
    if (c.start) s.StartInit("app", "sender").EndInit();
    Settings::Set("push.post_fails", c.fails_setting ? "true" : "false");
    int ok = 0, failed = 0;
    s.PostNotification(
        c.body, [&](const PushValue&) { ++ok; }, [&](const PushValue&) { ++failed; });
    // Neither callback may fire inside the call. After one frame exactly one of them has, and only
    // an accepted body is on the scheduled list.
    EXPECT_EQ(ok + failed, 0) << c.name;  // answered later
    run.RunFrames(1);
    EXPECT_EQ(ok, c.ok ? 1 : 0) << c.name;
    EXPECT_EQ(failed, c.ok ? 0 : 1) << c.name;
    EXPECT_EQ(s.scheduled().size(), c.ok ? 1u : 0u) << c.name;
  }
}

TEST_F(PushTest, DeliversScheduledRemindersWithTheirDataAndClearsTheTray) {
  std::vector<PushOpenedResult> opened;
  std::vector<PushNotification> received;
  push.StartInit("app", "sender")
      .HandleNotificationReceived([&](const PushNotification& n) { received.push_back(n); })
      .HandleNotificationOpened([&](const PushOpenedResult& r) { opened.push_back(r); })
      .EndInit();
  // Both callbacks may be null when the sender does not care about the answer.
  push.PostNotification(Reminder("local-device", "first"), nullptr, nullptr);
  push.PostNotification(Reminder("local-device", "second"), nullptr, nullptr);
  push.PostNotification(Reminder("local-device", "third"), nullptr, nullptr);
  ASSERT_EQ(push.scheduled().size(), 3u);
  // The ids are copied up front because cancelling and delivering take entries off the list and
  // shift the indexes.
  int first = push.scheduled()[0].id, second = push.scheduled()[1].id, third = push.scheduled()[2].id;
  EXPECT_EQ(push.scheduled()[0].sendAfter, "Friday, 01 January 2027 06:00:00");

  EXPECT_TRUE(push.Cancel(second));
  EXPECT_FALSE(push.Cancel(second));
  EXPECT_FALSE(push.DeliverScheduled(second, true));
  // The flag says whether the player opened the reminder: false reaches only the received handler,
  // true only the opened one.
  EXPECT_TRUE(push.DeliverScheduled(first, false));
  EXPECT_TRUE(push.DeliverScheduled(third, true));
  EXPECT_TRUE(opened.empty());
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].body, "first");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].notification.body, "third");
  const PushValue* coins = opened[0].notification.additionalData.Find("coins");
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->text(), "250");
  EXPECT_TRUE(push.scheduled().empty());
  // The opened reminder stays in the tray beside the received one until the tray is cleared.
  EXPECT_EQ(push.tray().size(), 2u);
  push.ClearOneSignalNotifications();
  EXPECT_TRUE(push.tray().empty());
}

TEST_F(PushTest, BodiesPrintAsJsonInInsertionOrder) {
  // The quote inside the id must come out with a backslash before it.
  PushValue body = Reminder("id\"1");
  EXPECT_EQ(body.ToJson(),
            R"({"data":{"coins":"250"},"contents":{"en":"Come back"},"include_player_ids":["id\"1"],)"
            R"("send_after":"Friday, 01 January 2027 06:00:00"})");
}

}  // namespace
