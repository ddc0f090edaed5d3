/*
 * Carries out HTTP GETs off the game thread and hands back their results on it. Start makes the
 * request and passes it to NetService::Begin, which refuses it, gives it to the test transport or
 * starts a worker running Fetch. All three routes end in the shared Inbox; OnFrameBegin empties
 * that and calls Complete, so workers never write to a request. Limits come from the settings, and
 * failures travel as text in Response::error.
 */
#include "platform/net/WebRequest.h"

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/CurlLibrary.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {

constexpr long kMaxRedirects = 5;

std::mutex g_transport_mu;
WebRequest::Transport g_transport;

struct Limits {
  long connect_ms;
  long total_ms;
  size_t max_bytes;
};

long Millis(const char* key, float default_seconds) {
  float s = Settings::GetFloat(key, default_seconds);
  // NaN fails s > 0 as well and so becomes the default: 2.5 gives 2500 ms, while 0, -1 or 900
  // gives default_seconds.
  if (!(s > 0) || s > 600) s = default_seconds;
  return static_cast<long>(s * 1000.0f);
}

size_t Bytes(const char* key, int default_bytes) {
  int n = Settings::GetInt(key, default_bytes);
  return static_cast<size_t>(n > 0 ? n : default_bytes);
}

Limits LimitsFor(WebRequest::Kind kind) {
  Limits l;
  l.connect_ms = Millis("net.connect_timeout_seconds", 10);
  l.total_ms = Millis("net.timeout_seconds", 30);
  l.max_bytes = kind == WebRequest::Kind::Image ? Bytes("net.max_image_bytes", 8 << 20)
                                                : Bytes("net.max_text_bytes", 1 << 20);
  return l;
}

std::string TooLarge(size_t max) { return "response larger than " + std::to_string(max) + " bytes"; }

// Results cross from the workers (or a test transport) to the game thread through here. Shared, so that a
// late answer after the run ended lands nowhere harmful.
struct Inbox {
  std::mutex mu;
  std::vector<std::pair<WebRequestPtr, WebRequest::Response>> items;
  void Put(WebRequestPtr req, WebRequest::Response r) {
    std::lock_guard<std::mutex> lock(mu);
    items.emplace_back(std::move(req), std::move(r));
  }
};

struct WriteSink {
  std::string* body;
  size_t max;
  bool too_large = false;
};

// curl takes a return value other than n as a write error. With max 1048576 and 1048000 bytes
// stored, a block of 1000 would make 1049000, so nothing is appended and too_large records the
// reason for Fetch.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<WriteSink*>(user);
  size_t n = size * count;
  if (sink->body->size() + n > sink->max) {
    sink->too_large = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, n);
  return n;
}

// A non-zero return makes curl abort the transfer, which lets ~NetService end running workers
// before their time limit.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

WebRequest::Response Fetch(const std::string& url, const Limits& limits, const std::atomic<bool>& stop) {
  WebRequest::Response r;
  const CurlLibrary* lib = CurlLibrary::Get(&r.error);
  if (!lib) return r;
  CURL* curl = lib->easy_init();
  if (!curl) {
    r.error = "cannot start a transfer";
    return r;
  }
  char errbuf[CURL_ERROR_SIZE] = {0};
  WriteSink sink{&r.body, limits.max_bytes};
  lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_ms);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.total_ms);
  // Stops a response whose declared length is over the limit; OnWrite counts the bytes of one that
  // declares none.
  lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  lib->easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the size limit counts decoded bytes
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  lib->easy_setopt(curl, CURLOPT_USERAGENT, "traingame/1");
  CURLcode code = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  lib->easy_cleanup(curl);
  r.status = status;
  if (code != CURLE_OK) {
    // The size test comes first because an abort by OnWrite arrives as a plain write error, which
    // says nothing of the limit.
    if (sink.too_large || code == CURLE_FILESIZE_EXCEEDED)
      r.error = TooLarge(limits.max_bytes);
    else if (stop.load())
      r.error = "request aborted";
    else
      r.error = errbuf[0] ? errbuf : lib->easy_strerror(code);
    r.body.clear();
  }
  return r;
}

// One run's transfers: a worker thread each, joined when done and when the run ends.
class NetService : public System {
 public:
  ~NetService() override {
    // Set before the first join, so the workers wind down together instead of one after another.
    stop_->store(true);
    for (auto& job : jobs_)
      if (job->thread.joinable()) job->thread.join();
  }

