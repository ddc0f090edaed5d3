/*
 * Takes message bodies in, holds the accepted ones in scheduled_, and turns each into a
 * PushNotification when it is delivered. StartInit returns a Builder that gathers handlers, and
 * EndInit moves them into the service; posts are refused until that has happened. State changes at
 * once, but each answer to a caller, handler or observer goes through Later into queued_, which
 * OnFrameBegin drains. Nothing here takes a lock, so calls and the frame loop belong on one
 * thread.
 */
#include "platform/services/PushService.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/services/HostScreen.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {

void AppendJsonText(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, compare below 0x20 and be escaped as a control character.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Recurses through lists and maps. In a map, keys()[i] belongs to items()[i]. There is no number
// kind, so a count is written as quoted text.
void AppendJson(std::string& out, const PushValue& v) {
  switch (v.kind()) {
    case PushValue::Kind::Text:
      AppendJsonText(out, v.text());
      break;
    case PushValue::Kind::List:
      out += '[';
      for (size_t i = 0; i < v.items().size(); ++i) {
        if (i) out += ',';
        AppendJson(out, v.items()[i]);
      }
      out += ']';
      break;
    case PushValue::Kind::Map:
      out += '{';
      for (size_t i = 0; i < v.items().size(); ++i) {
        if (i) out += ',';
        AppendJsonText(out, v.keys()[i]);
        out += ':';
        AppendJson(out, v.items()[i]);
      }
      out += '}';
      break;
  }
}

// Gives the shape {"errors":["why"]}, the reason being the only item of the list.
PushValue ErrorResponse(const std::string& why) {
  PushValue r;
  r.Set("errors", PushValue::List({why}));
  return r;
}

}  // namespace

PushValue PushValue::List(std::vector<PushValue> items) {
  PushValue v;
  v.kind_ = Kind::List;
  v.items_ = std::move(items);
  return v;
}

// The search keeps keys unique and keys_ and items_ equally long, which Find and the JSON writer
// rely on. A replaced value keeps its key's old position. On a text or a list the call changes
// nothing.
PushValue& PushValue::Set(const std::string& key, PushValue value) {
  if (kind_ != Kind::Map) return *this;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) {
      items_[i] = std::move(value);
      return *this;
    }
  keys_.push_back(key);
  items_.push_back(std::move(value));
  return *this;
}

// The pointer leads into items_, so a later Set that appends can leave it dangling. A text or a
// list gives null, just as a missing key does.
const PushValue* PushValue::Find(std::string_view key) const {
  if (kind_ != Kind::Map) return nullptr;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &items_[i];
  return nullptr;
}

std::string PushValue::ToJson() const {
  std::string out;
  AppendJson(out, *this);
  return out;
}

void PushService::SetLogLevel(PushLogLevel log, PushLogLevel visual) {
  log_level_ = log;
  visual_level_ = visual;
}

PushService::Builder& PushService::Builder::HandleNotificationReceived(ReceivedHandler h) {
  received_ = std::move(h);
  return *this;
}

PushService::Builder& PushService::Builder::HandleNotificationOpened(OpenedHandler h) {
  opened_ = std::move(h);
  return *this;
}

// The handlers are moved out, so a Builder is good for one EndInit. A later start replaces the ids
// and both handlers, even with empty ones, and raises the start count.
void PushService::Builder::EndInit() {
  PushService& s = service_;
  s.app_id_ = app_;
  s.sender_id_ = sender_;
  s.received_ = std::move(received_);
  s.opened_ = std::move(opened_);
  // Has to be read before the flag is set below; it limits the subscription announcement to the
  // first start.
  bool first = !s.initialised_;
  s.initialised_ = true;
  ++s.start_count_;
  Log::Info("[push] started with app id \"" + app_ + "\" and sender \"" + sender_ + "\"");
  if (first && Settings::GetBool("push.registered", true)) {
    std::string user = s.UserId();
    // The user id is fixed now, but the observer list is read when the queue runs, so an observer
    // added later in this frame is still told.
    s.Later([&s, user] {
      for (auto& o : s.subscription_observers_) o("unsubscribed", "subscribed " + user);
    });
  }
}

PushService::Builder PushService::StartInit(const std::string& appId, const std::string& senderId) {
  return Builder(*this, appId, senderId);
}

std::string PushService::UserId() const { return Settings::Get("push.user_id", "local-device"); }

PushSubscriptionState PushService::GetPermissionSubscriptionState() const {
  PushSubscriptionState st;
  if (initialised_ && Settings::GetBool("push.registered", true)) {
    st.subscribed = true;
    st.userId = UserId();
  }
  return st;
}

// Takes its values at the call, not at the answer. With default settings a started service gives
// "local-device" and "token-local-device"; before the start the user id is empty and there is no
// token.
void PushService::IdsAvailable(IdsHandler handler) {
  if (!handler) return;
  bool registered = initialised_ && Settings::GetBool("push.registered", true);
  std::string user = initialised_ ? UserId() : "";
  std::optional<std::string> token;
  if (registered) token = "token-" + user;
  Later([handler, user, token] { handler(user, token); });
}

