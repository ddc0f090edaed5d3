/*
 * Opens an SDL window with its GL contexts, turns SDL events into game input and shows or reads
 * back what the renderer draws. Open does everything on one thread; StartOpen and FinishOpen split
 * it, with OpenSurface on a thread of its own and Adopt on the caller's. The context is current on
 * one thread at a time and is handed over between the two. Teardown undoes a complete or partial
 * opening and serves both Close and the failures in OpenSurface. Per frame, PumpEvents feeds the
 * current runtime and Present draws it and swaps the buffers.
 */
#include "platform/render/window/Window.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/openal/OpenAlAudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlRenderer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

// Letters and digits are mapped by their distance from the first one, so KeyCode must keep A to Z
// and Alpha0 to Alpha9 in unbroken runs: SDLK_c is 2 past SDLK_a and gives A + 2. Keys not listed
// give nothing, and PumpEvents drops them.
std::optional<KeyCode> MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // the Android Back key
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return std::nullopt;
  }
}

// Ends the messages about a missing display or a video driver that does not start.
const char* kHowToRun =
    "run the game headless instead (traingame --headless), or give it a display, for example "
    "xvfb-run -a -s \"-screen 0 1280x720x24\" traingame";

}  // namespace

// All that an open window owns. The pointers are null while closed, which is what the public
// methods test before they act.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  // Hidden windows and contexts sharing objects with `gl`, one per render worker.
  std::vector<std::pair<SDL_Window*, SDL_GLContext>> workers;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<AudioOutput> audio;
  // The drawable's size in pixels, not window coordinates. It keeps its last value after closing,
  // so it does not tell whether a window is open.
  int width = 0, height = 0;
  // Set once SDL's video is started, so that Teardown quits it exactly once for each start.
  bool video_inited = false;
  std::string driver;
  // Opening on a thread of its own (StartOpen): the thread, and its outcome once joined.
  std::thread opener;
  // Written by the opening thread without a lock, as is open_error; both may be read only after
  // the join.
  bool opened = false;
  std::string open_error;

  float scale_x = 1, scale_y = 1;  // drawable pixels per window coordinate (high-DPI displays)

  // Must run after each change of size, since pointer and touch positions are worked out from
  // these values. A 640 x 360 window with a 1280 x 720 drawable gives a scale of 2 both ways.
  void UpdateSize() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // A window without width or height would divide by zero; the scale is then 1.
    scale_x = ww > 0 ? static_cast<float>(width) / ww : 1.0f;
    scale_y = wh > 0 ? static_cast<float>(height) / wh : 1.0f;
    // An empty drawable is not passed on, so the game keeps the last real size.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
  }
  // Everything of opening but what the game sees (Screen's size, the log line): safe on another thread
  // than the game's. Leaves the context current on the calling thread; false (all undone) on failure.
  bool OpenSurface(int w, int h, const std::string& title, const Options& options, std::string* error);
  // What opening shows the game, on the thread that draws, with the context current there.
  void Adopt();
  void Teardown();

  // SDL counts y down from the top in window coordinates; the game counts pixels up from the bottom.
  Vector2 ToScreen(float x, float y) const {
    // With a height of 720 and a scale of 1, y = 0 becomes 719 and y = 719 becomes 0.
    return {x * scale_x, static_cast<float>(height - 1) - y * scale_y};
  }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
// Close also joins an opening still under way; destroying a thread that can be joined would end
// the program.
Window::~Window() { Close(); }

// Looks only at the environment and does not try to connect, so Open can still fail after a true.
// A variable that is set but empty counts as not set, as in OpenSurface.
bool Window::DisplayAvailable(std::string* why) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return true;
  if (why) *why = std::string("no display (DISPLAY is not set); ") + kHowToRun;
  return false;
}

bool Window::Open(int w, int h, const std::string& title, std::string* error) {
  return Open(w, h, title, Options{}, error);
}

