#pragma once

namespace platform {

// The display's size in pixels; set by the window or the headless runner.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  static constexpr int kNeverSleep = -1;
  static int sleepTimeout() { return sleep_timeout_; }
  static void SetSleepTimeout(int t) { sleep_timeout_ = t; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline int sleep_timeout_ = 0;
};

}  // namespace platform
