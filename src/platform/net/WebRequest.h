#pragma once
// Plain HTTP GET of a text or a picture. The transfer runs on a worker thread; the result is handed to
// the game thread at the start of a frame, so a timed sequence can wait for it:
//   auto req = platform::WebRequest::Get(url);
//   co_await req->Wait();
//   if (req->error().empty()) Use(req->text());
// Only http and https addresses are fetched (redirects too). Every transfer has a time limit and a size
// limit, so a bad server can neither hang a sequence nor fill the memory:
//   "net.connect_timeout_seconds" (10), "net.timeout_seconds" (30), "net.max_text_bytes" (1 MiB),
//   "net.max_image_bytes" (8 MiB).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/core/Coroutine.h"

namespace platform {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Kind { Text, Image };

  // Starts a request in the current run. It completes on a later frame, never inside the call.
  static std::shared_ptr<WebRequest> Get(const std::string& url);
  // The same, with the size limit of pictures.
  static std::shared_ptr<WebRequest> GetImage(const std::string& url);

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool isDone() const { return done_; }
  // Empty on success; otherwise why the request failed (also for an HTTP status of 400 or more).
  const std::string& error() const { return error_; }
  long responseCode() const { return status_; }
  // The body as received (empty on failure).
  const std::string& text() const { return body_; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
  }

  // Resumes the waiting sequence on the frame the request completes, whatever the time scale.
  WaitUntil Wait();

  // What a transport hands back: an HTTP status with its body, or a transfer error.
  struct Response {
    long status = 0;
    std::string body;
    std::string error;
  };
  // Replaces the network for tests: called on the game thread with each accepted address; `done` may be
  // called at once or later, from any thread. Null restores libcurl.
  using Transport = std::function<void(const std::string& url, std::function<void(Response)> done)>;
  static void SetTransportForTesting(Transport transport);

  // Used by the worker side.
  WebRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}
  void Complete(long status, std::string body, std::string error);

 private:
  std::string url_;
  Kind kind_;
  bool done_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

// Why an address is not fetched (empty when it is acceptable): only http:// and https:// with a host, no
// blanks or control characters.
std::string CheckFetchAddress(const std::string& url);

}  // namespace platform
