#pragma once
// Self-addressed push reminders: once per run, after the remote configuration, the push service is
// started and the next reminder is posted `duration` hours after the previous one; opening a reminder
// that carries coins pays them.
#include <string>
#include <utility>
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/services/DateTime.h"
#include "platform/services/PushService.h"

namespace game {

class NotificationController : public platform::Behaviour {
 public:
  enum class RewardType { None = 0, Coins = 1 };

  std::vector<std::string> LocalNotifications;
  std::vector<RewardType> RewardTypeList;
  std::vector<int> RewardCoins;
  int duration = 48;
  std::string OneSignalAppID;
  std::string GoogleProjectID;

  static inline platform::Ref<NotificationController> instance;
  static inline std::string keyy = "NotificationTime";
  static inline platform::DateTime lasttime;
  static inline platform::DateTime currentTime;
  static inline const bool kept_ = common::ClassState::Keep(instance, keyy, lasttime, currentTime);
  platform::DateTime nextTime;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;

  void initOneSignalLocally();
  void initOneSignalWithDisID(const std::string& appID, const std::string& googleId);
  void GetTimeNSetNotification();
  void SetNotification(int NotificationsCount);
  void GoToNextNotification();
  static void HandleNotificationReceived(const platform::PushNotification& notification);
  static void HandleNotificationOpened(const platform::PushOpenedResult& result);
  void sendTestNotification(int TimeValue);
  void checkNotificationTime(int NotificationsCount);

  // The settings that hold the configured default app ids (one per group of game categories) and the
  // default sender number.
  static std::string DefaultAppIdKey(int gameCategory);
  // That setting with the value used when it is not set.
  static std::pair<std::string, std::string> DefaultAppId(int gameCategory);
  static constexpr const char* kDefaultSenderKey = "push.sender_id";
  static constexpr const char* kDefaultSender = "100000000001";

 private:
  void PostWithIds(int count, const std::string& userId, const std::optional<std::string>& pushToken);
  // The reminder body for text `index`, or an empty map when there is no such text.
  platform::PushValue BuildBody(int index, const std::string& userId,
                                const platform::DateTime& sendAfterUtc) const;
  void StoreLastTime();

  int NotificationIndex = 0;
  int NoOfNotificationsToSet = 0;
  int TotalNotivationsCount = 1;
};

}  // namespace game
