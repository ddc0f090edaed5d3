// What a level frame costs to draw at 1280x720: the automatic driver plays levels 2, 42 and 90 in the
// default view with a window drawing every other frame (offscreen on whatever GL the machine has,
// llvmpipe here); then level 42 stands at its start in each of the other camera views. Prints the median and 95th-percentile frame time
// (drawing and presenting, timed to the GPU's finish), the triangles handed to the renderer per frame
// (of the meshes whose bounds are in view of a camera, at the detail level the renderer picks for their
// size on screen; before back-face and pixel culling), and the draw calls. The frame's CPU time (all of the
// process's threads, the software rasteriser's included) is printed beside it, as it holds still on a busy
// machine where the wall time does not; beside that, the CPU time of the drawing thread alone (the
// renderer's own work and what the rasteriser does on the caller's thread: vertices, triangle setup,
// binning), which its raster threads do not share.
// Without any way to open a GL window it says so and exits 0.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "BenchWindow.h"
#include "autodrive/AutoDriver.h"
#include "levelplay/hud/UIcontrols.h"
#include "menus/pages/Levelselction.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/window/Window.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

// Triangles of the meshes that `cam` may show, for a viewport `height` pixels high.
long TrianglesInView(const RenderWorld& world, Camera* cam, int height) {
  const Transform* ct = cam->transform();
  const float tan_v = std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
  const float tan_h = tan_v * cam->aspect();
  const float unit_pixels = height * 0.5f / tan_v;
  long total = 0;
  for (Renderer* r : world.renderers()) {
    if (r->kind() != Renderer::Kind::Mesh || !r->visible()) continue;
    if (!(cam->cullingMask() & (1 << r->gameObject()->layer()))) continue;
    const MeshPtr* mesh = static_cast<MeshRenderer*>(r)->mesh();
    if (!mesh || !*mesh) continue;
    const Bounds b = (*mesh)->bounds();
    const Transform* t = r->transform();
    const Vector3 s = t->lossyScale();
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 centre = t->TransformPoint(b.center());
    const float radius = b.size().Magnitude() * 0.5f * scale;
    const Vector3 v = ct->InverseTransformPoint(centre);
    const Mesh* level = mesh->get();
    if (!cam->orthographic()) {
      if (v.z + radius < cam->nearClipPlane() || v.z - radius > cam->farClipPlane()) continue;
      if (std::fabs(v.x) > v.z * tan_h + radius * std::sqrt(1 + tan_h * tan_h)) continue;
      if (std::fabs(v.y) > v.z * tan_v + radius * std::sqrt(1 + tan_v * tan_v)) continue;
      const float depth = v.z - radius;
      if (depth > 1e-6f) {
        const float pixels = radius * unit_pixels / depth;
        for (const Mesh::Lod& lod : (*mesh)->lods)
          if (lod.mesh && pixels < lod.below_pixels) level = lod.mesh.get();
      }
    }
    total += static_cast<long>(level->triangles.size() / 3);
  }
  return total;
}

double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Figures {
  std::vector<double> ms, cpu_ms, main_cpu_ms;
  std::vector<long> triangles;
  int calls = 0;
};

}  // namespace

int main() {
  Log::SetStderrEnabled(false);
  Window win;
  std::string err;
  if (!OpenBenchWindow(win, "bench_level_frame", &err)) {
    std::printf("bench_level_frame: skipped, no GL window can be opened here (%s)\n", err.c_str());
    return 0;
  }
  PlayerPrefs::OpenInMemory();
  game::Levelselction::Initializedata();
  Runtime rt;
  autodrive::AutoDriver driver(rt);
  Figures f;
  // The still objects are batched in the first frames, which are drawn but not counted.
  auto Draw = [&](bool count) {
    auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID), m0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    win.Present();
    win.Finish();
    auto t1 = std::chrono::steady_clock::now();
    const double c1 = CpuMs(CLOCK_PROCESS_CPUTIME_ID), m1 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    if (!count) return;
    f.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    f.cpu_ms.push_back(c1 - c0);
    f.main_cpu_ms.push_back(m1 - m0);
    long tris = 0;
    const RenderWorld& world = rt.Service<RenderWorld>();
    for (Camera* cam : world.CamerasInDrawOrder()) tris += TrianglesInView(world, cam, 720);
    f.triangles.push_back(tris);
    f.calls = std::max(f.calls, win.lastDrawCalls());
  };
  for (int level : {2, 42, 90}) {
    int frame = 0;
    autodrive::Result r = driver.Drive(level, 1 + level % 5, true, [&] {
      // Every other frame is drawn, as a 60 Hz screen shows a 50 Hz simulation roughly.
      if (++frame % 2 == 0) Draw(frame >= 20);
    });
    if (!r.complete) {
      std::fprintf(stderr, "bench_level_frame: %s\n", autodrive::Describe(r).c_str());
      return 1;
    }
  }
  // The other two views, standing: a tap on the camera button each, touch down one frame, up the next.
  if (!driver.Launch(42).empty()) return 1;
  for (int view = 0; view < 2; ++view) {
    auto* ui = game::UIcontrols::Obj.get();
    GameObject* button = GameObject::Find("Camview");
    if (!ui || !ui->Cam || !button) return 1;
    const Vector3 at = ui->Cam->WorldToScreenPoint(button->transform()->position());
    rt.Service<InputSystem>().PushTouch(TouchPhase::Began, 9, {at.x, at.y});
    rt.Tick(0.02f);
    rt.Service<InputSystem>().PushTouch(TouchPhase::Ended, 9, {at.x, at.y});
    for (int i = 0; i < 120; ++i) {
      rt.Tick(0.02f);
      if (i % 2) Draw(i >= 20);
    }
  }
  if (f.ms.empty()) return 1;
  std::sort(f.ms.begin(), f.ms.end());
  std::sort(f.cpu_ms.begin(), f.cpu_ms.end());
  std::sort(f.main_cpu_ms.begin(), f.main_cpu_ms.end());
  std::sort(f.triangles.begin(), f.triangles.end());
  std::printf("level_frame_ms: %.3f ms\n", f.ms[f.ms.size() / 2]);
  std::printf("level_frame_p95_ms: %.3f ms\n", f.ms[f.ms.size() * 95 / 100]);
  std::printf("level_frame_cpu_ms: %.3f ms\n", f.cpu_ms[f.cpu_ms.size() / 2]);
  std::printf("level_frame_cpu_p95_ms: %.3f ms\n", f.cpu_ms[f.cpu_ms.size() * 95 / 100]);
  std::printf("level_frame_main_cpu_ms: %.3f ms\n", f.main_cpu_ms[f.main_cpu_ms.size() / 2]);
  std::printf("level_frame_triangles: %ld count\n", f.triangles[f.triangles.size() / 2]);
  std::printf("level_frame_triangles_max: %ld count\n", f.triangles.back());
  std::printf("level_frame_draw_calls_max: %d count\n", f.calls);
  return 0;
}
