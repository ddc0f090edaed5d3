// Frame time of the renderer, 1280x720, offscreen on whatever GL the machine has (llvmpipe here), on three
// scenes: level 90 of the world at a fixed moment (its first second played, then held), a grid of 2,000
// meshes (boxes, 12-sided cylinders and 12x8 spheres, lit, four colours) on a 50 x 40 grid seen at an
// angle, and the same grid of boxes only. A frame is drawing and presenting, timed to the GPU's finish.
// Each frame is followed by its floor: the very triangles that frame handed to GL, drawn again from one
// prebuilt buffer in one call with the shader of the merged geometry, measured the same way; the figure of
// record is the ratio of the two medians, "render_overhead". Also printed: the level's time from process
// start to its first frame shown, its window opened while the level loads as the game does, and the
// process's peak resident memory up to the end of the level's held frames (before its floor is taken).
// Without any way to open a GL window it says so and exits 0.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "autodrive/AutoDriver.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/window/Window.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
  double frame_ms = 0, floor_ms = 0;
  size_t triangles = 0;
  int draw_calls = 0;
  double overhead() const { return floor_ms > 0 ? frame_ms / floor_ms : 0; }
};

// Keeps the triangles of one frame, then times `frames` frames, each followed by the floor.
template <class Tick>
Figures Measure(Window& win, int frames, Tick&& tick) {
  Figures f;
  win.CaptureNextFrame();
  tick();
  win.Present();
  win.Finish();
  f.triangles = win.floorTriangles();
  std::vector<double> frame, floor;
  for (int i = 0; i < frames; ++i) {
    tick();
    auto t0 = Clock::now();
    win.Present();
    win.Finish();
    auto t1 = Clock::now();
    f.draw_calls = win.lastDrawCalls();
    win.PresentFloor();
    win.Finish();
    auto t2 = Clock::now();
    frame.push_back(Ms(t0, t1));
    floor.push_back(Ms(t1, t2));
  }
  f.frame_ms = Median(frame);
  f.floor_ms = Median(floor);
  return f;
}

Figures RunGrid(Window& win, bool boxes_only) {
  Runtime rt;
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->SetTag("MainCamera");
  cam_go->transform()->SetPosition({0, 30, -45});
  cam_go->transform()->SetEulerAngles({35, 0, 0});
  cam_go->AddComponent<Camera>()->SetFarClipPlane(500);

  MeshPtr shapes[] = {MeshBuilder::Box({1, 1, 1}), MeshBuilder::Cylinder(0.5f, 1, 12),
                      MeshBuilder::Sphere(0.5f, 12, 8)};
  const Color colours[] = {
      {0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.3f, 0.4f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}};
  int n = 0;
  for (int z = 0; z < 40; ++z)
    for (int x = 0; x < 50; ++x, ++n) {
      auto* go = GameObject::Create("m");
      go->transform()->SetPosition({(x - 25) * 1.6f, 0, z * 1.6f});
      go->transform()->SetEulerAngles({0, static_cast<float>(n * 7 % 360), 0});
      go->AddComponent<MeshFilter>()->SetMesh(shapes[boxes_only ? 0 : n % 3]);
      go->AddComponent<MeshRenderer>()->material().color = colours[n % 4];
    }
  auto tick = [&] { rt.Tick(1 / 60.f); };
  // The first frames draw everything instanced until the still objects are batched.
  for (int frame = 0; frame < 40; ++frame) {
    tick();
    win.Present();
  }
  return Measure(win, 200, tick);
}

// Seconds since this process started.
double SinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), up("/proc/uptime");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  double uptime = 0;
  up >> uptime;
  return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key)
    if (key == "VmHWM:" && status >> kb) break;
  return kb / 1024.0;
}

// Level `level` launched as the level page does while `opened` finishes opening the window, its first
// second played, then held.
template <class Opened>
Figures RunLevel(Window& win, int level, Opened&& opened, double* first_frame_s, double* peak_mb) {
  PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  Random::InitState(level);
  Runtime rt;
  autodrive::AutoDriver driver(rt);
  std::string error = driver.Launch(level);
  if (!opened()) return {};
  if (!error.empty()) {
    std::fprintf(stderr, "bench_render: level %d: %s\n", level, error.c_str());
    return {};
  }
  win.Present();
  win.Finish();
  *first_frame_s = SinceProcessStart();
  for (int frame = 0; frame < 60; ++frame) {
    rt.Tick(1 / 60.f);
    win.Present();
  }
  // Held still long enough for the scenery to be merged as it is while driving.
  for (int frame = 0; frame < 40; ++frame) win.Present();
  *peak_mb = PeakResidentMb();
  return Measure(win, 100, [] {});
}

void Print(const char* scene, const Figures& f) {
  std::printf("render_%s_triangles: %zu count\n", scene, f.triangles);
  std::printf("render_%s_draw_calls: %d count\n", scene, f.draw_calls);
  std::printf("render_%s_frame_ms: %.3f ms\n", scene, f.frame_ms);
  std::printf("render_%s_floor_ms: %.3f ms\n", scene, f.floor_ms);
  std::printf("render_%s_overhead: %.3f ratio\n", scene, f.overhead());
}

}  // namespace

int main() {
  Window win;
  std::string err;
  Window::Options opts;
  opts.offscreen = true;
  opts.resizable = false;
  win.StartOpen(1280, 720, "bench_render", opts);
  bool opened = false;
  auto finish_opening = [&] {
    std::string why;
    opened = win.FinishOpen(&err) ||
             (Window::DisplayAvailable(&why) && win.Open(1280, 720, "bench_render", &err));
    return opened;
  };
  double first_frame_s = 0, level_peak_mb = 0;
  Figures level = RunLevel(win, 90, finish_opening, &first_frame_s, &level_peak_mb);
  if (!opened) {
    std::printf("bench_render: skipped, no GL window can be opened here (%s)\n", err.c_str());
    return 0;
  }
  Figures mixed = RunGrid(win, false);
  Figures boxes = RunGrid(win, true);
  std::printf("render_level_start_to_first_frame_s: %.3f s\n", first_frame_s);
  std::printf("render_level_peak_rss_mb: %.1f MB\n", level_peak_mb);
  Print("level", level);
  Print("grid", mixed);
  Print("boxes", boxes);
  // The figures of record under their earlier names.
  std::printf("render_meshes: 2000 count\n");
  std::printf("render_draw_calls: %d count\n", mixed.draw_calls);
  std::printf("render_frame_boxes_ms: %.3f ms\n", boxes.frame_ms);
  std::printf("render_frame_ms: %.3f ms\n", mixed.frame_ms);
  std::printf("render_floor_ms: %.3f ms\n", mixed.floor_ms);
  std::printf("render_overhead: %.3f ratio\n", mixed.overhead());
  return 0;
}
