#include "platform/render/gl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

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

constexpr int kInstanceFloats = 20;  // model matrix + colour

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
  uint64_t version = 0;
  bool has_colors = false;
  std::weak_ptr<Mesh> source;
  size_t last_used = 0;
};

struct GpuTexture {
  GLuint tex = 0;
  uint64_t version = 0;
  std::weak_ptr<Texture> source;
  size_t last_used = 0;
};

// Interleaved vertex of dynamic geometry (trails, overlays): position, normal, uv, colour.
struct DynVertex {
  float x, y, z, nx, ny, nz, u, v, r, g, b, a;
};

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

// A linked program from two shader sources, or 0 with the reason.
GLuint Link(const char* vs_src, const char* fs_src, const char* prefix, std::string* error) {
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

double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The camera centre in homogeneous world coordinates, scaled so that for any triangle's plane vector k
// (see PlaneOf) the sign of k . centre is the sign of the triangle's projected area, counter-clockwise
// positive. It is the vector of signed 3x3 minors of the projection's x, y and w rows.
void CentreOf(const Matrix4x4& vp, double e[4]) {
  double r[3][4];
  const int rows[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 4; ++c) r[i][c] = vp.at(rows[i], c);
  for (int j = 0; j < 4; ++j) {
    int c[3], n = 0;
    for (int k = 0; k < 4; ++k)
      if (k != j) c[n++] = k;
    double m = Det3(r[0][c[0]], r[0][c[1]], r[0][c[2]], r[1][c[0]], r[1][c[1]], r[1][c[2]], r[2][c[0]],
                    r[2][c[1]], r[2][c[2]]);
    e[j] = (j % 2 == 0) ? m : -m;
  }
}

// Signed minors of the 4x3 matrix whose columns are the triangle's corners (x, y, z, 1).
void PlaneOf(const Vector3& a, const Vector3& b, const Vector3& c, float k[4]) {
  double rows[4][3] = {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {1, 1, 1}};
  for (int j = 0; j < 4; ++j) {
    int r[3], n = 0;
    for (int i = 0; i < 4; ++i)
      if (i != j) r[n++] = i;
    double m = Det3(rows[r[0]][0], rows[r[0]][1], rows[r[0]][2], rows[r[1]][0], rows[r[1]][1], rows[r[1]][2],
                    rows[r[2]][0], rows[r[2]][1], rows[r[2]][2]);
    k[j] = static_cast<float>((j % 2 == 0) ? m : -m);
  }
}

void SetInstanceAttribs(GLintptr offset) {
  for (int i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                          reinterpret_cast<const void*>(offset + i * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + i, 1);
  }
}

// The six planes of a view-projection matrix, pointing inwards.
struct Frustum {
  float p[6][4];
  explicit Frustum(const Matrix4x4& m) {
    for (int i = 0; i < 6; ++i) {
      int row = i / 2;
      float sign = (i % 2 == 0) ? 1.0f : -1.0f;
      float len = 0;
      for (int c = 0; c < 4; ++c) p[i][c] = m.at(3, c) + sign * m.at(row, c);
      len = std::sqrt(p[i][0] * p[i][0] + p[i][1] * p[i][1] + p[i][2] * p[i][2]);
      if (len > 0)
        for (float& v : p[i]) v /= len;
    }
  }
  bool Visible(const Vector3& c, float radius) const {
    for (const auto& q : p)
      if (q[0] * c.x + q[1] * c.y + q[2] * c.z + q[3] < -radius) return false;
    return true;
  }
};

// World-space bounding sphere of a mesh drawn with a transform.
void SphereOf(const Mesh& mesh, const Transform* t, Vector3& centre, float& radius) {
  Bounds b = mesh.bounds();
  Vector3 s = t->lossyScale();
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  centre = t->TransformPoint(b.center());
  radius = (b.size() * 0.5f).Magnitude() * k;
}

// Static geometry is batched per cell of this size, so that far parts of a level can be skipped.
constexpr float kCellSize = 64.0f;

void PushInstance(std::vector<float>& out, const Matrix4x4& m, const Color& c) {
  out.insert(out.end(), m.m, m.m + 16);
  out.insert(out.end(), {c.r, c.g, c.b, c.a});
}

}  // namespace

// Meshes whose objects have kept still for a while are merged, in world space, into one buffer per mesh
// and material, redrawn with one call and rebuilt only when a member moves, changes or goes. llvmpipe
// pays per instance and per vertex for instanced draws, far more than for plain ones.
constexpr int kStillFrames = 30;

struct Member {
  uint64_t seq, version, mesh_version;
  Color color;
  bool operator==(const Member& o) const {
    return seq == o.seq && version == o.version && mesh_version == o.mesh_version && o.color == color;
  }
};

// The most stand-ins of a mesh that batches keep.
constexpr size_t kMaxLods = 3;

// The triangles one member object adds to a batch, for its mesh and each stand-in of it, and its
// world-space bounding sphere.
struct BatchPart {
  struct Level {
    uint32_t first_tri = 0, tri_count = 0, first_vertex = 0, vertex_count = 0;
    float below_pixels = 0;  // drawn while the bounding sphere is smaller than this on screen
  };
  Level levels[kMaxLods + 1];
  int level_count = 0;
  Vector3 centre;
  float radius = 0;
  float reach = 0;  // distance from the centre to the farthest vertex, what the size on screen is told by
};

// Vertex of merged still geometry: world position, texture coordinates, lit colour.
struct BakedVertex {
  float x, y, z, u, v, r, g, b, a;
};

// The rasteriser transforms every vertex and sets up every triangle it is given on one thread, so a
// batch is handed only the triangles that face the camera, of members inside the view. That list is
// remade only when the view changes.
struct StaticBatch {
  GLuint vao = 0, vbo = 0, ibo = 0;
  Vector3 centre;
  float radius = 0;
  std::vector<Member> members;
  Vector3 light;
  float ambient = 0;
  size_t last_used = 0;
  std::vector<uint32_t> indices;   // all triangles, member by member
  std::vector<float> planes;       // four per triangle, see PlaneOf
  std::vector<Vector3> positions;  // world position of each vertex
  std::vector<float> screen;       // scratch: x, y in pixels and w of each vertex, or w <= 0
  std::vector<BatchPart> parts;
  std::vector<uint32_t> shown;                  // the indices last uploaded, strip after strip
  std::vector<uint32_t> strip_first;            // where each strip's triangles start in `shown`, and the end
  std::vector<int> shown_rows;                  // the strips they were sorted into
  std::vector<std::vector<uint32_t>> by_strip;  // scratch
  std::vector<uint32_t> row_load;  // shown triangles by the band of kLoadRows rows they centre on
  float shown_for[16] = {};
  int shown_size[2] = {0, 0};
  bool shown_valid = false;
  size_t ibo_capacity = 0;  // indices the index buffer holds
};