  void Begin(const WebRequestPtr& req) {
    Limits limits = LimitsFor(req->kind());
    std::string refusal = CheckFetchAddress(req->url());
    if (!refusal.empty()) {
      // Goes through the inbox instead of calling Complete, so even a refused request finishes
      // only after Start has returned.
      inbox_->Put(req, {0, "", refusal});
      return;
    }
    Transport transport;
    {
      std::lock_guard<std::mutex> lock(g_transport_mu);
      // Copied so that the call below runs without the lock; a transport that calls
      // SetTransportForTesting would otherwise block on it.
      transport = g_transport;
    }
    if (transport) {
      std::shared_ptr<Inbox> inbox = inbox_;
      transport(req->url(), [inbox, req](WebRequest::Response r) { inbox->Put(req, std::move(r)); });
      return;
    }
    auto job = std::make_unique<Job>();
    Job* raw = job.get();
    std::shared_ptr<Inbox> inbox = inbox_;
    std::shared_ptr<std::atomic<bool>> stop = stop_;
    // `raw` stays valid as the vector grows because the Job sits behind a unique_ptr, and
    // OnFrameBegin erases it only after its join. `finished` is set after Put, so a finished
    // worker's result is already in the inbox.
    raw->thread = std::thread([raw, inbox, stop, req, limits] {
      inbox->Put(req, Fetch(req->url(), limits, *stop));
      raw->finished.store(true);
    });
    jobs_.push_back(std::move(job));
  }

  void OnFrameBegin() override {
    std::vector<std::pair<WebRequestPtr, WebRequest::Response>> now;
    {
      std::lock_guard<std::mutex> lock(inbox_->mu);
      now.swap(inbox_->items);
    }
    for (auto& [req, r] : now) {
      // Fetch has already applied a limit while reading; this check also covers a test transport,
      // whose answer may have any size.
      size_t max = LimitsFor(req->kind()).max_bytes;
      if (r.error.empty() && r.body.size() > max) r.error = TooLarge(max);
      if (r.error.empty() && r.status >= 400) r.error = "HTTP error " + std::to_string(r.status);
      if (!r.error.empty()) r.body.clear();
      req->Complete(r.status, std::move(r.body), std::move(r.error));
    }
    for (size_t i = 0; i < jobs_.size();) {
      if (jobs_[i]->finished.load()) {
        jobs_[i]->thread.join();
        jobs_.erase(jobs_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
  int SystemOrder() const override { return -80; }

 private:
  using Transport = WebRequest::Transport;
  struct Job {
    std::thread thread;
    std::atomic<bool> finished{false};
  };
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::unique_ptr<Job>> jobs_;
};

WebRequestPtr Start(const std::string& url, WebRequest::Kind kind) {
  auto req = std::make_shared<WebRequest>(url, kind);
  Runtime::Current().Service<NetService>().Begin(req);
  return req;
}

}  // namespace

std::string CheckFetchAddress(const std::string& url) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
  // refused as blanks.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return "address holds blanks or control characters";
  std::string lower;
  for (char c : url) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t skip = 0;
  if (lower.rfind("http://", 0) == 0)
    skip = 7;
  else if (lower.rfind("https://", 0) == 0)
    skip = 8;
  else
    return url.empty() ? "empty address" : "only http and https addresses are fetched";
  if (skip >= url.size() || url[skip] == '/') return "address without a host";
  return "";
}

WebRequestPtr WebRequest::Get(const std::string& url) { return Start(url, Kind::Text); }
WebRequestPtr WebRequest::GetImage(const std::string& url) { return Start(url, Kind::Image); }

WaitUntil WebRequest::Wait() {
  // The condition holds its own reference, so the request outlives the wait even if the caller
  // drops its pointer.
  std::shared_ptr<WebRequest> self = shared_from_this();
  return WaitUntil{[self] { return self->isDone(); }};
}

void WebRequest::Complete(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_ = true;
}

void WebRequest::SetTransportForTesting(Transport transport) {
  // Affects requests begun from now on; those already handed to the former transport still finish
  // through it.
  std::lock_guard<std::mutex> lock(g_transport_mu);
  g_transport = std::move(transport);
}

}  // namespace platform