bool Window::Open(int w, int h, const std::string& title, const Options& options, std::string* error) {
  // A window already open, or still being opened, is closed first, along with its sound output.
  Close();
  Impl& d = *impl_;
  if (!d.OpenSurface(w, h, title, options, error)) return false;
  d.Adopt();
  return true;
}

void Window::StartOpen(int w, int h, const std::string& title, const Options& options) {
  Close();
  Impl& d = *impl_;
  d.opened = false;
  d.open_error.clear();
  // Title and options are copied, since the caller's may be gone before the thread reads them. `d`
  // is only referred to, which holds because Close and FinishOpen join the thread before anything
  // of it is destroyed.
  d.opener = std::thread([&d, w, h, title, options] {
    d.opened = d.OpenSurface(w, h, title, options, &d.open_error);
    // The context moves to the thread that finishes opening.
    if (d.opened) SDL_GL_MakeCurrent(d.window, nullptr);
  });
}

bool Window::FinishOpen(std::string* error) {
  Impl& d = *impl_;
  // With no opening under way there is nothing to wait for, and the result is whether a window is
  // open already.
  if (!d.opener.joinable()) {
    if (error) *error = isOpen() ? "the window is already open" : "no window is being opened";
    return isOpen();
  }
  d.opener.join();
  if (!d.opened) {
    // OpenSurface has already undone its work, so only the reason is left to pass on.
    if (error) *error = d.open_error;
    return false;
  }
  // The context has to be current before Adopt, which asks GL for the renderer's name.
  SDL_GL_MakeCurrent(d.window, d.gl);
  d.Adopt();
  return true;
}