// Rows of the viewport per band when weighing strips by their triangles.
constexpr int kLoadRows = 8;
// Still triangles from which a camera's drawing is shared out to the workers.
constexpr size_t kThreadedTriangles = 15000;

struct Stillness {
  uint64_t seq = 0, version = 0;
  int still = 0;
  size_t seen = 0;
};

// A program for merged still geometry and where its uniforms are.
struct BakedProgram {
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1;
};

// One draw of merged still geometry for a strip drawn on another thread.
struct StripDraw {
  GLuint vbo, ibo;
  GLsizei count;
  size_t offset;  // bytes into the index buffer
  GLuint tex;
  float tex_transform[4];
};

// A thread with its own context drawing one strip of the screen into its own colour and depth buffers,
// which the renderer's context then copies into the framebuffer. Vertex arrays and framebuffers are not
// shared between contexts, so it keeps its own; its programs are its own too, uniforms being per program.
struct RenderWorker {
  GlRenderer::ContextBinder bind;
  std::thread thread;
  std::mutex mu;
  std::condition_variable cv;
  bool ready = false, failed = false, job = false, quit = false;
  // The job, written by the renderer's thread before `job` is set.
  std::vector<StripDraw> draws;
  GLint viewport[4] = {}, scissor[4] = {};
  float clear[4] = {};
  float view_proj[16] = {};
  GLsync fence = nullptr;
  GLuint color_rb = 0, depth_rb = 0;  // created by the renderer's context
  uint64_t rb_gen = 0;
  // The renderer's framebuffer on the same buffers, to copy from.
  GLuint main_fbo = 0;
  // Owned by the worker's context.
  GLuint fbo = 0, vao = 0;
  uint64_t attached_gen = 0;
  BakedProgram baked[2];

  void Main() {
    std::string error;
    bool ok = bind(true);
    bool bound = ok;
    for (int textured = 0; ok && textured < 2; ++textured) {
      BakedProgram& p = baked[textured];
      p.program = Link(kBakedVertexShader, kBakedFragmentShader,
                       textured ? "#version 330 core\n#define TEXTURED\n" : "#version 330 core\n", &error);
      if (!p.program) {
        ok = false;
        break;
      }
      p.u_view_proj = glGetUniformLocation(p.program, "uViewProj");
      p.u_tex_transform = glGetUniformLocation(p.program, "uTexTransform");
      glUseProgram(p.program);
      glUniform1i(glGetUniformLocation(p.program, "uTex"), 0);
    }
    if (ok) {
      glGenVertexArrays(1, &vao);
      glGenFramebuffers(1, &fbo);
      ok = glGetError() == GL_NO_ERROR;
    }
    {
      std::lock_guard<std::mutex> lock(mu);
      ready = true;
      failed = !ok;
    }
    cv.notify_all();
    while (ok) {
      std::unique_lock<std::mutex> lock(mu);
      cv.wait(lock, [&] { return job || quit; });
      if (quit) break;
      lock.unlock();
      Draw();
      lock.lock();
      job = false;
      lock.unlock();
      cv.notify_all();
    }
    if (bound) {
      for (auto& p : baked)
        if (p.program) glDeleteProgram(p.program);
      if (vao) glDeleteVertexArrays(1, &vao);
      if (fbo) glDeleteFramebuffers(1, &fbo);
      bind(false);
    }
  }

  void Draw() {
    glWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (attached_gen != rb_gen) {
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb);
      attached_gen = rb_gen;
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glDepthMask(GL_TRUE);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    const GLsizei stride = sizeof(BakedVertex);
    int bound_program = -1;
    for (const StripDraw& d : draws) {
      int which = d.tex ? 1 : 0;
      const BakedProgram& p = baked[which];
      if (bound_program != which) {
        glUseProgram(p.program);
        glUniformMatrix4fv(p.u_view_proj, 1, GL_FALSE, view_proj);
        bound_program = which;
      }
      if (d.tex) {
        glBindTexture(GL_TEXTURE_2D, d.tex);
        glUniform4fv(p.u_tex_transform, 1, d.tex_transform);
      }
      glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(3 * sizeof(float)));
      glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(5 * sizeof(float)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
      glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(d.offset));
    }
    glFinish();
  }
};

// Where a camera's viewport is cut into strips, in rows from its bottom.
struct StripLayout {
  std::vector<int> rows;
  size_t triangles = 0;  // still triangles the camera showed last frame
  size_t last_used = 0;
};

struct GlRenderer::Impl {
  std::vector<std::unique_ptr<RenderWorker>> workers;
  std::unordered_map<const Camera*, StripLayout> strip_layouts;
  // The frame is drawn here and then copied to the window's framebuffer: the rasteriser orders the rows
  // of its own buffers the other way round from the window's, which moves edge pixels and interpolated
  // values slightly, and strips drawn by workers must come out exactly as if drawn here.
  GLuint scene_fbo = 0, scene_color = 0, scene_depth = 0;
  int scene_size[2] = {0, 0};
  bool scene_bound = false;
  GLenum worker_depth_format = 0;
  int worker_size[2] = {0, 0};
  uint64_t worker_gen = 0;
  std::unordered_map<std::string, StaticBatch> batches;
  BakedProgram baked[2];  // untextured, textured
  std::unordered_map<const Renderer*, Stillness> stillness;
  GLuint program = 0;
  GLint u_view_proj = -1, u_tex_transform = -1, u_lit = -1, u_textured = -1, u_tex = -1, u_light = -1,
        u_ambient = -1;
  GLuint instance_vbo = 0;
  GLuint dyn_vao = 0, dyn_vbo = 0;
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;
  size_t frame = 0;
  int draw_calls = 0;

