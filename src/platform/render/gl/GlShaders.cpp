#include "platform/render/gl/GlShaders.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

// Lighting is per vertex: the software rasteriser pays for every interpolated value and every fragment
// instruction, and the meshes here are flat-faced or finely enough divided for it not to show.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uTexTransform;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uAmbient;  // ambient * ambientColor
uniform vec3 uSun;      // (1 - ambient) * sunColor
out vec2 vUv;
out COLOR vColor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProj * (model * vec4(aPos, 1.0));
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
  vec4 c = iColor * aColor;
  if (uLit == 1) {
    float d = max(dot(normalize(mat3(model) * aNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + uSun * d;
  }
  vColor = COLOR(c);
}
)";

// TEXTURED and FOGGED are the uniforms' tests in the general program; the opaque variants fix them, so
// that the rasteriser runs neither branch per pixel and interpolates no alpha.
const char* kFragmentShader = R"(
in vec2 vUv;
in COLOR vColor;
uniform int uTextured;
uniform sampler2D uTex;
uniform int uFogOn;
uniform vec2 uFog;  // start distance, 1 / (end - start)
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 c = RGBA(vColor);
  if (TEXTURED) c *= texture(uTex, vUv);
  // Perspective divides by the view depth, which the rasteriser hands over as gl_FragCoord.w.
  if (FOGGED) c.rgb = mix(c.rgb, uFogColor, clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, 1.0));
  fragColor = c;
}
)";

// Merged still geometry is in world space with its lighting already in the vertex colour, so its shader
// only projects; the untextured variant carries no texture coordinates at all. VERTEX_FOG mixes the fog
// into the vertex colour: it is drawn only between the fog's start and end (see BakedDraws), where the
// fog is an affine function of the view depth, which the rasteriser interpolates exactly, so a face's
// colour comes out as if it were fogged pixel by pixel, for no work per pixel.
const char* kBakedVertexShader = R"(
#ifdef CLIP_SPACE
layout(location = 0) in vec4 aPos;
#else
layout(location = 0) in vec3 aPos;
#endif
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uTexTransform;
uniform vec2 uFogSide;  // with clipping on, keeps w * x + y >= 0: one side of the fog's start
#ifdef TEXTURED
out vec4 vColor;
out vec2 vUv;
#else
out vec3 vColor;
#endif
#ifdef VERTEX_FOG
uniform vec2 uFog;  // start distance, 1 / (end - start)
uniform vec3 uFogColor;
#endif
void main() {
#ifdef CLIP_SPACE
  gl_Position = aPos;
#else
  gl_Position = uViewProj * vec4(aPos, 1.0);
#endif
  gl_ClipDistance[0] = gl_Position.w * uFogSide.x + uFogSide.y;
#ifdef TEXTURED
  vColor = aColor;
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
#elif defined(VERTEX_FOG)
  vColor = mix(aColor.rgb, uFogColor, (gl_Position.w - uFog.x) * uFog.y);
#else
  vColor = aColor.rgb;
#endif
}
)";

// Opaque geometry: without a texture the alpha is 1 anyway, so it is not interpolated. Fog is a variant
// of its own: the rasteriser runs a branch on a uniform for every pixel either way. Textured, the fog
// goes over the texel, so it is mixed in here.
const char* kBakedFragmentShader = R"(
#ifdef TEXTURED
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
#else
in vec3 vColor;
#endif
#ifdef FOG
uniform vec2 uFog;  // start distance, 1 / (end - start)
uniform vec3 uFogColor;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vColor * texture(uTex, vUv);
#else
  fragColor = vec4(vColor, 1.0);
#endif
#ifdef FOG
  // Perspective divides by the view depth, which the rasteriser hands over as gl_FragCoord.w.
  fragColor.rgb = mix(fragColor.rgb, uFogColor, clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, 1.0));
#endif
}
)";

GLuint Compile(GLenum type, const char* src, std::string* error, const char* prefix = "") {
  GLuint s = glCreateShader(type);
  const char* parts[] = {prefix, src};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint LinkProgram(const char* vs_src, const char* fs_src, const char* prefix, std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vs_src, error, prefix);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fs_src, error, prefix);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader still attached is kept, with all the driver's compiled form of it, as long as the program.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void ReleaseShaderCompiler() {
  glReleaseShaderCompiler();
#ifdef __GLIBC__
  // glibc keeps freed pages of a thread's arena resident, and contexts are set up on threads of their
  // own (the window's opener, the render workers) whose arenas little else reuses.
  malloc_trim(0);
#endif
}