bool Window::Impl::OpenSurface(int w, int h, const std::string& title, const Options& options,
                               std::string* error) {
  Impl& d = *this;
  // Pick the video driver explicitly: an explicit SDL_VIDEODRIVER wins, then offscreen when asked, then
  // the display the environment names.
  std::string driver;
  if (const char* env = std::getenv("SDL_VIDEODRIVER"); env && *env) {
    driver = env;
  } else if (options.offscreen) {
    driver = "offscreen";
  } else if (const char* x = std::getenv("DISPLAY"); x && *x) {
    driver = "x11";
  } else if (const char* wl = std::getenv("WAYLAND_DISPLAY"); wl && *wl) {
    driver = "wayland";
  } else {
    if (error) *error = std::string("no display (DISPLAY is not set); ") + kHowToRun;
    return false;
  }
  // SDL reads the hint when video starts, so it has to be set before that.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = "cannot start the " + driver + " video driver: " + SDL_GetError() + "; " + kHowToRun;
    // Nothing has been made yet, so this failure needs no Teardown, unlike those below.
    return false;
  }
  d.video_inited = true;
  // These attributes apply to windows and contexts made after them, so they come before
  // SDL_CreateWindow. They hold for the workers' contexts too.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!d.window) {
    // The reason is fetched before Teardown, whose own SDL calls could replace it.
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    d.Teardown();
    return false;
  }
  d.gl = SDL_GL_CreateContext(d.window);
  if (!d.gl) {
    if (error) *error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    d.Teardown();
    return false;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  d.renderer = std::make_unique<GlRenderer>();
  std::string why;
  // Needs a current context, which SDL_GL_CreateContext has just provided.
  if (!d.renderer->Init(&why)) {
    if (error) *error = "OpenGL set-up failed: " + why;
    d.Teardown();
    return false;
  }
  int render_workers = options.render_workers;
  // The environment overrides the option. Text that is not a number reads as 0 and so means no
  // workers.
  if (const char* e = std::getenv("TRAIN_RENDER_WORKERS"); e && *e) render_workers = std::atoi(e);
  if (render_workers > 0) {
    std::vector<GlRenderer::ContextBinder> binders;
    // A new context shares objects with whichever one is current on this thread when it is made.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    for (int i = 0; i < render_workers; ++i) {
      SDL_Window* ww = SDL_CreateWindow("render worker", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      // A failure here or below ends the loop but keeps the workers made so far, so there may be
      // fewer than asked for.
      if (!ww) break;
      // Making a context also makes it current, so from the second round on the main one must be
      // brought back, or sharing would start from the previous worker's.
      SDL_GL_MakeCurrent(d.window, d.gl);
      SDL_GLContext wc = SDL_GL_CreateContext(ww);
      if (!wc) {
        // This window is not in `workers` yet, so Teardown would not find it.
        SDL_DestroyWindow(ww);
        break;
      }
      d.workers.push_back({ww, wc});
      // Binds or releases the worker's context on whichever thread calls it, and tells whether
      // that worked.
      binders.push_back(
          [ww, wc](bool on) { return SDL_GL_MakeCurrent(on ? ww : nullptr, on ? wc : nullptr) == 0; });
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Besides restoring the main context, this releases the last worker's from this thread,
    // without which its own thread could not take it.
    SDL_GL_MakeCurrent(d.window, d.gl);
    std::string werr;
    // Workers are optional: without them the window still opens, and only the log tells of it.
    if (binders.empty() || !d.renderer->StartWorkers(std::move(binders), &werr))
      Log::Info("drawing on one thread" + (werr.empty() ? std::string() : ": " + werr));
  }
  d.driver = driver;
  return true;
}

// Kept apart from OpenSurface because it changes Screen, which belongs to the game's thread.
void Window::Impl::Adopt() {
  UpdateSize();
  Log::Info(std::string("window open: ") + std::to_string(width) + "x" + std::to_string(height) + " on " +
            driver + ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

bool Window::isOpen() const { return impl_->window != nullptr; }

// May be called at any time, also when nothing was opened or when it was closed before.
void Window::Close() {
  Impl& d = *impl_;
  if (d.opener.joinable()) {
    // An opening under way cannot be broken off, so this waits for it to end.
    d.opener.join();
    // Undone on the opening thread when it failed; otherwise the context is current nowhere.
    if (d.opened) SDL_GL_MakeCurrent(d.window, d.gl);
  }
  d.Teardown();
}

// Each step tests what exists, so it can start from any point that opening reached. The order
// matters: users of a context go before the context, and a context before its window.
void Window::Impl::Teardown() {
  Impl& d = *this;
  if (d.audio) {
    // AudioSystem was given a plain pointer, so it has to drop the output before that is
    // destroyed.
    AudioSystem::SetOutput(nullptr);
    d.audio.reset();
  }
  // The renderer holds the binders made over the workers' windows and contexts, so it goes while
  // those still exist.
  d.renderer.reset();
  for (auto& [ww, wc] : d.workers) {
    SDL_GL_DeleteContext(wc);
    SDL_DestroyWindow(ww);
  }
  d.workers.clear();
  if (d.window && d.gl) SDL_GL_MakeCurrent(d.window, d.gl);
  if (d.gl) SDL_GL_DeleteContext(d.gl);
  d.gl = nullptr;
  if (d.window) SDL_DestroyWindow(d.window);
  d.window = nullptr;
  if (d.video_inited) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  d.video_inited = false;
}

// Handles all waiting events, even those after a quit request. Without a current runtime, input is
// dropped while resizes and quitting still work.
bool Window::PumpEvents() {
  Impl& d = *impl_;
  if (!d.window) return false;
  Runtime* rt = Runtime::CurrentOrNull();
  InputSystem* in = rt ? &rt->Service<InputSystem>() : nullptr;
  bool keep = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        keep = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) d.UpdateSize();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (!in || e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
        // Left is 0, right is 1, and the middle and further buttons all count as 2.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        Vector2 p = d.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          in->PushPointerDown(p, button);
        } else {
          in->PushPointerUp(p, button);
        }
        break;
      }
      case SDL_MOUSEMOTION:
        if (in && e.motion.which != SDL_TOUCH_MOUSEID)
          in->PushPointerMove(d.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL:
        if (in && e.wheel.which != SDL_TOUCH_MOUSEID) {
          // A flipped wheel reports its movement with the sign reversed; this turns it back, so
          // that -1 becomes 1.
          float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          in->PushScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!in) break;
        // Finger positions are fractions of the window, so they are multiplied by the drawable's
        // size directly, without scale_x and scale_y: y = 0.5 at a height of 720 gives 719 - 360 =
        // 359.
        Vector2 p = {e.tfinger.x * d.width, static_cast<float>(d.height - 1) - e.tfinger.y * d.height};
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        in->PushTouch(phase, static_cast<int>(e.tfinger.fingerId), p);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A key held down sends repeats; dropping them leaves one press and one release for the
        // game.
        if (!in || e.key.repeat) break;
        if (auto k = MapKey(e.key.keysym.sym)) {
          if (e.type == SDL_KEYDOWN) {
            in->PushKeyDown(*k);
          } else {
            in->PushKeyUp(*k);
          }
        }
        break;
      }
      default:
        break;
    }
  }
  return keep;
}