  ~Impl() {
    StopWorkers();
    if (scene_fbo) glDeleteFramebuffers(1, &scene_fbo);
    if (scene_color) glDeleteRenderbuffers(1, &scene_color);
    if (scene_depth) glDeleteRenderbuffers(1, &scene_depth);
    for (auto& [k, b] : batches) ReleaseBatch(b);
    for (auto& [id, m] : meshes) Release(m);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.tex);
    if (instance_vbo) glDeleteBuffers(1, &instance_vbo);
    if (dyn_vbo) glDeleteBuffers(1, &dyn_vbo);
    if (dyn_vao) glDeleteVertexArrays(1, &dyn_vao);
    if (program) glDeleteProgram(program);
    for (auto& p : baked)
      if (p.program) glDeleteProgram(p.program);
  }

  // Binds the frame's own buffers, sized `width` x `height`; false when they cannot be had.
  bool BindScene(int width, int height) {
    if (!scene_fbo) {
      glGenFramebuffers(1, &scene_fbo);
      glGenRenderbuffers(1, &scene_color);
      glGenRenderbuffers(1, &scene_depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo);
    if (scene_size[0] != width || scene_size[1] != height) {
      scene_size[0] = width;
      scene_size[1] = height;
      glBindRenderbuffer(GL_RENDERBUFFER, scene_color);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      glBindRenderbuffer(GL_RENDERBUFFER, scene_depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
      glBindRenderbuffer(GL_RENDERBUFFER, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene_color);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }

  void StopWorkers() {
    for (auto& w : workers) {
      {
        std::lock_guard<std::mutex> lock(w->mu);
        w->quit = true;
      }
      w->cv.notify_all();
      if (w->thread.joinable()) w->thread.join();
      if (w->main_fbo) glDeleteFramebuffers(1, &w->main_fbo);
      if (w->color_rb) glDeleteRenderbuffers(1, &w->color_rb);
      if (w->depth_rb) glDeleteRenderbuffers(1, &w->depth_rb);
    }
    workers.clear();
  }

  // Gives every worker colour and depth buffers of `width` x `height`; the depth buffer matches the
  // framebuffer's so that it can be copied exactly.
  void SizeWorkerBuffers(int width, int height) {
    if (worker_size[0] == width && worker_size[1] == height) return;
    worker_size[0] = width;
    worker_size[1] = height;
    ++worker_gen;
    for (auto& w : workers) {
      if (!w->color_rb) glGenRenderbuffers(1, &w->color_rb);
      if (!w->depth_rb) glGenRenderbuffers(1, &w->depth_rb);
      glBindRenderbuffer(GL_RENDERBUFFER, w->color_rb);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      glBindRenderbuffer(GL_RENDERBUFFER, w->depth_rb);
      glRenderbufferStorage(GL_RENDERBUFFER, worker_depth_format, width, height);
      if (!w->main_fbo) glGenFramebuffers(1, &w->main_fbo);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, w->main_fbo);
      glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, w->color_rb);
      glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, w->depth_rb);
      w->rb_gen = worker_gen;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_bound ? scene_fbo : 0);
  }

  static void ReleaseBatch(StaticBatch& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
  }

  // Counts the frames a renderer's transform has not changed.
  bool IsStill(const Renderer* r, uint64_t version) {
    Stillness& s = stillness[r];
    if (s.seq != r->creation_seq() || s.version != version) {
      s = {r->creation_seq(), version, 0, frame};
      return false;
    }
    if (s.seen != frame) {
      s.seen = frame;
      if (s.still < kStillFrames) ++s.still;
    }
    return s.still >= kStillFrames;
  }

  // Merges the members into world space, with the light of `light` and `ambient` applied when `lit`.
  // Adds one member's copy of `mesh`, placed by `m` and lit, to the batch being built.
  static void AddMember(StaticBatch& b, std::vector<BakedVertex>& verts, const Mesh& mesh, const Matrix4x4& m,
                        const Color& c, bool lit, const Vector3& light, float ambient,
                        BatchPart::Level& level) {
    size_t n = mesh.vertices.size();
    bool has_colors = mesh.colors.size() == n;
    uint32_t base = static_cast<uint32_t>(verts.size());
    for (size_t i = 0; i < n; ++i) {
      Vector3 p = m.MultiplyPoint3x4(mesh.vertices[i]);
      Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
      Color vc = has_colors ? mesh.colors[i] : Color::White();
      Color lc{c.r * vc.r, c.g * vc.g, c.b * vc.b, c.a * vc.a};
      if (lit) {
        Vector3 nr =
            m.MultiplyVector(i < mesh.normals.size() ? mesh.normals[i] : Vector3::Back()).Normalized();
        float k = ambient + (1 - ambient) * std::max(Vector3::Dot(nr, light * -1.0f), 0.0f);
        lc.r *= k, lc.g *= k, lc.b *= k;
      }
      verts.push_back({p.x, p.y, p.z, uv.x, uv.y, lc.r, lc.g, lc.b, lc.a});
    }
    level.first_vertex = base;
    level.vertex_count = static_cast<uint32_t>(n);
    level.first_tri = static_cast<uint32_t>(b.indices.size() / 3);
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      uint32_t a = mesh.triangles[i], bb = mesh.triangles[i + 1], cc = mesh.triangles[i + 2];
      if (a >= n || bb >= n || cc >= n) continue;
      b.indices.insert(b.indices.end(), {base + a, base + bb, base + cc});
      float k[4];
      const BakedVertex &va = verts[base + a], &vb = verts[base + bb], &vcc = verts[base + cc];
      PlaneOf({va.x, va.y, va.z}, {vb.x, vb.y, vb.z}, {vcc.x, vcc.y, vcc.z}, k);
      b.planes.insert(b.planes.end(), k, k + 4);
    }
    level.tri_count = static_cast<uint32_t>(b.indices.size() / 3) - level.first_tri;
  }

  void BuildBatch(StaticBatch& b, const Mesh& mesh, const std::vector<Renderer*>& rs, bool lit,
                  const Vector3& light, float ambient) {
    if (!b.vao) {
      glGenVertexArrays(1, &b.vao);
      glGenBuffers(1, &b.vbo);
      glGenBuffers(1, &b.ibo);
      glBindVertexArray(b.vao);
      glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
      const GLsizei stride = sizeof(BakedVertex);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(3 * sizeof(float)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(5 * sizeof(float)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    }
    std::vector<std::pair<const Mesh*, float>> levels = {{&mesh, 0.0f}};
    for (const Mesh::Lod& lod : mesh.lods)
      if (lod.mesh && levels.size() <= kMaxLods) levels.push_back({lod.mesh.get(), lod.below_pixels});
    size_t per_member = 0;
    for (const auto& level : levels) per_member += level.first->vertices.size();
    float reach = 0;
    if (levels.size() > 1) {
      Vector3 mid = mesh.bounds().center();
      for (const Vector3& v : mesh.vertices) reach = std::max(reach, (v - mid).Magnitude());
    }
    std::vector<BakedVertex> verts;
    verts.reserve(per_member * rs.size());
    b.indices.clear();
    b.planes.clear();
    b.parts.clear();
    for (Renderer* r : rs) {
      const Transform* t = r->transform();
      Matrix4x4 m = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
      Color c = r->material().color;
      BatchPart part;
      SphereOf(mesh, t, part.centre, part.radius);
      Vector3 s = t->lossyScale();
      part.reach = reach * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
      for (const auto& [lm, below] : levels) {
        BatchPart::Level& pl = part.levels[part.level_count++];
        pl.below_pixels = below;
        AddMember(b, verts, *lm, m, c, lit, light, ambient, pl);
      }
      b.parts.push_back(part);
    }
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const BakedVertex& v : verts) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    b.centre = (lo + hi) * 0.5f;
    b.radius = verts.empty() ? 0 : ((hi - lo) * 0.5f).Magnitude();
    b.positions.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) b.positions[i] = {verts[i].x, verts[i].y, verts[i].z};
    b.screen.resize(verts.size() * 3);
    b.light = light;
    b.ambient = ambient;
    b.shown_valid = false;
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(BakedVertex), verts.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, b.indices.size() * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);
    b.ibo_capacity = b.indices.size();
  }

  // Keeps in the batch's index buffer only the triangles that `view_proj` shows front on and that cover
  // a pixel centre of a `width` x `height` viewport, of members inside `frustum`. Distant detailed meshes
  // are mostly triangles smaller than a pixel, which the rasteriser would set up only to find them empty.
  // The vertex array object of `b` must be bound.
  // The triangles are sorted into the strips of rows [rows[i], rows[i + 1]) of the viewport that they
  // may cover a pixel centre of, those crossing a strip's edge into both.
  // The coarsest level of `part` that may stand in at its size on screen, measured at its nearest point.
  static int LevelFor(const BatchPart& part, const float* m, float unit_pixels, bool perspective) {
    if (part.level_count <= 1) return 0;
    const Vector3& c = part.centre;
    float depth = perspective ? m[3] * c.x + m[7] * c.y + m[11] * c.z + m[15] - part.reach : 1.0f;
    if (depth <= 1e-6f) return 0;
    float pixels = part.reach * unit_pixels / depth;
    int level = 0;
    while (level + 1 < part.level_count && pixels < part.levels[level + 1].below_pixels) ++level;
    return level;
  }

  static void CullBatch(StaticBatch& b, const Matrix4x4& view_proj, const Frustum& frustum, int width,
                        int height, const std::vector<int>& rows) {
    if (b.shown_valid && b.shown_size[0] == width && b.shown_size[1] == height && b.shown_rows == rows &&
        std::equal(view_proj.m, view_proj.m + 16, b.shown_for))
      return;
    b.shown_rows = rows;
    const size_t strips = rows.size() - 1;
    b.by_strip.resize(strips);
    for (auto& v : b.by_strip) v.clear();
    const int bands = (height + kLoadRows - 1) / kLoadRows;
    b.row_load.assign(static_cast<size_t>(std::max(bands, 1)), 0);
    std::copy_n(view_proj.m, 16, b.shown_for);
    b.shown_size[0] = width;
    b.shown_size[1] = height;
    b.shown_valid = true;
    double e[4];
    CentreOf(view_proj, e);
    const float* m = view_proj.m;
    const float hw = width * 0.5f, hh = height * 0.5f;
    // Margin for the rasteriser's snapping of vertices to its sub-pixel grid.
    constexpr float kSnap = 1.0f / 64;
    // Pixels per unit of size at depth w: the projection's vertical scale is the length of the y row.
    const float unit_pixels = std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]) * hh;
    const bool perspective = m[3] != 0 || m[7] != 0 || m[11] != 0;
    for (const BatchPart& bp : b.parts) {
      if (!frustum.Visible(bp.centre, bp.radius)) continue;
      const BatchPart::Level& part = bp.levels[LevelFor(bp, m, unit_pixels, perspective)];
      for (uint32_t v = part.first_vertex; v < part.first_vertex + part.vertex_count; ++v) {
        const Vector3& p = b.positions[v];
        float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        float* out = &b.screen[static_cast<size_t>(v) * 3];
        out[2] = w;
        if (w > 1e-6f) out[0] = (x / w + 1) * hw, out[1] = (y / w + 1) * hh;
      }
      const float* k = b.planes.data() + static_cast<size_t>(part.first_tri) * 4;
      const uint32_t* idx = b.indices.data() + static_cast<size_t>(part.first_tri) * 3;
      for (uint32_t t = 0; t < part.tri_count; ++t, k += 4, idx += 3) {
        // Front faces wind clockwise on screen, that is a negative projected area.
        if (k[0] * e[0] + k[1] * e[1] + k[2] * e[2] + k[3] * e[3] >= 0) continue;
        const float *s0 = &b.screen[idx[0] * 3], *s1 = &b.screen[idx[1] * 3], *s2 = &b.screen[idx[2] * 3];
        float row0 = -1e30f, row1 = 1e30f;
        if (s0[2] > 1e-6f && s1[2] > 1e-6f && s2[2] > 1e-6f) {
          float x0 = std::min({s0[0], s1[0], s2[0]}) - kSnap, x1 = std::max({s0[0], s1[0], s2[0]}) + kSnap;
          float y0 = std::min({s0[1], s1[1], s2[1]}) - kSnap, y1 = std::max({s0[1], s1[1], s2[1]}) + kSnap;
          row0 = std::ceil(y0 - 0.5f);
          row1 = std::floor(y1 - 0.5f);
          // No pixel centre (i + 0.5) inside the box, so no fragment.
          if (std::ceil(x0 - 0.5f) > std::floor(x1 - 0.5f) || row0 > row1) continue;
        }
        float mid = std::clamp((row0 + row1) * 0.5f, 0.0f, static_cast<float>(height - 1));
        ++b.row_load[static_cast<size_t>(mid) / kLoadRows];
        for (size_t s = 0; s < strips; ++s)
          if (row0 < static_cast<float>(rows[s + 1]) && row1 >= static_cast<float>(rows[s]))
            b.by_strip[s].insert(b.by_strip[s].end(), idx, idx + 3);
      }
    }
    b.shown.clear();
    b.strip_first.clear();
    for (const auto& v : b.by_strip) {
      b.strip_first.push_back(static_cast<uint32_t>(b.shown.size()));
      b.shown.insert(b.shown.end(), v.begin(), v.end());
    }
    b.strip_first.push_back(static_cast<uint32_t>(b.shown.size()));
    // Triangles crossing strips are there more than once.
    if (b.shown.size() > b.ibo_capacity) {
      b.ibo_capacity = b.shown.size() + b.shown.size() / 4;
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, b.ibo_capacity * sizeof(uint32_t), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!b.shown.empty())
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, b.shown.size() * sizeof(uint32_t), b.shown.data());
  }

  static void Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }

  GpuMesh* Upload(const MeshPtr& mesh) {
    if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) return nullptr;
    GpuMesh& g = meshes[mesh->id()];
    g.last_used = frame;
    if (g.vao && g.version == mesh->version()) return &g;
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
    }
    g.source = mesh;
    g.version = mesh->version();
    size_t n = mesh->vertices.size();
    std::vector<DynVertex> verts(n);
    g.has_colors = mesh->colors.size() == n;
    for (size_t i = 0; i < n; ++i) {
      const Vector3& p = mesh->vertices[i];
      Vector3 nr = i < mesh->normals.size() ? mesh->normals[i] : Vector3::Back();
      Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2();
      Color c = g.has_colors ? mesh->colors[i] : Color::White();
      verts[i] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    }
    // Indices past the vertex array would read outside the buffer: drop those triangles.
    std::vector<uint32_t> idx;
    idx.reserve(mesh->triangles.size());
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
      uint32_t a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
      if (a < n && b < n && c < n) idx.insert(idx.end(), {a, b, c});
    }
    g.count = static_cast<GLsizei>(idx.size());
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DynVertex), verts.data(), GL_STATIC_DRAW);
    SetVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return &g;
  }

  static void SetVertexLayout() {
    const GLsizei stride = sizeof(DynVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
  }

  GLuint Bind(const TexturePtr& tex) {
    if (!tex) return 0;
    GpuTexture& g = textures[tex->id()];
    g.last_used = frame;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    if (g.version != tex->version()) {
      g.version = tex->version();
      g.source = tex;
      // Rows go up bottom first so that v = 0 is the image's bottom.
      int w = tex->width(), h = tex->height();
      std::vector<uint8_t> flipped(tex->pixels().size());
      for (int y = 0; y < h; ++y)
        std::copy_n(tex->pixels().data() + static_cast<size_t>(h - 1 - y) * w * 4, w * 4,
                    flipped.data() + static_cast<size_t>(y) * w * 4);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
      GLint filter = tex->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      GLint wrap = tex->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return g.tex;
  }

  void Purge() {
    // Drop GPU copies of meshes and textures that are gone, once a second or so.
    if (frame % 60 != 0) return;
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.source.expired() || frame - it->second.last_used > 600) {
        Release(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = batches.begin(); it != batches.end();) {
      if (frame - it->second.last_used > 60) {
        ReleaseBatch(it->second);
        it = batches.erase(it);
      } else {
        ++it;
      }
    }
    std::erase_if(stillness, [&](const auto& kv) { return frame - kv.second.seen > 60; });
    std::erase_if(strip_layouts, [&](const auto& kv) { return frame - kv.second.last_used > 60; });
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.source.expired() || frame - it->second.last_used > 600) {
        glDeleteTextures(1, &it->second.tex);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  void SetMaterial(bool lit, const TexturePtr& tex, Vector2 scale, Vector2 offset) {
    glUniform1i(u_lit, lit ? 1 : 0);
    GLuint t = Bind(tex);
    glUniform1i(u_textured, t ? 1 : 0);
    glUniform4f(u_tex_transform, scale.x, scale.y, offset.x, offset.y);
  }

  void DrawDynamic(const std::vector<DynVertex>& verts, GLenum mode) {
    if (verts.empty()) return;
    glBindVertexArray(dyn_vao);
    glBindBuffer(GL_ARRAY_BUFFER, dyn_vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(DynVertex), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(verts.size()));
    ++draw_calls;
  }

  // `depth_read_later`: a later camera draws over this one's depth without clearing it.
  void RenderCamera(RenderWorld& world, Camera* cam, int width, int height, bool first, bool depth_read_later);
  void RenderOverlay(RenderWorld& world, int width, int height);
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;
int GlRenderer::lastDrawCalls() const { return impl_->draw_calls; }

bool GlRenderer::Init(std::string* error) {
  Impl& d = *impl_;
  d.program = Link(kVertexShader, kFragmentShader, "", error);
  if (!d.program) return false;
  for (int textured = 0; textured < 2; ++textured) {
    BakedProgram& p = d.baked[textured];
    p.program = Link(kBakedVertexShader, kBakedFragmentShader,
                     textured ? "#version 330 core\n#define TEXTURED\n" : "#version 330 core\n", error);
    if (!p.program) return false;
    p.u_view_proj = glGetUniformLocation(p.program, "uViewProj");
    p.u_tex_transform = glGetUniformLocation(p.program, "uTexTransform");
    glUseProgram(p.program);
    glUniform1i(glGetUniformLocation(p.program, "uTex"), 0);
  }
  glUseProgram(0);
  d.u_view_proj = glGetUniformLocation(d.program, "uViewProj");
  d.u_tex_transform = glGetUniformLocation(d.program, "uTexTransform");
  d.u_lit = glGetUniformLocation(d.program, "uLit");
  d.u_textured = glGetUniformLocation(d.program, "uTextured");
  d.u_tex = glGetUniformLocation(d.program, "uTex");
  d.u_light = glGetUniformLocation(d.program, "uLightDir");
  d.u_ambient = glGetUniformLocation(d.program, "uAmbient");
  glGenBuffers(1, &d.instance_vbo);
  glGenVertexArrays(1, &d.dyn_vao);
  glGenBuffers(1, &d.dyn_vbo);
  glBindVertexArray(d.dyn_vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.dyn_vbo);
  Impl::SetVertexLayout();
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR || (error && (*error = "GL error during set-up", false));
}

bool GlRenderer::StartWorkers(std::vector<ContextBinder> contexts, std::string* error) {
  Impl& d = *impl_;
  d.StopWorkers();
  if (contexts.empty()) return true;
  while (glGetError() != GL_NO_ERROR) {
  }
  d.worker_depth_format = GL_DEPTH_COMPONENT24;
  for (auto& bind : contexts) {
    auto w = std::make_unique<RenderWorker>();
    w->bind = std::move(bind);
    d.workers.push_back(std::move(w));
  }
  d.worker_size[0] = d.worker_size[1] = 0;
  d.SizeWorkerBuffers(16, 16);
  bool ok = glGetError() == GL_NO_ERROR;
  if (!ok && error) *error = "no buffers for the drawing contexts";
  glFinish();
  for (auto& w : d.workers) {
    if (!ok) break;
    RenderWorker* raw = w.get();
    w->thread = std::thread([raw] { raw->Main(); });
    std::unique_lock<std::mutex> lock(w->mu);
    w->cv.wait(lock, [&] { return w->ready; });
    if (w->failed) {
      ok = false;
      if (error) *error = "a drawing context cannot be used";
    }
  }
  if (!ok) d.StopWorkers();
  return ok;
}

namespace {
// The camera's viewport in a `width` x `height` framebuffer: x, y, width, height. The camera's rect follows
// Screen; it is scaled to this framebuffer in case the two differ.
std::array<GLint, 4> ViewportOf(const Camera* cam, int width, int height) {
  Rect pr = cam->pixelRect();
  float sx = Screen::width() > 0 ? static_cast<float>(width) / Screen::width() : 1.0f;
  float sy = Screen::height() > 0 ? static_cast<float>(height) / Screen::height() : 1.0f;
  return {static_cast<GLint>(std::lround(pr.x * sx)), static_cast<GLint>(std::lround(pr.y * sy)),
          static_cast<GLint>(std::lround(pr.width * sx)), static_cast<GLint>(std::lround(pr.height * sy))};
}
}  // namespace

void GlRenderer::Render(RenderWorld& world, int width, int height) {
  Impl& d = *impl_;
  ++d.frame;
  d.draw_calls = 0;
  glUseProgram(d.program);
  glUniform1i(d.u_tex, 0);
  glActiveTexture(GL_TEXTURE0);
  Vector3 l = world.settings.lightDirection.Normalized();
  glUniform3f(d.u_light, l.x, l.y, l.z);
  glUniform1f(d.u_ambient, world.settings.ambient);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Own buffers only where workers may be given strips, with or without workers so that the frame
  // looks the same either way; small scenes go straight to the window, saving the copy.
  bool large = false;
  for (const auto& [cam, layout] : d.strip_layouts)
    large = large || (layout.last_used + 1 == d.frame && layout.triangles >= kThreadedTriangles);
  const bool own_buffers = large && width > 0 && height > 0 && d.BindScene(width, height);
  d.scene_bound = own_buffers;
  if (!d.workers.empty() && own_buffers) d.SizeWorkerBuffers(width, height);
  const std::vector<Camera*> cams = world.CamerasInDrawOrder();
  // A first camera that clears the whole frame makes clearing it here twice the work.
  const bool first_clears_all = !cams.empty() && cams[0]->clearFlags() == CameraClearFlags::SolidColor &&
                                ViewportOf(cams[0], width, height) == std::array<GLint, 4>{0, 0, width, height};
  if (!first_clears_all) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < cams.size(); ++i) {
    bool depth_read_later = false;
    for (size_t j = i + 1; j < cams.size(); ++j)
      depth_read_later = depth_read_later || cams[j]->clearFlags() == CameraClearFlags::Nothing;
    d.RenderCamera(world, cams[i], width, height, i == 0, depth_read_later);
  }
  d.RenderOverlay(world, width, height);
  glBindVertexArray(0);
  if (own_buffers) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.scene_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  d.Purge();
}

void GlRenderer::Impl::RenderCamera(RenderWorld& world, Camera* cam, int width, int height, bool first,
                                    bool depth_read_later) {
  const auto [vx, vy, vw, vh] = ViewportOf(cam, width, height);
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Handing out a few triangles costs more than drawing them here.
  StripLayout& layout = strip_layouts[cam];
  layout.last_used = frame;
  const bool threaded = !workers.empty() && scene_bound && layout.triangles >= kThreadedTriangles &&
                        (cam->clearFlags() == CameraClearFlags::SolidColor || first);
  const int n_strips = static_cast<int>(workers.size()) + 1;
  if (threaded && (layout.rows.size() != static_cast<size_t>(n_strips) + 1 || layout.rows.back() != vh)) {
    layout.rows.clear();
    for (int i = 0; i <= n_strips; ++i)
      layout.rows.push_back(static_cast<int>(static_cast<int64_t>(vh) * i / n_strips));
  }
  // The workers clear their own strips and their copies replace these rows, so with workers only this
  // thread's strip is cleared here.
  if (threaded) {
    glScissor(vx, vy + layout.rows[0], vw, layout.rows[1] - layout.rows[0]);
  } else {
    glScissor(vx, vy, vw, vh);
  }
  if (cam->clearFlags() == CameraClearFlags::SolidColor) {
    const Color& bg = cam->backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam->clearFlags() == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glScissor(vx, vy, vw, vh);
  Matrix4x4 view_proj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  glUniformMatrix4fv(u_view_proj, 1, GL_FALSE, view_proj.m);
  Vector3 cam_pos = cam->transform()->position();
  int mask = cam->cullingMask();

  // Opaque meshes grouped by mesh and material, one instanced draw per group.
  struct GroupKey {
    uint64_t mesh, tex;
    bool lit;
    float sx, sy, ox, oy;
    int cx, cz;
    bool operator==(const GroupKey&) const = default;
  };
  struct GroupHash {
    size_t operator()(const GroupKey& k) const {
      return std::hash<uint64_t>()(k.mesh * 1315423911u ^ k.tex ^ (static_cast<uint64_t>(k.cx) << 40) ^
                                   (static_cast<uint64_t>(k.cz) << 20)) ^
             (k.lit ? 0x9e3779b9u : 0);
    }
  };
  struct Group {
    const MeshPtr* mesh;
    const Material* material;
    std::vector<float> instances;
    std::vector<Renderer*> still;
    std::vector<Member> members;
  };
  struct Transparent {
    float distance;
    int order;
    Renderer* r;
  };
  std::unordered_map<GroupKey, size_t, GroupHash> group_index;
  std::vector<Group> groups;
  std::vector<std::pair<int, int>> groups_cells;
  std::vector<Transparent> transparent;
  Frustum frustum(view_proj);

  for (Renderer* r : world.renderers()) {
    if (!r->visible()) continue;
    int layer = r->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
    const Transform* t = r->transform();
    if (r->kind() != Renderer::Kind::Mesh || r->material().color.a < 1.0f) {
      transparent.push_back({(t->position() - cam_pos).SqrMagnitude(), r->sortingOrder(), r});
      continue;
    }
    const MeshPtr* mesh = static_cast<MeshRenderer*>(r)->mesh();
    if (!mesh) continue;
    const Material& mat = r->material();
    Vector3 pos = t->position();
    GroupKey key{(*mesh)->id(),
                 mat.mainTexture ? mat.mainTexture->id() : 0,
                 mat.lit,
                 mat.mainTextureScale.x,
                 mat.mainTextureScale.y,
                 mat.mainTextureOffset.x,
                 mat.mainTextureOffset.y,
                 static_cast<int>(std::floor(pos.x / kCellSize)),
                 static_cast<int>(std::floor(pos.z / kCellSize))};
    auto [it, fresh] = group_index.try_emplace(key, groups.size());
    if (fresh) {
      groups.push_back({mesh, &mat, {}, {}, {}});
      groups_cells.push_back({key.cx, key.cz});
    }
    Group& g = groups[it->second];
    uint64_t version = t->version();
    if (IsStill(r, version)) {
      g.still.push_back(r);
      g.members.push_back({r->creation_seq(), version, (*mesh)->version(), mat.color});
    } else {
      Vector3 c;
      float radius;
      SphereOf(**mesh, t, c, radius);
      if (frustum.Visible(c, radius))
        PushInstance(g.instances, Matrix4x4::TRS(pos, t->rotation(), t->lossyScale()), mat.color);
    }
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  std::vector<float> all;
  std::vector<size_t> offsets;
  for (auto& g : groups) {
    offsets.push_back(all.size());
    all.insert(all.end(), g.instances.begin(), g.instances.end());
  }
  if (!all.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(float), all.data(), GL_STREAM_DRAW);
  }
  // Still geometry first, with the projecting-only programs. With workers, each draws a strip of the
  // viewport and this thread the bottom one; a worker's strip starts from what is under the camera's
  // geometry, so that is only done where that is known: a cleared colour and depth.
  Vector3 light = world.settings.lightDirection.Normalized();
  float ambient = world.settings.ambient;
  std::vector<int> rows;
  if (threaded) {
    rows = layout.rows;
    for (auto& w : workers) w->draws.clear();
  } else {
    rows = {INT_MIN, INT_MAX};
  }
  struct OwnDraw {
    StaticBatch* batch;
    GLuint tex;
    const Material* mat;
  };
  std::vector<OwnDraw> own;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].still.empty()) continue;
    const Material& mat = *groups[i].material;
    const Mesh& mesh = **groups[i].mesh;
    std::string bkey =
        std::to_string(mesh.id()) + "/" + std::to_string(mat.mainTexture ? mat.mainTexture->id() : 0) + "/" +
        (mat.lit ? "l" : "u") + "/" + std::to_string(mask) + "/" + std::to_string(mat.mainTextureScale.x) +
        "," + std::to_string(mat.mainTextureScale.y) + "," + std::to_string(mat.mainTextureOffset.x) + "," +
        std::to_string(mat.mainTextureOffset.y) + "@" + std::to_string(groups_cells[i].first) + "," +
        std::to_string(groups_cells[i].second);
    StaticBatch& b = batches[bkey];
    b.last_used = frame;
    if (!b.vao || b.members != groups[i].members ||
        (mat.lit && !(b.light == light && b.ambient == ambient))) {
      BuildBatch(b, mesh, groups[i].still, mat.lit, light, ambient);
      b.members = groups[i].members;
    }
    if (!frustum.Visible(b.centre, b.radius)) continue;
    glBindVertexArray(b.vao);
    CullBatch(b, view_proj, frustum, vw, vh, rows);
    if (b.shown.empty()) continue;
    GLuint tex = Bind(mat.mainTexture);
    own.push_back({&b, tex, &mat});
    ++draw_calls;
    for (size_t s = 1; threaded && s + 1 < b.strip_first.size(); ++s) {
      GLsizei count = static_cast<GLsizei>(b.strip_first[s + 1] - b.strip_first[s]);
      if (count == 0) continue;
      workers[s - 1]->draws.push_back({b.vbo,
                                       b.ibo,
                                       count,
                                       b.strip_first[s] * sizeof(uint32_t),
                                       tex,
                                       {mat.mainTextureScale.x, mat.mainTextureScale.y,
                                        mat.mainTextureOffset.x, mat.mainTextureOffset.y}});
    }
  }
  if (threaded) {
    // The strips for the next frame share the triangles drawn now evenly. They move only for a clear
    // gain, each move making every batch sort its triangles again.
    std::vector<uint64_t> load;
    for (const OwnDraw& od : own) {
      const auto& rl = od.batch->row_load;
      if (load.size() < rl.size()) load.resize(rl.size(), 0);
      for (size_t k = 0; k < rl.size(); ++k) load[k] += rl[k];
    }
    uint64_t total = 0;
    for (uint64_t v : load) total += v;
    if (total > 0) {
      std::vector<int> next = {0};
      uint64_t acc = 0;
      size_t band = 0;
      for (int i = 1; i < n_strips; ++i) {
        uint64_t want = total * static_cast<uint64_t>(i) / static_cast<uint64_t>(n_strips);
        while (band < load.size() && acc + load[band] <= want) acc += load[band++];
        next.push_back(std::clamp(static_cast<int>(band) * kLoadRows, next.back(), vh));
      }
      next.push_back(vh);
      int moved = 0;
      for (size_t i = 0; i < next.size(); ++i) moved = std::max(moved, std::abs(next[i] - layout.rows[i]));
      if (moved > 3 * kLoadRows) layout.rows = next;
    }
  }
  layout.triangles = 0;
  for (const OwnDraw& od : own) layout.triangles += od.batch->strip_first.back() / 3;
  GLsync fence = nullptr;
  if (threaded) {
    Color under =
        cam->clearFlags() == CameraClearFlags::SolidColor ? cam->backgroundColor() : Color{0, 0, 0, 1};
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    for (size_t s = 0; s < workers.size(); ++s) {
      RenderWorker& w = *workers[s];
      {
        std::lock_guard<std::mutex> lock(w.mu);
        w.fence = fence;
        const GLint v[4] = {vx, vy, vw, vh};
        std::copy_n(v, 4, w.viewport);
        const GLint sc[4] = {vx, vy + rows[s + 1], vw, rows[s + 2] - rows[s + 1]};
        std::copy_n(sc, 4, w.scissor);
        const float c[4] = {under.r, under.g, under.b, under.a};
        std::copy_n(c, 4, w.clear);
        std::copy_n(view_proj.m, 16, w.view_proj);
        w.job = true;
      }
      w.cv.notify_all();
    }
    glScissor(vx, vy + rows[0], vw, rows[1] - rows[0]);
  }
  int bound_baked = -1;
  for (const OwnDraw& od : own) {
    StaticBatch& b = *od.batch;
    GLsizei count = static_cast<GLsizei>(b.strip_first[1] - b.strip_first[0]);
    if (count == 0) continue;
    int which = od.tex ? 1 : 0;
    const BakedProgram& p = baked[which];
    if (bound_baked != which) {
      glUseProgram(p.program);
      glUniformMatrix4fv(p.u_view_proj, 1, GL_FALSE, view_proj.m);
      bound_baked = which;
    }
    if (od.tex) {
      glBindTexture(GL_TEXTURE_2D, od.tex);
      glUniform4f(p.u_tex_transform, od.mat->mainTextureScale.x, od.mat->mainTextureScale.y,
                  od.mat->mainTextureOffset.x, od.mat->mainTextureOffset.y);
    }
    glBindVertexArray(b.vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  }
  if (threaded) {
    glScissor(vx, vy, vw, vh);
    // Depth is copied only where something drawn after the still geometry tests against it.
    bool depth_needed = depth_read_later || !transparent.empty();
    for (const auto& g : groups) depth_needed = depth_needed || !g.instances.empty();
    const GLbitfield copied = GL_COLOR_BUFFER_BIT | (depth_needed ? GL_DEPTH_BUFFER_BIT : 0);
    for (size_t s = 0; s < workers.size(); ++s) {
      RenderWorker& w = *workers[s];
      {
        std::unique_lock<std::mutex> lock(w.mu);
        w.cv.wait(lock, [&] { return !w.job; });
      }
      int y0 = vy + rows[s + 1], y1 = vy + rows[s + 2];
      if (y1 <= y0) continue;
      glBindFramebuffer(GL_READ_FRAMEBUFFER, w.main_fbo);
      glBlitFramebuffer(vx, y0, vx + vw, y1, vx, y0, vx + vw, y1, copied, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_fbo);
    glDeleteSync(fence);
  }
  glUseProgram(program);

  for (size_t i = 0; i < groups.size(); ++i) {
    const Material& mat = *groups[i].material;
    if (groups[i].instances.empty()) continue;
    GpuMesh* gm = Upload(*groups[i].mesh);
    if (!gm) continue;
    SetMaterial(mat.lit, mat.mainTexture, mat.mainTextureScale, mat.mainTextureOffset);
    glBindVertexArray(gm->vao);
    if (!gm->has_colors) {
      glDisableVertexAttribArray(3);
      glVertexAttrib4f(3, 1, 1, 1, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    SetInstanceAttribs(static_cast<GLintptr>(offsets[i] * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(groups[i].instances.size() / kInstanceFloats));
    ++draw_calls;
  }

  // Transparent things: by sorting order, then far to near; blended, without writing depth.
  std::stable_sort(transparent.begin(), transparent.end(), [](const Transparent& a, const Transparent& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  std::vector<float> one;
  for (const Transparent& tr : transparent) {
    Renderer* r = tr.r;
    const Transform* t = r->transform();
    const Material& mat = r->material();
    if (r->kind() == Renderer::Kind::Trail) {
      auto* trail = static_cast<TrailRenderer*>(r);
      std::vector<Vector3> pts;
      std::vector<double> born;
      for (auto& p : trail->points()) pts.push_back(p.position), born.push_back(p.born);
      if (trail->emitting && (pts.empty() || !(pts.back() == t->position()))) {
        pts.push_back(t->position());
        born.push_back(born.empty() ? 0 : born.back());
      }
      if (pts.size() < 2) continue;
      std::vector<DynVertex> strip;
      for (size_t i = 0; i < pts.size(); ++i) {
        Vector3 tangent = (i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1]).Normalized();
        Vector3 side = Vector3::Cross(tangent, (cam_pos - pts[i]).Normalized()).Normalized();
        float k = static_cast<float>(i) / (pts.size() - 1);  // 0 at the tail, 1 at the head
        float w = (trail->endWidth + (trail->startWidth - trail->endWidth) * k) * 0.5f;
        Vector3 a = pts[i] - side * w, b = pts[i] + side * w;
        const Color& c = mat.color;
        strip.push_back({a.x, a.y, a.z, 0, 0, -1, k, 0, 1, 1, 1, 1});
        strip.push_back({b.x, b.y, b.z, 0, 0, -1, k, 1, 1, 1, 1, 1});
        (void)c;
      }
      SetMaterial(false, mat.mainTexture, mat.mainTextureScale, mat.mainTextureOffset);
      glBindVertexArray(dyn_vao);
      for (int i = 0; i < 5; ++i) glDisableVertexAttribArray(4 + i);
      Matrix4x4 id;
      for (int i = 0; i < 4; ++i)
        glVertexAttrib4f(4 + i, id.m[i * 4], id.m[i * 4 + 1], id.m[i * 4 + 2], id.m[i * 4 + 3]);
      glVertexAttrib4f(8, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
      DrawDynamic(strip, GL_TRIANGLE_STRIP);
      continue;
    }
    const MeshPtr* mesh = nullptr;
    TexturePtr tex = mat.mainTexture;
    MeshPtr holder;
    if (r->kind() == Renderer::Kind::Mesh) {
      mesh = static_cast<MeshRenderer*>(r)->mesh();
    } else if (r->kind() == Renderer::Kind::Sprite) {
      auto* sr = static_cast<SpriteRenderer*>(r);
      holder = sr->quad();
      mesh = &holder;
      if (sr->sprite()) tex = sr->sprite()->texture();
    } else if (r->kind() == Renderer::Kind::Text) {
      auto* tm = static_cast<TextMesh*>(r);
      holder = tm->GlyphMesh();
      mesh = &holder;
      tex = tm->AtlasTexture();
    }
    if (!mesh || !*mesh) continue;
    GpuMesh* gm = Upload(*mesh);
    if (!gm) continue;
    bool lit = r->kind() == Renderer::Kind::Mesh && mat.lit;
    Vector2 scale = r->kind() == Renderer::Kind::Mesh ? mat.mainTextureScale : Vector2(1, 1);
    Vector2 offset = r->kind() == Renderer::Kind::Mesh ? mat.mainTextureOffset : Vector2(0, 0);
    SetMaterial(lit, tex, scale, offset);
    one.clear();
    PushInstance(one, Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()), mat.color);
    glBindVertexArray(gm->vao);
    if (!gm->has_colors) {
      glDisableVertexAttribArray(3);
      glVertexAttrib4f(3, 1, 1, 1, 1);
    }
    for (int i = 0; i < 5; ++i) glDisableVertexAttribArray(4 + i);
    for (int i = 0; i < 4; ++i)
      glVertexAttrib4f(4 + i, one[i * 4], one[i * 4 + 1], one[i * 4 + 2], one[i * 4 + 3]);
    glVertexAttrib4f(8, one[16], one[17], one[18], one[19]);
    glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    ++draw_calls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::RenderOverlay(RenderWorld& world, int width, int height) {
  std::vector<OverlayQuad> quads = world.CollectOverlays();
  if (quads.empty()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Overlay coordinates are Screen pixels; map them onto this framebuffer.
  Matrix4x4 proj =
      Matrix4x4::PixelOrtho(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  glUniformMatrix4fv(u_view_proj, 1, GL_FALSE, proj.m);
  glUniform1i(u_lit, 0);
  glUniform4f(u_tex_transform, 1, 1, 0, 0);
  glBindVertexArray(dyn_vao);
  for (int i = 0; i < 5; ++i) glDisableVertexAttribArray(4 + i);
  Matrix4x4 id;
  for (int i = 0; i < 4; ++i)
    glVertexAttrib4f(4 + i, id.m[i * 4], id.m[i * 4 + 1], id.m[i * 4 + 2], id.m[i * 4 + 3]);
  glVertexAttrib4f(8, 1, 1, 1, 1);
  glEnableVertexAttribArray(3);
  float sx = Screen::width() > 0 ? static_cast<float>(width) / Screen::width() : 1.0f;
  float sy = Screen::height() > 0 ? static_cast<float>(height) / Screen::height() : 1.0f;

  std::vector<DynVertex> batch;
  const Texture* batch_tex = nullptr;
  TexturePtr batch_tex_ref;
  bool batch_clipped = false;
  Rect batch_clip;
  auto flush = [&] {
    if (batch.empty()) return;
    GLuint t = Bind(batch_tex_ref);
    glUniform1i(u_textured, t ? 1 : 0);
    if (batch_clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(batch_clip.x * sx)),
                static_cast<GLint>(std::floor(batch_clip.y * sy)),
                static_cast<GLsizei>(std::ceil(batch_clip.width * sx)),
                static_cast<GLsizei>(std::ceil(batch_clip.height * sy)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(dyn_vao);
    DrawDynamic(batch, GL_TRIANGLES);
    batch.clear();
  };
  for (const OverlayQuad& q : quads) {
    bool same_clip = q.clipped == batch_clipped &&
                     (!q.clipped || (q.clip.x == batch_clip.x && q.clip.y == batch_clip.y &&
                                     q.clip.width == batch_clip.width && q.clip.height == batch_clip.height));
    if (q.texture.get() != batch_tex || !same_clip) {
      flush();
      batch_tex = q.texture.get();
      batch_tex_ref = q.texture;
      batch_clipped = q.clipped;
      batch_clip = q.clip;
    }
    const Color& c = q.color;
    auto v = [&](int i) {
      return DynVertex{q.corners[i].x, q.corners[i].y, 0,   0,   0,   -1,
                       q.uvs[i].x,     q.uvs[i].y,     c.r, c.g, c.b, c.a};
    };
    batch.insert(batch.end(), {v(0), v(1), v(2), v(0), v(2), v(3)});
  }
  flush();
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace platform
