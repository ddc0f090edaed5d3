#pragma once
// The game's window: an SDL window with an OpenGL 3.3 context, its events fed to the InputSystem, the
// current run's cameras and canvases drawn on Present, screenshots as PNG, and sound output.
// In the headless build the same class exists but Open fails with an explanation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;

class Window {
 public:
  struct Options {
    // Draws into an offscreen surface (SDL's offscreen driver) instead of a visible window.
    bool offscreen = false;
    bool vsync = false;
    bool resizable = true;
    // Extra threads, each with its own GL context, that draw the still scenery in strips alongside the
    // main one; 0 draws everything on the calling thread. None by default: llvmpipe already rasterises
    // on all cores, and the strips' copies back cost more than the setup they share out (a 28,000
    // triangle scene draws in about 7 ms on one thread against 10 ms with three workers).
    int render_workers = 0;
  };

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a window could be opened here; when not, `why` tells why and how to run instead.
  static bool DisplayAvailable(std::string* why);

  // Opens the window and its GL context and sets Screen's size. False with a reason on failure.
  bool Open(int width, int height, const std::string& title, std::string* error);
  bool Open(int width, int height, const std::string& title, const Options& options, std::string* error);
  // Opening split in two, so that the caller can do other work (load a scene, say) while the window,
  // its GL context and the drawing threads are made: StartOpen does that on a thread of its own, without
  // touching the game's state; FinishOpen waits for it, makes the context current on the calling thread
  // (which then draws) and sets Screen's size. FinishOpen is false with the reason when opening failed.
  void StartOpen(int width, int height, const std::string& title, const Options& options);
  bool FinishOpen(std::string* error);
  bool isOpen() const;
  void Close();

  // Moves window events into the current runtime's InputSystem (pointer, touches, keys, wheel) and
  // follows resizes. Returns false once the user asked to quit.
  bool PumpEvents();
  // Draws the current runtime's scene and shows it.
  void Present();
  // Draws the current runtime's scene without showing it (what Present would show next).
  void Render();
  // Waits until the GPU has finished what was drawn (for timing).
  void Finish();
  // The last drawn frame as RGBA, top row first.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  // Draws the current state and writes it as a PNG file.
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

  // Starts sound output mixing the playing audio sources. False (and silent) when no device opens.
  bool OpenAudio(std::string* error);

  int width() const;
  int height() const;
  // Draw calls of the last frame drawn.
  int lastDrawCalls() const;
  // For the benchmark: keep the triangles of the next frame drawn, then show just those, drawn in one
  // call from one buffer (see GlRenderer). False when no frame was kept. RenderFloor draws it without
  // showing it, to be read back.
  void CaptureNextFrame();
  bool RenderFloor();
  bool PresentFloor();
  size_t floorTriangles() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
