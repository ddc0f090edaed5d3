#pragma once
// The backend's shader programs: the general one for meshes, sprites, text, trails and overlays, and
// the projecting-only ones for merged still geometry.
#include <string>

#include "platform/render/gl/GlApi.h"

namespace platform {

// A linked program from two shader sources, each preceded by `prefix`, or 0 with the reason.
GLuint LinkProgram(const char* vs_src, const char* fs_src, const char* prefix, std::string* error);

// The general program and where its uniforms are.
struct MainProgram {
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1, u_lit = -1, u_textured = -1, u_tex = -1, u_light = -1,
        u_ambient = -1;

  bool Build(std::string* error);
  void Release();
};

// A program for merged still geometry and where its uniforms are.
struct BakedProgram {
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1;

  bool Build(bool textured, std::string* error);
  void Release();
};

}  // namespace platform