bool MainProgram::Build(std::string* error) {
  return Build(
      "#define COLOR vec4\n#define RGBA(c) c\n"
      "#define TEXTURED (uTextured == 1)\n#define FOGGED (uFogOn == 1)\n",
      error);
}

bool MainProgram::BuildOpaque(bool textured, bool fogged, std::string* error) {
  std::string defines = "#define COLOR vec3\n#define RGBA(c) vec4(c, 1.0)\n";
  defines += textured ? "#define TEXTURED true\n" : "#define TEXTURED false\n";
  defines += fogged ? "#define FOGGED true\n" : "#define FOGGED false\n";
  return Build(defines.c_str(), error);
}

bool MainProgram::Build(const char* defines, std::string* error) {
  const std::string prefix = std::string("#version 330 core\n") + defines;
  program = LinkProgram(kVertexShader, kFragmentShader, prefix.c_str(), error);
  if (!program) return false;
  u_view_proj = glGetUniformLocation(program, "uViewProj");
  u_tex_transform = glGetUniformLocation(program, "uTexTransform");
  u_lit = glGetUniformLocation(program, "uLit");
  u_textured = glGetUniformLocation(program, "uTextured");
  u_tex = glGetUniformLocation(program, "uTex");
  u_light = glGetUniformLocation(program, "uLightDir");
  u_ambient = glGetUniformLocation(program, "uAmbient");
  u_sun = glGetUniformLocation(program, "uSun");
  fog.Locate(program);
  return true;
}

void FogUniforms::Locate(GLuint program) {
  u_on = glGetUniformLocation(program, "uFogOn");
  u_range = glGetUniformLocation(program, "uFog");
  u_color = glGetUniformLocation(program, "uFogColor");
}

void FogUniforms::Set(const FogParams& f) const {
  glUniform1i(u_on, f.on ? 1 : 0);
  glUniform2f(u_range, f.start, f.inv_range);
  glUniform3f(u_color, f.color.r, f.color.g, f.color.b);
}

LightParams LightParams::Of(const RenderSettings& s) {
  const float a = s.ambient, k = 1.0f - s.ambient;
  const Color& ac = s.ambientColor;
  const Color& sc = s.sunColor;
  return {s.lightDirection.Normalized(), {a * ac.r, a * ac.g, a * ac.b, 1}, {k * sc.r, k * sc.g, k * sc.b, 1}};
}

FogParams FogParams::Of(const RenderSettings& s, bool orthographic) {
  FogParams f;
  f.on = s.fog && !orthographic;
  f.start = s.fogStartDistance;
  const float range = s.fogEndDistance - s.fogStartDistance;
  // A zero range is a wall: nothing before it, all fog after.
  f.inv_range = range > 1e-6f ? 1.0f / range : 1e6f;
  f.color = s.fogColor;
  return f;
}

void MainProgram::Release() {
  if (program) glDeleteProgram(program);
  program = 0;
}

bool BakedProgram::Build(bool textured, BakedFog fog_kind, std::string* error, bool clip_space) {
  std::string prefix = "#version 330 core\n";
  if (textured) prefix += "#define TEXTURED\n";
  if (fog_kind == BakedFog::kPerPixel || (fog_kind == BakedFog::kPerVertex && textured)) prefix += "#define FOG\n";
  if (fog_kind == BakedFog::kPerVertex && !textured) prefix += "#define VERTEX_FOG\n";
  if (clip_space) prefix += "#define CLIP_SPACE\n";
  program = LinkProgram(kBakedVertexShader, kBakedFragmentShader, prefix.c_str(), error);
  if (!program) return false;
  u_view_proj = glGetUniformLocation(program, "uViewProj");
  u_tex_transform = glGetUniformLocation(program, "uTexTransform");
  u_fog_side = glGetUniformLocation(program, "uFogSide");
  fog.Locate(program);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTex"), 0);
  return true;
}

bool BakedPrograms::Build(std::string* error) {
  for (int fogged = 0; fogged < 2; ++fogged)
    for (int textured = 0; textured < 2; ++textured)
      if (!variant[fogged][textured].Build(textured == 1, fogged ? BakedFog::kPerPixel : BakedFog::kNone, error))
        return false;
  return vertex_fog.Build(false, BakedFog::kPerVertex, error);
}

void BakedPrograms::Release() {
  for (auto& row : variant)
    for (auto& p : row) p.Release();
  vertex_fog.Release();
}

void BakedProgram::Release() {
  if (program) glDeleteProgram(program);
  program = 0;
}

}  // namespace platform
