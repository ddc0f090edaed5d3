/*
 * Lets a test register answers with Serve, fetch them through Url and count requests with hits.
 * The constructor opens the socket and starts AcceptLoop, which gives each connection to a Handle
 * thread that reads the request, looks up its path and replies. The mutex guards the answers, the
 * counts and the worker list, which these threads share with the test.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the transfer tests: fixed answers by path, one thread per
// connection, every answer closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TinyHttpServer {
 public:
  // Tests fill this by position, as in {302, "", "/doc.xml"}, so the order of the fields matters.
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;  // a redirect's target
    bool hang = false;     // accept and never answer
  };

  TinyHttpServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port, which getsockname reads back below, so parallel
    // runs do not collide.
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 16);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    accept_thread_ = std::thread([this] { AcceptLoop(); });
  }
  ~TinyHttpServer() {
    stop_ = true;
    accept_thread_.join();
    std::lock_guard<std::mutex> lock(mu_);
    for (auto& t : workers_) t.join();
    close(fd_);
  }

  void Serve(const std::string& path, Answer a) {
    std::lock_guard<std::mutex> lock(mu_);
    answers_[path] = std::move(a);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Counts requests for unregistered paths too, and gives 0 for a path never asked for.
  int hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard<std::mutex> lock(mu_);
      workers_.emplace_back([this, c] { Handle(c); });
    }
  }
  void Handle(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos && !stop_) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    // For "GET /doc.xml HTTP/1.1" the blanks are at 3 and 12, so the path is the 8 characters from
    // 4. Without two blanks it is empty.
    size_t a = req.find(' '), b = req.find(' ', a + 1);
    std::string path = a == std::string::npos || b == std::string::npos ? "" : req.substr(a + 1, b - a - 1);
    Answer ans;
    bool found = false;
    {
      // The answer is copied under the lock, so sending it does not block other connections.
      std::lock_guard<std::mutex> lock(mu_);
      ++hits_[path];
      auto it = answers_.find(path);
      if (it != answers_.end()) ans = it->second, found = true;
    }
    if (!found) ans.status = 404;
    if (ans.hang) {
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      close(c);
      return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(ans.status) +
                      " X\r\nContent-Length: " + std::to_string(ans.body.size()) +
                      "\r\nConnection: close\r\n";
    if (!ans.location.empty()) out += "Location: " + ans.location + "\r\n";
    out += "\r\n" + ans.body;
    size_t sent = 0;
    while (sent < out.size()) {
      // A client may hang up early, for instance on too large a body. MSG_NOSIGNAL turns that into
      // an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread accept_thread_;
  mutable std::mutex mu_;
  std::vector<std::thread> workers_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
};