// The checks run in order and the first that fails supplies the reason. Each pointer is tested
// before it is used, and Find gives null on a value that is not a map, so a body of the wrong
// shape ends as a failure answer.
void PushService::PostNotification(const PushValue& body, ResponseHandler onSuccess,
                                   ResponseHandler onFailure) {
  std::string why;
  const PushValue* contents = body.Find("contents");
  const PushValue* text = contents ? contents->Find("en") : nullptr;
  const PushValue* ids = body.Find("include_player_ids");
  const PushValue* after = body.Find("send_after");
  if (!initialised_) {
    why = "the service is not started";
  } else if (!text || !text->isText()) {
    why = "no \"contents\" text";
  } else if (!ids || ids->kind() != PushValue::Kind::List || ids->items().size() != 1 ||
             !ids->items()[0].isText() || ids->items()[0].text() != UserId()) {
    why = "a reminder goes to this device alone";
  } else if (!after || !after->isText() || after->text().empty()) {
    why = "no \"send_after\" time";
  } else if (Settings::GetBool("push.post_fails", false)) {
    why = "the service refused the message";
  }
  Log::Info("[push] post " + body.ToJson() + (why.empty() ? "" : " failed: " + why));
  if (!why.empty()) {
    PushValue r = ErrorResponse(why);
    Later([onFailure, r] {
      if (onFailure) onFailure(r);
    });
    return;
  }
  // Ids advance only for accepted messages, so the first is 1 and its answer is
  // {"id":"1","recipients":"1"}.
  ScheduledReminder rem{next_id_++, text->text(), after->text(), body};
  DeliverSoonIfAsked(rem.id);
  PushValue r;
  r.Set("id", std::to_string(rem.id));
  r.Set("recipients", "1");
  scheduled_.push_back(std::move(rem));
  Later([onSuccess, r] {
    if (onSuccess) onSuccess(r);
  });
}

// A timed delivery already set up for this id is not withdrawn; when it fires, DeliverScheduled
// finds no such reminder and returns false.
bool PushService::Cancel(int reminderId) {
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                         [&](const ScheduledReminder& r) { return r.id == reminderId; });
  if (it == scheduled_.end()) return false;
  scheduled_.erase(it);
  return true;
}

bool PushService::DeliverScheduled(int reminderId, bool opened) {
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                         [&](const ScheduledReminder& r) { return r.id == reminderId; });
  if (it == scheduled_.end()) return false;
  // The text and data are copied out first, because the erase below destroys the reminder that it
  // points to.
  PushNotification n;
  n.body = it->text;
  if (const PushValue* data = it->body.Find("data"); data && data->isMap()) n.additionalData = *data;
  scheduled_.erase(it);
  if (opened)
    DeliverOpened(std::move(n));
  else
    DeliverReceived(std::move(n));
  return true;
}

// The message is in the tray at once, while the handler hears of it when the queue runs. It is the
// handler set at that moment, which may be newer than this call.
void PushService::DeliverReceived(PushNotification n) {
  tray_.push_back(n);
  Later([this, n] {
    if (received_) received_(n);
  });
}

void PushService::DeliverOpened(PushNotification n) {
  tray_.push_back(n);
  Later([this, n] {
    if (opened_) opened_(PushOpenedResult{n, ""});
  });
}

// Acts at most once per service. An unknown value uses up that one chance too, so the warning is
// not repeated, while an empty setting leaves it open for a later post.
void PushService::DeliverSoonIfAsked(int reminderId) {
  const std::string how = Settings::Get("push.deliver");
  if (how.empty() || deliver_asked_done_) return;
  if (how != "opened" && how != "received") {
    Log::Warning("setting push.deliver=\"" + how + "\" is not opened or received; no reminder is delivered");
    deliver_asked_done_ = true;
    return;
  }
  deliver_asked_done_ = true;
  const bool opened = how == "opened";
  const float seconds = std::max(0.0f, Settings::GetFloat("push.deliver_seconds", 5.0f));
  // The callback checks this token before it touches the captured service, and does nothing once
  // the token has expired.
  std::weak_ptr<int> run = HostScreen::Current().token();
  HostScreen::Current().After(seconds, [this, run, reminderId, opened] {
    if (run.expired()) return;
    Log::Info(std::string("[push] reminder ") + std::to_string(reminderId) + (opened ? " opened" : " received"));
    DeliverScheduled(reminderId, opened);
  });
}

// The swap lets a callback call Later while the loop runs: its entry lands in the emptied queued_
// and waits for the next frame. Looping over queued_ itself would break when it grows.
void PushService::OnFrameBegin() {
  std::vector<std::function<void()>> now;
  now.swap(queued_);
  for (auto& fn : now) fn();
}

}  // namespace platform
