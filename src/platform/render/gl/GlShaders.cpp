#include "platform/render/gl/GlShaders.h"

namespace platform {

namespace {

// Lighting is per vertex: the software rasteriser pays for every interpolated value and every fragment
// instruction, and the meshes here are flat-faced or finely enough divided for it not to show.
const char* kVertexShader = R"(#version 330 core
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
uniform float uAmbient;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProj * (model * vec4(aPos, 1.0));
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
  vec4 c = iColor * aColor;
  if (uLit == 1) {
    float d = max(dot(normalize(mat3(model) * aNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + (1.0 - uAmbient) * d;
  }
  vColor = c;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uTextured;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uTextured == 1) c *= texture(uTex, vUv);
  fragColor = c;
}
)";

// Merged still geometry is in world space with its lighting already in the vertex colour, so its shader
// only projects; the untextured variant carries no texture coordinates at all.
const char* kBakedVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uTexTransform;
#ifdef TEXTURED
out vec4 vColor;
out vec2 vUv;
#else
out vec3 vColor;
#endif
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
#ifdef TEXTURED
  vColor = aColor;
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
#else
  vColor = aColor.rgb;
#endif
}
)";

// Opaque geometry: without a texture the alpha is 1 anyway, so it is not interpolated.
const char* kBakedFragmentShader = R"(
#ifdef TEXTURED
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
#else
in vec3 vColor;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vColor * texture(uTex, vUv);
#else
  fragColor = vec4(vColor, 1.0);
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

bool MainProgram::Build(std::string* error) {
  program = LinkProgram(kVertexShader, kFragmentShader, "", error);
  if (!program) return false;
  u_view_proj = glGetUniformLocation(program, "uViewProj");
  u_tex_transform = glGetUniformLocation(program, "uTexTransform");
  u_lit = glGetUniformLocation(program, "uLit");
  u_textured = glGetUniformLocation(program, "uTextured");
  u_tex = glGetUniformLocation(program, "uTex");
  u_light = glGetUniformLocation(program, "uLightDir");
  u_ambient = glGetUniformLocation(program, "uAmbient");
  return true;
}

void MainProgram::Release() {
  if (program) glDeleteProgram(program);
  program = 0;
}

bool BakedProgram::Build(bool textured, std::string* error) {
  program = LinkProgram(kBakedVertexShader, kBakedFragmentShader,
                        textured ? "#version 330 core\n#define TEXTURED\n" : "#version 330 core\n", error);
  if (!program) return false;
  u_view_proj = glGetUniformLocation(program, "uViewProj");
  u_tex_transform = glGetUniformLocation(program, "uTexTransform");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTex"), 0);
  return true;
}

void BakedProgram::Release() {
  if (program) glDeleteProgram(program);
  program = 0;
}

}  // namespace platform
