/*
 * Schedules a chain of push reminders ahead of time and pays coins when one that carries them is
 * opened. Starting the service leads to the schedule check, which compares the stored time of the
 * last reminder with now and decides how many to add. Reminders are posted one at a time: a
 * successful reply advances the text and the time, then asks for the next or, at the end, stores
 * the time. lasttime must hold the moment the next reminder counts from before SetNotification is
 * called.
 */
#include "adsservices/push/NotificationController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "adsservices/admanager/AdManager.h"
#include "adsservices/admanager/CallbacksController.h"
#include "adsservices/config/RemoteNumbers.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "platform/storage/PlayerPrefs.h"

namespace game {

using platform::DateTime;
using platform::Log;
using platform::PlayerPrefs;
using platform::PushService;
using platform::PushValue;

void NotificationController::RegisterMethods(platform::MethodTable& m) {
  m.Add("initOneSignalLocally", &NotificationController::initOneSignalLocally);
  m.Add("GetTimeNSetNotification", &NotificationController::GetTimeNSetNotification);
  m.Add("SetNotification", &NotificationController::SetNotification);
  m.Add("GoToNextNotification", &NotificationController::GoToNextNotification);
  m.Add("sendTestNotification", &NotificationController::sendTestNotification);
  m.Add("checkNotificationTime", &NotificationController::checkNotificationTime);
}

void NotificationController::Awake() { instance = this; }

void NotificationController::Start() {
  PushService::Current().SetLogLevel(platform::PushLogLevel::Verbose, platform::PushLogLevel::None);
}

std::string NotificationController::DefaultAppIdKey(int gameCategory) {
  return DefaultAppId(gameCategory).first;
}

// Gives the settings key and the fallback id for a category. A number outside the enum matches no
// case and yields the empty pair, which initOneSignalLocally takes as a reason to stop.
std::pair<std::string, std::string> NotificationController::DefaultAppId(int gameCategory) {
  using C = AdManager::GameCategory;
  // The push stand-in's own ids, so that reminders run on every online start with no ids from a document.
  switch (static_cast<C>(gameCategory)) {
    case C::Action:
    case C::Tapping:
    case C::Other:
      return {"push.app_id.general", "standin-push-general"};
    case C::Driving:
      return {"push.app_id.driving", "standin-push-driving"};
    case C::Simulation:
      return {"push.app_id.simulation", "standin-push-simulation"};
    case C::Racing:
      return {"push.app_id.racing", "standin-push-racing"};
    case C::Casual:
      return {"push.app_id.casual", "standin-push-casual"};
    case C::Match3:
      return {"push.app_id.match3", "standin-push-match3"};
  }
  return {"", ""};
}

void NotificationController::initOneSignalLocally() {
  // An id already set on the object wins; the category's setting is read only without one.
  if (!OneSignalAppID.empty()) {
    initOneSignalWithDisID(OneSignalAppID, GoogleProjectID);
    return;
  }
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  auto [key, fallback] = DefaultAppId(static_cast<int>(ads->Game_Category));
  if (key.empty()) return;
  std::string app = platform::Settings::Get(key, fallback);
  if (app.empty()) {
    // Starting a push service under an empty id would register the device nowhere.
    Log::Warning("no push app id: the setting " + key + " is empty; push reminders are off in this run");
    return;
  }
  initOneSignalWithDisID(app, platform::Settings::Get(kDefaultSenderKey, kDefaultSender));
}

void NotificationController::initOneSignalWithDisID(const std::string& appID, const std::string& googleId) {
  PushService& push = PushService::Current();
  push.StartInit(appID, googleId)
      .HandleNotificationReceived(&NotificationController::HandleNotificationReceived)
      .HandleNotificationOpened(&NotificationController::HandleNotificationOpened)
      .EndInit();
  push.SetInFocusDisplaying(platform::PushDisplay::Notification);
  // The observers capture nothing, so they stay valid if this object is destroyed.
  push.AddPermissionObserver([](const std::string& from, const std::string& to) {
    Log::Info("PERMISSION stateChanges.from : " + from + " to : " + to);
  });
  push.AddSubscriptionObserver([](const std::string& from, const std::string& to) {
    Log::Info("SUBSCRIPTION stateChanges.from : " + from + " to : " + to);
  });
  push.AddEmailSubscriptionObserver([](const std::string& from, const std::string& to) {
    Log::Info("EMAIL stateChanges.from : " + from + " to : " + to);
  });
  platform::PushSubscriptionState state = push.GetPermissionSubscriptionState();
  Log::Info(std::string("pushState.subscriptionStatus.subscribed : ") + platform::BoolText(state.subscribed));
  Log::Info("pushState.subscriptionStatus.userId : " + state.userId);
  // Last, because the check may ask the service for ids and post.
  GetTimeNSetNotification();
}

void NotificationController::GetTimeNSetNotification() {
  const int64_t N = TotalNotivationsCount;
  const int64_t d = duration;
  // d divides below and spaces the reminders, so zero or less is refused before anything is
  // stored.
  if (d <= 0) {
    Log::Error("reminder duration must be a positive number of hours; no reminder is set");
    return;
  }
  if (!PlayerPrefs::HasKey("firstTime")) {
    PlayerPrefs::SetString("firstTime", "false");
    NoOfNotificationsToSet = static_cast<int>(N);
    lasttime = currentTime = DateTime::Now();
    SetNotification(static_cast<int>(N));
    // If the replies come later, this stores the current time and the end of the chain replaces
    // it; should the chain not get that far, the next check sees a past time and starts afresh.
    StoreLastTime();
    return;
  }
  currentTime = DateTime::Now();
  std::string stored = PlayerPrefs::GetString(keyy);
  std::optional<DateTime> T = DateTime::Parse(stored);
  if (!T) {
    // An unreadable time cannot say a reminder is pending, so a new chain starts from now.
    Log::Warning("stored reminder time \"" + stored + "\" cannot be read; a new reminder chain starts");
    NoOfNotificationsToSet = static_cast<int>(N);
    lasttime = currentTime;
    SetNotification(static_cast<int>(N));
    return;
  }
  double H = (*T - currentTime).TotalHours();
  lasttime = *T;
  // With d = 24, a last reminder 30 hours ahead is topped up here, one 20 hours ahead is left to
  // run, and one already past starts a full chain.
  if (H / static_cast<double>(d) > 1) {
    // Example with d = 24, N = 3 and H = 30.4: R = 30, extra = 24 - 6 = 18, h = 30 and k = (72 -
    // 30) / 24 = 1. lasttime becomes now + 48 - 18 = 30 hours, and the one new reminder falls at
    // 54 hours.
    auto R = static_cast<int64_t>(std::nearbyint(H));  // the default rounding: halves to even
    int64_t extra = R % d != 0 ? d - R % d : 0;
    auto h = static_cast<int64_t>(std::trunc(H));
    // A last reminder beyond the whole span can make the quotient negative, and the clamp brings k
    // to 0.
    int64_t k = std::clamp<int64_t>((d * N - h) / d, 0, N);
    NoOfNotificationsToSet = static_cast<int>(k);
    lasttime = currentTime.AddHours(static_cast<double>(d * (N - k))).AddHours(-static_cast<double>(extra));
    SetNotification(static_cast<int>(k));
  } else if (H > 0) {
    // The pending reminder is at most one period ahead.
  } else {
    NoOfNotificationsToSet = static_cast<int>(N);
    lasttime = currentTime = DateTime::Now();
    SetNotification(static_cast<int>(N));
  }
}

void NotificationController::SetNotification(int NotificationsCount) {
  platform::Ref<NotificationController> self(this);
  PushService::Current().IdsAvailable(
      [self, NotificationsCount](const std::string& userId, const std::optional<std::string>& pushToken) {
        if (NotificationController* me = self.get()) me->PostWithIds(NotificationsCount, userId, pushToken);
      });
}

void NotificationController::PostWithIds(int count, const std::string& userId,
                                         const std::optional<std::string>& pushToken) {
  // This return stores no time, so a chain that stops here leaves the schedule as it was.
  if (!pushToken) {
    Log::Info("Error Device not recognised");
    return;
  }
  if (LocalNotifications.empty()) {
    Log::Warning("no reminder texts; nothing is posted");
    return;
  }
  // With duration 24 and a count of 3, the posts fall 24, 48 and 72 hours after the starting
  // lasttime.
  nextTime = lasttime.AddHours(duration);
  // The key holds the index of the text to use next. It can outlast a change in the list, so an
  // index outside the present one goes back to 0.
  NotificationIndex = PlayerPrefs::GetInt("LastUsedNotificationID", 0);
  if (NotificationIndex < 0 || NotificationIndex >= static_cast<int>(LocalNotifications.size()))
    NotificationIndex = 0;
  // Delivered at nextTime itself: the span to it is measured now, at posting, not at the schedule check.
  DateTime sendAfter = DateTime::UtcNow() + (nextTime - DateTime::Now());
  // sendAfter is in UTC: where local time is two hours ahead, a nextTime of 12:00 is sent as
  // 10:00.
  PushValue body = BuildBody(NotificationIndex, userId, sendAfter);
  platform::Ref<NotificationController> self(this);
  PushService::Current().PostNotification(
      body,
      [self, count](const PushValue&) {
        NotificationController* me = self.get();
        if (!me) return;
        me->GoToNextNotification();
        // Moved only once the post has succeeded, so a failure leaves it at the last reminder
        // accepted. It belongs to the class, which is why no object is named.
        lasttime = me->nextTime;
        int left = count - 1;
        if (left >= 1)
          me->SetNotification(left);
        else
          me->StoreLastTime();
      },
      [self](const PushValue&) {
        // A failure ends the chain, and the time of the last success is stored so that the next
        // check counts from there.
        Log::Info("Notification Falied to post");
        if (NotificationController* me = self.get()) me->StoreLastTime();
      });
}

PushValue NotificationController::BuildBody(int index, const std::string& userId,
                                            const DateTime& sendAfterUtc) const {
  PushValue body;
  auto i = static_cast<size_t>(index);
  // The lists may differ in length, so both are checked before the coin amount is read.
  bool coins = i < RewardTypeList.size() && RewardTypeList[i] == RewardType::Coins && i < RewardCoins.size();
  if (coins) {
    PushValue data;
    // Sent as text, the only form HandleNotificationOpened accepts.
    data.Set("coins", std::to_string(RewardCoins[i]));
    body.Set("data", data);
  }
  PushValue contents;
  contents.Set("en", i < LocalNotifications.size() ? LocalNotifications[i] : std::string());
  body.Set("contents", contents);
  body.Set("include_player_ids", PushValue::List({userId}));
  body.Set("send_after", sendAfterUtc.ToUniversalFullString());
  return body;
}

void NotificationController::GoToNextNotification() {
  ++NotificationIndex;
  // With four texts, index 3 is followed by 0.
  if (NotificationIndex > static_cast<int>(LocalNotifications.size()) - 1) NotificationIndex = 0;
  PlayerPrefs::SetInt("LastUsedNotificationID", NotificationIndex);
}

void NotificationController::StoreLastTime() { PlayerPrefs::SetString(keyy, lasttime.ToGeneralString()); }

void NotificationController::HandleNotificationReceived(const platform::PushNotification& notification) {
  Log::Info("HandleNotificationReceived text : " + notification.body);
  Log::Info("HandleNotificationReceived displayType : " + notification.displayType);
  Log::Info("HandleNotificationReceived additionalData : " + notification.additionalData.ToJson());
}

void NotificationController::HandleNotificationOpened(const platform::PushOpenedResult& result) {
  Log::Info("HandleNotificationOpened text : " + result.notification.body);
  // Coins are paid only from text that parses to more than 0: "50" pays 50 if the callbacks
  // controller exists, and "0" only logs. A message without "coins" pays and warns of nothing.
  const PushValue* coins = result.notification.additionalData.Find("coins");
  if (coins && coins->isText()) {
    std::optional<int> value = ParseRemoteInt(coins->text());
    // A message cannot take coins away.
    if (value && *value > 0) {
      if (CallbacksController* cb = CallbacksController::instance.get())
        cb->AddCoins(*value, common::RewardDescType::WatchVideo, common::RewardType::Coins);
    } else {
      Log::Warning("reminder coins \"" + coins->text() +
                   "\" are not a positive whole number; nothing is paid");
    }
  }
  PushService::Current().ClearOneSignalNotifications();
}

// Posts one reminder TimeValue seconds from now. It moves on the text index shared with the chain
// but leaves lasttime alone, so the schedule does not change.
void NotificationController::sendTestNotification(int TimeValue) {
  platform::Ref<NotificationController> self(this);
  PushService::Current().IdsAvailable([self, TimeValue](const std::string& userId,
                                                        const std::optional<std::string>& pushToken) {
    NotificationController* me = self.get();
    if (!me) return;
    if (!pushToken) {
      Log::Info("Error Device not recognised");
      return;
    }
    if (me->LocalNotifications.empty()) return;
    me->NotificationIndex = PlayerPrefs::GetInt("LastUsedNotificationID", 0);
    if (me->NotificationIndex < 0 || me->NotificationIndex >= static_cast<int>(me->LocalNotifications.size()))
      me->NotificationIndex = 0;
    PushValue body = me->BuildBody(me->NotificationIndex, userId, DateTime::UtcNow().AddSeconds(TimeValue));
    PushService::Current().PostNotification(
        body,
        [self](const PushValue&) {
          if (NotificationController* m = self.get()) {
            m->GoToNextNotification();
            Log::Info("test reminder posted; next text " + std::to_string(m->NotificationIndex));
          }
        },
        [](const PushValue&) { Log::Info("Notification Falied to post"); });
  });
}

// Moves the schedule without posting: with duration 24 and a count of 3, lasttime goes 72 hours on
// and is stored, so the next check counts from there. A count of 0 or less works as 1.
void NotificationController::checkNotificationTime(int NotificationsCount) {
  int times = NotificationsCount <= 1 ? 1 : NotificationsCount;
  for (int i = 0; i < times; ++i) {
    lasttime = lasttime.AddHours(duration);
    Log::Info("next reminder time " + lasttime.ToGeneralString());
  }
  StoreLastTime();
}

}  // namespace game
