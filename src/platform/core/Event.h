/*
 * Keeps handlers under increasing ids and raises them from a copy of the list, so handlers may
 * change the list meanwhile.
 */
#pragma once
// Multicast event: handlers run in subscription order; removing one during a raise is safe.
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  int Add(Handler h) {
    int id = next_id_++;
    handlers_.push_back({id, std::make_shared<Handler>(std::move(h))});
    return id;
  }
  void Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->id == id) {
        handlers_.erase(it);
        return;
      }
  }
  void Clear() { handlers_.clear(); }
  bool HasHandlers() const { return !handlers_.empty(); }
  size_t size() const { return handlers_.size(); }
  void Raise(Args... args) {
    // The copy shares each function, so a handler that removes itself is not destroyed while it
    // runs. Handlers added now wait for the next raise.
    auto snapshot = handlers_;
    for (auto& e : snapshot) {
      bool still = false;
      // Skips a handler that an earlier one has just removed.
      for (auto& h : handlers_) still |= (h.id == e.id);
      if (still) (*e.fn)(args...);
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> fn;
  };
  std::vector<Entry> handlers_;
  int next_id_ = 1;
};

}  // namespace platform