// Draws into the back buffer and does not swap. With a window but no current runtime the frame is
// plain black.
void Window::Render() {
  Impl& d = *impl_;
  if (!d.window || !d.renderer) return;
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  d.renderer->Render(rt->Service<RenderWorld>(), d.width, d.height);
}

void Window::Present() {
  Impl& d = *impl_;
  if (!d.window) return;
  Render();
  SDL_GL_SwapWindow(d.window);
}

void Window::Finish() {
  if (impl_->window) glFinish();
}

// Reads the back buffer, so it belongs after Render and before a swap. The width and height are
// filled in even when it returns false.
bool Window::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  Impl& d = *impl_;
  w = d.width;
  h = d.height;
  if (!d.window || w <= 0 || h <= 0) return false;
  // Widened before multiplying, so that a large frame does not overflow int.
  std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  // GL gives the bottom row first, so the rows are copied in reverse: at a height of 720, row 0
  // comes from row 719.
  for (int y = 0; y < h; ++y)
    std::copy_n(raw.data() + static_cast<size_t>(h - 1 - y) * w * 4, w * 4,
                rgba.data() + static_cast<size_t>(y) * w * 4);
  return glGetError() == GL_NO_ERROR;
}

bool Window::SaveScreenshot(const std::string& path, std::string* error) {
  if (!isOpen()) {
    if (error) *error = "no window is open";
    return false;
  }
  // Drawn afresh, because the back buffer's content is undefined once it has been swapped.
  Render();
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!ReadPixels(px, w, h)) {
    if (error) *error = "cannot read the frame back";
    return false;
  }
  // Opaque: the alpha channel of the framebuffer is not what a viewer expects.
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  // The last argument is the length of a row in bytes, four for each pixel; the result is 0 when
  // the file cannot be written.
  if (!stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

// Calling it again while sound is open changes nothing. Closing or reopening the window ends the
// output, so it has to be called after Open.
bool Window::OpenAudio(std::string* error) {
  Impl& d = *impl_;
  if (d.audio) return true;
  d.audio = OpenOpenAlAudioOutput(error);
  if (!d.audio) return false;
  // AudioSystem gets a plain pointer; the output stays owned here until Teardown.
  AudioSystem::SetOutput(d.audio.get());
  return true;
}

// Has no effect before a window is open, as the request goes straight to its renderer.
void Window::CaptureNextFrame() {
  if (impl_->renderer) impl_->renderer->CaptureNextFrame();
}

bool Window::RenderFloor() {
  Impl& d = *impl_;
  return d.window && d.renderer && d.renderer->RenderFloor(d.width, d.height);
}

bool Window::PresentFloor() {
  // When no frame was kept there is no swap, so what is on the screen stays there.
  if (!RenderFloor()) return false;
  SDL_GL_SwapWindow(impl_->window);
  return true;
}

// Reads 0 while there is no renderer, as lastDrawCalls does.
size_t Window::floorTriangles() const { return impl_->renderer ? impl_->renderer->floorTriangles() : 0; }

int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }
int Window::lastDrawCalls() const { return impl_->renderer ? impl_->renderer->lastDrawCalls() : 0; }

}  // namespace platform
