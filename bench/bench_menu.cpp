// Frame cost of the shipped menu scene "Menupage" at 1280x720: first the bare main menu, then the level
// page with its 90-level grid, opened by a press on the menu's "Levelsbtn" as a player does.
// The figures of record are the game's own work in a frame at 60 Hz, headless: the runtime's tick
// (input, behaviours, tweens, physics, the UI's layout, hit test, fades and tints) plus collecting the
// canvases' draw list that the renderer is handed; "menu_grid_ratio" is the grid frame over the bare
// menu frame. Beside them, when a GL window opens (offscreen, on whatever GL the machine has: llvmpipe
// here), the same frames drawn: tick, drawing and presenting, timed to the GPU's finish ("drawn").
// For profiling: --frames N times N frames of each state (300 by default); --headless opens no window.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/probe/ScreenProbe.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/window/Window.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
int frames_timed = 300;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
  double frame_ms = 0, drawn_ms = 0;
};

Figures Measure(Runtime& rt, Window* win) {
  Figures f;
  std::vector<double> ms;
  size_t quads = 0;
  for (int i = 0; i < frames_timed; ++i) {
    auto t0 = Clock::now();
    rt.Tick(kFrame);
    quads += rt.Service<RenderWorld>().CollectOverlays().size();
    ms.push_back(Ms(t0, Clock::now()));
  }
  if (quads == 0) std::fprintf(stderr, "bench_menu: the canvases drew nothing\n");
  f.frame_ms = Median(ms);
  if (!win) return f;
  ms.clear();
  for (int i = 0; i < frames_timed; ++i) {
    auto t0 = Clock::now();
    rt.Tick(kFrame);
    win->Present();
    win->Finish();
    ms.push_back(Ms(t0, Clock::now()));
  }
  f.drawn_ms = Median(ms);
  return f;
}

// Runs frames (drawn when there is a window) without timing them.
void Settle(Runtime& rt, Window* win, int frames) {
  for (int i = 0; i < frames; ++i) {
    rt.Tick(kFrame);
    if (win) win->Present();
  }
}

void Print(const char* name, double bare, double grid) {
  std::printf("menu_%sms: %.4f ms\n", name, bare);
  std::printf("menu_grid_%sms: %.4f ms\n", name, grid);
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetStderrEnabled(false);
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames_timed = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--headless")) {
      headless = true;
    } else {
      std::fprintf(stderr, "usage: bench_menu [--frames N] [--headless]\n");
      return 2;
    }
  }
  Window win;
  std::string err = "--headless";
  bool drawn = !headless && OpenBenchWindow(win, "bench_menu", &err);
  if (!drawn) {
    std::printf("bench_menu: no GL window can be opened here (%s); headless figures only\n", err.c_str());
    Screen::SetSize(1280, 720);
  }
  Window* w = drawn ? &win : nullptr;

  PlayerPrefs::OpenInMemory();
  Runtime rt;
  content::RegisterAll(rt);
  if (!rt.LoadSceneNow(content::menu::MenuLayout::kScene)) {
    std::fprintf(stderr, "bench_menu: the menu scene did not load\n");
    return 1;
  }
  // The menu's buttons slide in, and the still scenery is batched in the first frames.
  Settle(rt, w, 120);
  const Figures bare = Measure(rt, w);

  ScreenProbe probe;
  auto levels = probe.Find("Levelsbtn");
  if (!levels) {
    std::fprintf(stderr, "bench_menu: no \"Levelsbtn\" on screen\n");
    return 1;
  }
  auto& input = rt.Service<InputSystem>();
  input.PushPointerDown(levels->centre);
  Settle(rt, w, 1);
  input.PushPointerUp(levels->centre);
  // The menu slides out, the level page in, and the station map is drawn after its delay.
  Settle(rt, w, 180);
  if (!probe.Find(content::menu::LevelButtonName(1))) {
    std::fprintf(stderr, "bench_menu: the level grid did not open\n");
    return 1;
  }
  const Figures grid = Measure(rt, w);

  Print("frame_", bare.frame_ms, grid.frame_ms);
  std::printf("menu_grid_ratio: %.2f x\n", grid.frame_ms / bare.frame_ms);
  if (drawn) {
    Print("drawn_frame_", bare.drawn_ms, grid.drawn_ms);
    std::printf("menu_grid_drawn_ratio: %.2f x\n", grid.drawn_ms / bare.drawn_ms);
  }
  return 0;
}
