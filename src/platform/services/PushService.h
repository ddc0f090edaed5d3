#pragma once
// The push service, simulated in-process: it starts with an app id and a sender number, hands out this
// device's ids, accepts self-addressed reminder messages (kept as scheduled local reminders), and
// delivers reminders as received or opened when a test or tool asks. Every answer reaches the game
// thread at the start of a later frame, never inside the call that asked.
// Settings: "push.user_id" (this device's user id, default "local-device"), "push.registered" (whether the
// device has a push token, default true), "push.post_fails" (every post fails, default false),
// "push.deliver" and "push.deliver_seconds" (deliver the run's first posted reminder a few seconds later).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

// A JSON-like value: a text, a list, or a map whose keys keep their insertion order.
class PushValue {
 public:
  enum class Kind { Text, List, Map };
  PushValue() = default;  // an empty map
  PushValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  PushValue(const char* text) : PushValue(std::string(text)) {}
  static PushValue List(std::vector<PushValue> items);

  Kind kind() const { return kind_; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isMap() const { return kind_ == Kind::Map; }
  const std::string& text() const { return text_; }
  // List items, or map values in key order.
  const std::vector<PushValue>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  bool empty() const { return items_.empty(); }
  // Map only: replaces the value of `key` or appends it.
  PushValue& Set(const std::string& key, PushValue value);
  const PushValue* Find(std::string_view key) const;
  std::string ToJson() const;

 private:
  Kind kind_ = Kind::Map;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<PushValue> items_;
};

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };
// How a message that arrives while the game is in front is shown.
enum class PushDisplay { None, InAppAlert, Notification };

struct PushNotification {
  std::string body;
  std::string displayType = "Notification";
  PushValue additionalData;  // the message's "data" map; empty when it had none
};

struct PushOpenedResult {
  PushNotification notification;
  std::string actionId;
};

struct PushSubscriptionState {
  bool subscribed = false;
  std::string userId;
};

// A reminder the service holds until it is delivered or cancelled.
struct ScheduledReminder {
  int id = 0;
  std::string text;
  std::string sendAfter;
  PushValue body;
};

class PushService : public System {
 public:
  static PushService& Current() { return Runtime::Current().Service<PushService>(); }

  using ReceivedHandler = std::function<void(const PushNotification&)>;
  using OpenedHandler = std::function<void(const PushOpenedResult&)>;
  // Old and new state, as text.
  using StateObserver = std::function<void(const std::string& from, const std::string& to)>;
  using IdsHandler =
      std::function<void(const std::string& userId, const std::optional<std::string>& pushToken)>;
  using ResponseHandler = std::function<void(const PushValue& response)>;

  void SetLogLevel(PushLogLevel log, PushLogLevel visual);

  class Builder {
   public:
    Builder& HandleNotificationReceived(ReceivedHandler h);
    Builder& HandleNotificationOpened(OpenedHandler h);
    void EndInit();

   private:
    friend class PushService;
    Builder(PushService& s, std::string app, std::string sender)
        : service_(s), app_(std::move(app)), sender_(std::move(sender)) {}
    PushService& service_;
    std::string app_, sender_;
    ReceivedHandler received_;
    OpenedHandler opened_;
  };
  Builder StartInit(const std::string& appId, const std::string& senderId);

  void SetInFocusDisplaying(PushDisplay display) { display_ = display; }
  void AddPermissionObserver(StateObserver o) { permission_observers_.push_back(std::move(o)); }
  void AddSubscriptionObserver(StateObserver o) { subscription_observers_.push_back(std::move(o)); }
  void AddEmailSubscriptionObserver(StateObserver o) { email_observers_.push_back(std::move(o)); }
  PushSubscriptionState GetPermissionSubscriptionState() const;
  // Answers once, on a later frame; without a push token when the device is not registered or the
  // service was not started.
  void IdsAvailable(IdsHandler handler);
  // Accepts a message addressed to this device alone, with "contents"/"en" text and a "send_after" time,
  // as a scheduled reminder. Success or failure is answered on a later frame.
  void PostNotification(const PushValue& body, ResponseHandler onSuccess, ResponseHandler onFailure);
  // Removes the app's delivered messages from the tray.
  void ClearOneSignalNotifications() { tray_.clear(); }
  bool Cancel(int reminderId);

  // ---- for tests and tools
  bool initialised() const { return initialised_; }
  int startCount() const { return start_count_; }
  const std::string& appId() const { return app_id_; }
  const std::string& senderId() const { return sender_id_; }
  PushLogLevel logLevel() const { return log_level_; }
  PushLogLevel visualLevel() const { return visual_level_; }
  PushDisplay inFocusDisplaying() const { return display_; }
  const std::vector<ScheduledReminder>& scheduled() const { return scheduled_; }
  const std::vector<PushNotification>& tray() const { return tray_; }
  // Delivers a scheduled reminder (it leaves the schedule and enters the tray): received while the game
  // runs, or opened by the player. False when there is no such reminder.
  bool DeliverScheduled(int reminderId, bool opened);
  // Delivers any message.
  void DeliverReceived(PushNotification n);
  void DeliverOpened(PushNotification n);

  void OnFrameBegin() override;
  int SystemOrder() const override { return -70; }

 private:
  void Later(std::function<void()> fn) { queued_.push_back(std::move(fn)); }
  std::string UserId() const;
  // "push.deliver" = opened or received: the first reminder posted in the run is delivered that way
  // "push.deliver_seconds" (5) later, so a run can show a reminder being opened.
  void DeliverSoonIfAsked(int reminderId);
  bool deliver_asked_done_ = false;

  PushLogLevel log_level_ = PushLogLevel::Warn, visual_level_ = PushLogLevel::None;
  PushDisplay display_ = PushDisplay::InAppAlert;
  bool initialised_ = false;
  int start_count_ = 0;
  std::string app_id_, sender_id_;
  ReceivedHandler received_;
  OpenedHandler opened_;
  std::vector<StateObserver> permission_observers_, subscription_observers_, email_observers_;
  std::vector<ScheduledReminder> scheduled_;
  std::vector<PushNotification> tray_;
  int next_id_ = 1;
  std::vector<std::function<void()>> queued_;
};

}  // namespace platform
