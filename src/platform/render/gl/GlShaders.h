#pragma once
// The backend's shader programs: the general one for meshes, sprites, text, trails and overlays, and
// the projecting-only ones for merged still geometry.
#include <string>

#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlApi.h"

namespace platform {

// A linked program from two shader sources, each preceded by `prefix`, or 0 with the reason.
GLuint LinkProgram(const char* vs_src, const char* fs_src, const char* prefix, std::string* error);

// For a context whose programs are all linked: the driver's GLSL compiler lets go of what it keeps
// between compiles (about 6 MB, made again should anything be compiled later), and the pages freed are
// handed back.
void ReleaseShaderCompiler();

// The sun and ambient light as the programs (and the merging of still geometry) take them: a lit colour
// is multiplied by ambient + sun * max(0, normal . -direction).
struct LightParams {
  Vector3 direction;
  Color ambient, sun;
  static LightParams Of(const RenderSettings& s);
  bool operator==(const LightParams& o) const {
    return direction == o.direction && ambient == o.ambient && sun == o.sun;
  }
};

// Distance fog as the programs take it.
struct FogParams {
  bool on = false;
  float start = 0, inv_range = 0;
  Color color;
  // Orthographic views are not fogged: their depth is no distance.
  static FogParams Of(const RenderSettings& s, bool orthographic);
};

struct FogUniforms {
  GLint u_on = -1, u_range = -1, u_color = -1;
  void Locate(GLuint program);
  // Into the program in use.
  void Set(const FogParams& f) const;
};

// The general program and where its uniforms are.
struct MainProgram {
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1, u_lit = -1, u_textured = -1, u_tex = -1, u_light = -1,
        u_ambient = -1, u_sun = -1;
  FogUniforms fog;

  bool Build(std::string* error);
  // The variant for opaque meshes of one kind: alpha is 1 and whether they are textured and fogged is
  // fixed, not tested per pixel.
  bool BuildOpaque(bool textured, bool fogged, std::string* error);
  void Release();

 private:
  bool Build(const char* defines, std::string* error);
};

// How a merged-geometry program mixes in fog: not at all, per pixel, or into the vertex colours, which is
// right only where the fog grows evenly with depth over every face drawn (untextured only: a texel is
// fogged after it is fetched).
enum class BakedFog { kNone, kPerPixel, kPerVertex };

// A program for merged still geometry and where its uniforms are.
struct BakedProgram {
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1, u_fog_side = -1;
  FogUniforms fog;

  // `fog`: how it mixes in fog (see FogParams); `clip_space`: positions come already projected, four
  // numbers each (for measuring the renderer).
  bool Build(bool textured, BakedFog fog, std::string* error, bool clip_space = false);
  void Release();
};

// The merged-geometry programs of one context: untextured and textured, each without and with fog, and
// the untextured one with fog in its vertex colours.
struct BakedPrograms {
  BakedProgram variant[2][2];  // [fogged][textured]
  BakedProgram vertex_fog;

  bool Build(std::string* error);
  const BakedProgram& Get(bool textured, bool fogged) const { return variant[fogged][textured]; }
  // `even`: the fog grows evenly with depth over all that is drawn, so an untextured batch may take it
  // per vertex.
  const BakedProgram& Get(bool textured, bool fogged, bool even) const {
    return fogged && even && !textured ? vertex_fog : Get(textured, fogged);
  }
  void Release();
};

}  // namespace platform
