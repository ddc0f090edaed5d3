#pragma once
// The window a drawing benchmark renders into: offscreen where the GL stack allows it, otherwise an
// ordinary window on the display. Returns false (with the reason in err) when neither can be opened.

#include <string>

#include "platform/render/window/Window.h"

inline bool OpenBenchWindow(platform::Window& win, const char* title, std::string* err) {
  platform::Window::Options opts;
  opts.offscreen = true;
  opts.resizable = false;
  if (win.Open(1280, 720, title, opts, err)) return true;
  std::string why;
  return platform::Window::DisplayAvailable(&why) && win.Open(1280, 720, title, err);
}
