// The headless build has no window library: every attempt to open one explains how to run instead.
#include "platform/render/window/Window.h"

namespace platform {

namespace {
// The one message for the methods here that take an error or reason string; assigning it to a
// std::string copies the text.
const char* kWhy =
    "this build is headless (configured with TRAIN_HEADLESS=ON) and has no window; "
    "run it with --headless, or build without TRAIN_HEADLESS for a window";
}

// Empty, yet defined ahead of the defaulted constructor and destructor, so both are compiled with
// Impl as a complete type.
struct Window::Impl {};

Window::Window() = default;
Window::~Window() = default;

// The reason is optional: a null pointer skips the text and the answer is still false.
bool Window::DisplayAvailable(std::string* why) {
  if (why) *why = kWhy;
  return false;
}

bool Window::Open(int w, int h, const std::string& title, std::string* error) {
  return Open(w, h, title, Options{}, error);
}

// The overload without Options forwards here, so both report failure through the same two lines.
bool Window::Open(int, int, const std::string&, const Options&, std::string* error) {
  if (error) *error = kWhy;
  return false;
}

// Returns nothing, so a caller that opens in two steps learns of the failure from FinishOpen.
void Window::StartOpen(int, int, const std::string&, const Options&) {}
bool Window::FinishOpen(std::string* error) {
  if (error) *error = kWhy;
  return false;
}

bool Window::isOpen() const { return false; }
void Window::Close() {}
bool Window::PumpEvents() { return false; }
void Window::Present() {}
void Window::Render() {}
void Window::Finish() {}
// Zeroes both dimensions but leaves the pixel vector as the caller passed it, so its old contents
// say nothing about a frame.
bool Window::ReadPixels(std::vector<uint8_t>&, int& w, int& h) {
  w = h = 0;
  return false;
}
bool Window::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = kWhy;
  return false;
}
bool Window::OpenAudio(std::string* error) {
  if (error) *error = kWhy;
  return false;
}
void Window::CaptureNextFrame() {}
bool Window::RenderFloor() { return false; }
bool Window::PresentFloor() { return false; }
size_t Window::floorTriangles() const { return 0; }
int Window::width() const { return 0; }
int Window::height() const { return 0; }
int Window::lastDrawCalls() const { return 0; }

}  // namespace platform
