// Frame time of the renderer: 2,000 meshes (boxes, 12-sided cylinders and 12x8 spheres, lit, four colours)
// on a 50 x 40 grid seen at an angle, 1280x720, offscreen on whatever GL the machine has (llvmpipe here).
// A frame is drawing and presenting, timed to the GPU's finish; the median of 200 frames is printed as
// "render_frame_ms: MEDIAN ms", and the same grid of boxes only as "render_frame_boxes_ms".
// Without any way to open a GL window it says so and exits 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/window/Window.h"

using namespace platform;

namespace {

// Median frame time and draw calls of the 50 x 40 grid.
std::pair<double, int> RunGrid(Window& win, bool boxes_only) {
  Runtime rt;
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->set_tag("MainCamera");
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

  std::vector<double> ms;
  for (int frame = 0; frame < 240; ++frame) {
    rt.Tick(1 / 60.f);
    auto t0 = std::chrono::steady_clock::now();
    win.Present();
    win.Finish();
    auto t1 = std::chrono::steady_clock::now();
    // The first frames draw everything instanced until the still objects are batched.
    if (frame >= 40) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], win.lastDrawCalls()};
}

}  // namespace

int main() {
  Window win;
  std::string err;
  Window::Options opts;
  opts.offscreen = true;
  opts.resizable = false;
  if (!win.Open(1280, 720, "bench_render", opts, &err)) {
    std::string why;
    if (!Window::DisplayAvailable(&why) || !win.Open(1280, 720, "bench_render", &err)) {
      std::printf("bench_render: skipped, no GL window can be opened here (%s)\n", err.c_str());
      return 0;
    }
  }
  // The scene of record, then the same grid of boxes only (the game's commonest shape).
  auto [mixed_ms, mixed_calls] = RunGrid(win, false);
  auto [boxes_ms, boxes_calls] = RunGrid(win, true);
  std::printf("render_meshes: 2000 count\n");
  std::printf("render_draw_calls: %d count\n", mixed_calls);
  std::printf("render_frame_boxes_ms: %.3f ms\n", boxes_ms);
  std::printf("render_frame_ms: %.3f ms\n", mixed_ms);
  (void)boxes_calls;
  return 0;
}
