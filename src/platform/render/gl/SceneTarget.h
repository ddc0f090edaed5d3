#pragma once
// The frame's own colour and depth buffers. Where workers may draw strips, the frame is drawn here and
// then copied to the window's framebuffer: the rasteriser orders the rows of its own buffers the other
// way round from the window's, which moves edge pixels and interpolated values slightly, and strips
// drawn by workers must come out exactly as if drawn here.
#include "platform/render/gl/GlApi.h"

namespace platform {

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // Binds the buffers, sized `width` x `height`; false (and the window's framebuffer bound) when they
  // cannot be had.
  bool Bind(int width, int height);
  // Copies the frame into the window's framebuffer and binds that.
  void CopyToWindow(int width, int height);
  GLuint fbo() const { return fbo_; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int size_[2] = {0, 0};
};

}  // namespace platform
