#include "platform/render/gl/CameraPass.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/SkyPass.h"

#include <unordered_set>

namespace platform {

namespace {
// Static geometry is batched per cell of this size, so that far parts of a level can be skipped.
constexpr float kCellSize = 64.0f;
// Still triangles from which a camera's drawing is shared out to the workers.
constexpr size_t kThreadedTriangles = 15000;
// Frames after which the strips of a camera no longer drawn are forgotten.
constexpr size_t kForgetFrames = 60;
// Whether a transparent thing's mesh (a sprite's quad, a text's glyphs) lies wholly outside the view.
// Each is a draw call of its own, and scenes put labels all along the line. Trails are always drawn.
bool OutOfView(const Renderer& r, const Frustum& frustum) {
  const MeshPtr* mesh = nullptr;
  if (r.kind() == Renderer::Kind::Mesh) {
    mesh = static_cast<const MeshRenderer&>(r).mesh();
  } else if (r.kind() == Renderer::Kind::Sprite) {
    mesh = &static_cast<const SpriteRenderer&>(r).quad();
  } else if (r.kind() == Renderer::Kind::Text) {
    mesh = &static_cast<const TextMesh&>(r).GlyphMesh();
  }
  if (!mesh || !*mesh) return false;
  Vector3 c;
  float radius;
  SphereOf(**mesh, r.transform(), c, radius);
  return !frustum.Visible(c, radius);
}

}  // namespace

std::array<GLint, 4> ViewportOf(const Camera* cam, int width, int height) {
  Rect pr = cam->pixelRect();
  float sx = Screen::width() > 0 ? static_cast<float>(width) / Screen::width() : 1.0f;
  float sy = Screen::height() > 0 ? static_cast<float>(height) / Screen::height() : 1.0f;
  return {static_cast<GLint>(std::lround(pr.x * sx)), static_cast<GLint>(std::lround(pr.y * sy)),
          static_cast<GLint>(std::lround(pr.width * sx)), static_cast<GLint>(std::lround(pr.height * sy))};
}

size_t CameraPass::GroupHash::operator()(const GroupKey& k) const {
  return std::hash<uint64_t>()(k.mesh * 1315423911u ^ k.tex ^ (static_cast<uint64_t>(k.cx) << 40) ^
                               (static_cast<uint64_t>(k.cz) << 20)) ^
         (k.lit ? 0x9e3779b9u : 0);
}

bool CameraPass::WantsOwnBuffers() const {
  for (const auto& [cam, layout] : layouts_)
    if (layout.last_used + 1 == res_.frame && layout.triangles >= kThreadedTriangles) return true;
  return false;
}

void CameraPass::Purge() {
  still_.Purge(res_.frame);
  std::erase_if(layouts_, [&](const auto& kv) { return res_.frame - kv.second.last_used > kForgetFrames; });
  // Slots of groups no camera has drawn lately; the batch caches of cameras gone go with their layouts.
  std::erase_if(group_index_, [&](const auto& kv) { return pass_ - kv.second.pass > kForgetFrames * 4; });
  std::erase_if(batch_cache_, [&](const auto& kv) { return !layouts_.count(kv.first); });
}

StaticBatch& CameraPass::CachedBatchOf(std::vector<CachedBatch>& cache, size_t slot, const BatchKey& key) {
  if (cache.size() <= slot) cache.resize(slot + 1);
  CachedBatch& c = cache[slot];
  if (!c.batch || c.generation != still_.generation() || !(c.key == key)) {
    c = {key, &still_.Batch(key, res_.frame), still_.generation()};
  } else {
    c.batch->last_used = res_.frame;
  }
  return *c.batch;
}

void CameraPass::Draw(RenderWorld& world, Camera* cam, int width, int height, bool own_buffers,
                      GLuint scene_fbo, bool first, bool depth_read_later) {
  View& v = view_;
  if (!Begin(world, cam, width, height, own_buffers, first, v)) return;
  Clear(v);
  SortRenderers(world, v);
  SetOpaqueGlState();
  UploadInstances();
  // Still geometry first, with the projecting-only programs. With workers, each draws a strip of the
  // viewport and this thread the bottom one.
  PrepareStill(v);
  if (v.threaded) BalanceStrips(v);
  v.layout->triangles = 0;
  for (const OwnDraw& od : own_) v.layout->triangles += od.batch->strip_first.back() / 3;
  if (v.threaded) DispatchStrips(v);
  DrawStill(v);
  if (v.threaded) {
    if (v.cam->clearFlags() == CameraClearFlags::Skybox) {
      DrawSky(v, false);
      SetOpaqueGlState();
    }
    CollectStrips(v, depth_read_later, scene_fbo);
  }
  if (res_.capture) CaptureOpaque();
  DrawInstanced(v);
  glUseProgram(res_.program.program);
  if (v.cam->clearFlags() == CameraClearFlags::Skybox && !v.threaded) {
    DrawSky(v, true);
    SetOpaqueGlState();
    glUseProgram(res_.program.program);
  }
  transparent_pass_.Draw(transparent_, v.cam_pos);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// Sets the viewport and decides whether workers draw strips of it: handing out a few triangles costs
// more than drawing them here, and a worker's strip starts from what is under the camera's geometry, so
// that is only done where that is known: a cleared colour and depth.
bool CameraPass::Begin(RenderWorld& world, Camera* cam, int width, int height, bool own_buffers, bool first,
                       View& v) {
  const auto vp = ViewportOf(cam, width, height);
  if (vp[2] <= 0 || vp[3] <= 0) return false;
  std::copy(vp.begin(), vp.end(), v.viewport);
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  v.cam = cam;
  v.layout = &layouts_[cam];
  v.layout->last_used = res_.frame;
  v.threaded = !workers_.empty() && own_buffers && v.layout->triangles >= kThreadedTriangles &&
               (ClearsAll(cam->clearFlags()) || first);
  if (v.threaded) {
    v.layout->Fit(static_cast<int>(workers_.size()) + 1, vp[3]);
    v.rows = v.layout->rows;
  } else {
    v.rows = {INT_MIN, INT_MAX};
  }
  v.view_proj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  v.frustum = Frustum(v.view_proj);
  v.unit_pixels = PixelsPerUnit(v.view_proj, static_cast<float>(vp[3]));
  v.perspective = IsPerspective(v.view_proj);
  v.cam_pos = cam->transform()->position();
  v.mask = cam->cullingMask();
  v.settings = &world.settings;
  v.fog = FogParams::Of(world.settings, cam->orthographic());
  if (res_.capture) res_.capture->BeginCamera(v.view_proj, v.fog);
  return true;
}

// The workers clear their own strips and their copies replace these rows, so with workers only this
// thread's strip is cleared here.
void CameraPass::Clear(const View& v) {
  const GLint vx = v.viewport[0], vy = v.viewport[1], vw = v.viewport[2], vh = v.viewport[3];
  if (v.threaded) {
    glScissor(vx, vy + v.rows[0], vw, v.rows[1] - v.rows[0]);
  } else {
    glScissor(vx, vy, vw, vh);
  }
  if (v.cam->clearFlags() == CameraClearFlags::SolidColor) {
    const Color& bg = v.cam->backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (v.cam->clearFlags() == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else if (v.cam->clearFlags() == CameraClearFlags::Skybox) {
    const Color& under = SkyPass::Under(*v.settings);
    glClearColor(under.r, under.g, under.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The workers draw the sky from this buffer behind their strips' geometry.
    if (v.threaded) BuildSky(v);
  }
  glScissor(vx, vy, vw, vh);
  glUseProgram(res_.program.program);
  glUniformMatrix4fv(res_.program.u_view_proj, 1, GL_FALSE, v.view_proj.m);
  res_.program.fog.Set(v.fog);
}

void CameraPass::BuildSky(const View& v) {
  SkyPass::Build(*v.cam, *v.settings, res_.sky_verts);
  if (res_.capture)
    for (size_t i = 0; i + 2 < res_.sky_verts.size(); i += 3) {
      const BakedVertex* t = &res_.sky_verts[i];
      const float a[4] = {t[0].x, t[0].y, t[0].z, 1}, b[4] = {t[1].x, t[1].y, t[1].z, 1},
                  c[4] = {t[2].x, t[2].y, t[2].z, 1};
      res_.capture->AddClip(a, b, c, {t[0].r, t[0].g, t[0].b, 1});
    }
  glBindBuffer(GL_ARRAY_BUFFER, res_.sky_vbo);
  glBufferData(GL_ARRAY_BUFFER, res_.sky_verts.size() * sizeof(BakedVertex), res_.sky_verts.data(),
               GL_STREAM_DRAW);
}

// The sky behind this thread's part of the viewport; the workers draw it on theirs from the same buffer.
void CameraPass::DrawSky(const View& v, bool build) {
  if (build) BuildSky(v);
  SkyPass::Draw(res_.baked.Get(false, false), res_.sky_vao, res_.sky_vbo,
                static_cast<GLsizei>(res_.sky_verts.size()));
}

// Puts every renderer the camera may show into its opaque group (still, or moving and in view) or
// among the transparent ones.
void CameraPass::SortRenderers(RenderWorld& world, const View& v) {
  ++pass_;
  groups_used_ = 0;
  transparent_.clear();
  for (Renderer* r : world.renderers()) {
    if (!r->visible()) continue;
    int layer = r->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(v.mask & (1 << layer))) continue;
    const Transform* t = r->transform();
    if (r->kind() != Renderer::Kind::Mesh || r->material().color.a < 1.0f) {
      if (OutOfView(*r, v.frustum)) continue;
      transparent_.push_back({(t->position() - v.cam_pos).SqrMagnitude(), r->sortingOrder(), r});
      continue;
    }
    const MeshPtr* mesh = static_cast<MeshRenderer*>(r)->mesh();
    if (!mesh) continue;
    const Material& mat = r->material();
    Vector3 pos = t->position();
    uint64_t version = t->version();
    // A mesh that can be made again is merged at once: drawn on its own it would need its arrays.
    const bool still = still_.IsStill(r, version, res_.frame, (*mesh)->remakable());
    Vector3 c;
    float radius = 0;
    if (!still) {
      SphereOf(**mesh, t, c, radius);
      if (!v.frustum.Visible(c, radius)) continue;
      mesh = &DetailFor(*mesh, c, radius, v);
    }
    GroupKey key{(*mesh)->id(),
                 mat.mainTexture ? mat.mainTexture->id() : 0,
                 mat.lit,
                 mat.mainTextureScale.x,
                 mat.mainTextureScale.y,
                 mat.mainTextureOffset.x,
                 mat.mainTextureOffset.y,
                 static_cast<int>(std::floor(pos.x / kCellSize)),
                 static_cast<int>(std::floor(pos.z / kCellSize))};
    GroupSlot& slot = group_index_[key];
    if (slot.pass != pass_) {
      slot = {pass_, groups_used_};
      NewGroup(mesh, &mat, key.cx, key.cz);
    }
    Group& g = groups_[slot.index];
    if (still) {
      g.still.push_back(r);
      g.members.push_back({r->creationSeq(), version, (*mesh)->id(), (*mesh)->version(), mat.color});
    } else {
      PushInstance(g.instances, Matrix4x4::TRS(pos, t->rotation(), t->lossyScale()), mat.color);
      g.reach = std::max(g.reach, (c - v.cam_pos).Magnitude() + radius);
    }
  }
}

// The coarsest stand-in of a moving `mesh` whose bounding sphere (`centre`, `radius`) is small enough on
// screen for it, measured at the sphere's nearest depth: as the merged still geometry picks its levels.
const MeshPtr& CameraPass::DetailFor(const MeshPtr& mesh, const Vector3& centre, float radius, const View& v) {
  if (mesh->lods.empty()) return mesh;
  const float pixels = SpherePixels(v.view_proj.m, v.unit_pixels, v.perspective, centre, radius);
  const MeshPtr* level = &mesh;
  for (const Mesh::Lod& lod : mesh->lods)
    if (lod.mesh && pixels < lod.below_pixels) level = &lod.mesh;
  return *level;
}

// Takes the next group, reusing one of an earlier frame with the room of its lists.
void CameraPass::NewGroup(const MeshPtr* mesh, const Material* mat, int cx, int cz) {
  if (groups_used_ == groups_.size()) groups_.emplace_back();
  Group& g = groups_[groups_used_++];
  g.mesh = mesh;
  g.material = mat;
  g.cx = cx;
  g.cz = cz;
  g.instances.clear();
  g.reach = 0;
  g.still.clear();
  g.members.clear();
}

// All groups' instances in one buffer.
void CameraPass::UploadInstances() {
  all_instances_.clear();
  instance_offsets_.clear();
  for (size_t i = 0; i < groups_used_; ++i) {
    const Group& g = groups_[i];
    instance_offsets_.push_back(all_instances_.size());
    all_instances_.insert(all_instances_.end(), g.instances.begin(), g.instances.end());
  }
  if (all_instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, res_.instance_vbo);
  glBufferData(GL_ARRAY_BUFFER, all_instances_.size() * sizeof(float), all_instances_.data(), GL_STREAM_DRAW);
}

// Whether batch `b` was built from the members of `groups`, in their order: told without gathering them,
// as they are the same nearly every frame.
bool CameraPass::SameMembers(const StaticBatch& b, const std::vector<size_t>& groups) const {
  size_t at = 0;
  for (size_t i : groups) {
    const std::vector<Member>& m = groups_[i].members;
    if (b.members.size() - at < m.size() || !std::equal(m.begin(), m.end(), b.members.begin() + at)) return false;
    at += m.size();
  }
  return at == b.members.size();
}

// Brings each group's batch up to date, culls it for the view and notes what this thread and each
// worker draw of it.
void CameraPass::PrepareStill(View& v) {
  const LightParams light = LightParams::Of(*v.settings);
  if (v.threaded) workers_.ClearDraws();
  own_.clear();
  instanced_meshes_.clear();
  for (size_t i = 0; i < groups_used_; ++i)
    if (!groups_[i].instances.empty()) instanced_meshes_.push_back((*groups_[i].mesh)->id());
  std::sort(instanced_meshes_.begin(), instanced_meshes_.end());
  std::vector<CachedBatch>& cache = batch_cache_[v.cam];
  // Untextured groups of a cell share one batch whatever their mesh: their colour and light are in the
  // vertices, so nothing else tells their draws apart.
  gathered_used_ = 0;
  for (size_t i = 0; i < groups_used_; ++i) {
    const Group& g = groups_[i];
    if (g.still.empty()) continue;
    const Material& mat = *g.material;
    const bool textured = mat.mainTexture != nullptr;
    const BatchKey key{textured ? (*g.mesh)->id() : 0,
                       textured ? mat.mainTexture->id() : 0,
                       textured ? std::bit_cast<uint32_t>(mat.mainTextureScale.x) : 0,
                       textured ? std::bit_cast<uint32_t>(mat.mainTextureScale.y) : 0,
                       textured ? std::bit_cast<uint32_t>(mat.mainTextureOffset.x) : 0,
                       textured ? std::bit_cast<uint32_t>(mat.mainTextureOffset.y) : 0,
                       v.mask,
                       g.cx,
                       g.cz,
                       mat.lit,
                       (*g.mesh)->remakable()};
    StaticBatch& b = CachedBatchOf(cache, i, key);
    if (b.gathered_in != pass_) {
      b.gathered_in = pass_;
      b.gathered_at = gathered_used_;
      if (gathered_used_ == gathered_.size()) gathered_.emplace_back();
      Gathered& gb = gathered_[gathered_used_++];
      gb.batch = &b;
      gb.material = &mat;
      gb.groups.clear();
    }
    gathered_[b.gathered_at].groups.push_back(i);
  }
  for (size_t k = 0; k < gathered_used_; ++k) {
    StaticBatch& b = *gathered_[k].batch;
    const Material& mat = *gathered_[k].material;
    if (!b.vao || !SameMembers(b, gathered_[k].groups) || (mat.lit && !(b.light == light))) {
      members_.clear();
      for (size_t i : gathered_[k].groups)
        members_.insert(members_.end(), groups_[i].members.begin(), groups_[i].members.end());
      sources_.clear();
      for (size_t i : gathered_[k].groups) {
        Mesh& mesh = **groups_[i].mesh;
        // The copy drawn while the members were moving goes before the merged one is made, unless
        // other objects still draw it on their own; then the mesh's own arrays are needed too.
        const bool instanced = std::binary_search(instanced_meshes_.begin(), instanced_meshes_.end(), mesh.id());
        if (!instanced) res_.cache.Forget(mesh.id());
        sources_.push_back({&mesh, &groups_[i].still, !instanced});
      }
      b.Build(sources_, mat.lit, light, mat.mainTexture != nullptr);
      b.members = members_;
    }
    if (!v.frustum.Visible(b.centre, b.radius)) continue;
    glBindVertexArray(b.vao);
    b.Cull(v.view_proj, v.frustum, v.viewport[2], v.viewport[3], v.rows);
    if (b.shown.empty()) continue;
    GLuint tex = res_.cache.Bind(mat.mainTexture, res_.frame);
    const FogPlace fog_place = FogPlaceOf(v.fog, v.view_proj.m, v.cam->farClipPlane(), b.centre, b.radius);
    own_.push_back({&b, tex, &mat, fog_place});
    ++res_.draw_calls;
    for (size_t s = 1; v.threaded && s + 1 < b.strip_first.size(); ++s) {
      GLsizei count = b.StripCount(s);
      if (count == 0) continue;
      workers_.draws(s - 1).push_back({b.vbo,
                                       b.ibo,
                                       count,
                                       b.strip_first[s] * sizeof(uint32_t),
                                       tex,
                                       b.textured,
                                       {mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
                                        mat.mainTextureOffset.y},
                                       fog_place});
    }
  }
}

// Moves the strips for the next frame by the triangles drawn now.
void CameraPass::BalanceStrips(View& v) {
  load_.clear();
  for (const OwnDraw& od : own_) {
    const auto& rl = od.batch->row_load;
    if (load_.size() < rl.size()) load_.resize(rl.size(), 0);
    for (size_t k = 0; k < rl.size(); ++k) load_[k] += rl[k];
  }
  v.layout->Balance(load_, v.viewport[3]);
}

void CameraPass::DispatchStrips(View& v) {
  WorkerPool::Under under{v.cam->clearFlags() == CameraClearFlags::SolidColor ? v.cam->backgroundColor()
                                                                               : Color{0, 0, 0, 1}};
  if (v.cam->clearFlags() == CameraClearFlags::Skybox) {
    under.colour = SkyPass::Under(*v.settings);
    under.colour.a = 1;
    under.sky_vbo = res_.sky_vbo;
    under.sky_count = static_cast<GLsizei>(res_.sky_verts.size());
  }
  workers_.Dispatch(v.viewport, v.rows, under, v.view_proj, v.fog);
  glScissor(v.viewport[0], v.viewport[1] + v.rows[0], v.viewport[2], v.rows[1] - v.rows[0]);
}

// Whether what reaches `reach` from the camera at most can be fogged: fog goes by the depth along the
// view, which is never more than the distance, so nearer than the fog's start it mixes in nothing and
// the program without fog draws the same pixels for less.
bool CameraPass::Fogged(const View& v, float reach) {
  return v.fog.on && reach >= v.fog.start;
}

// This thread's strip of the merged batches (all of them without workers).
void CameraPass::DrawStill(const View& v) {
  BakedDraws programs(res_.baked, v.view_proj.m, v.fog);
  for (const OwnDraw& od : own_) {
    StaticBatch& b = *od.batch;
    GLsizei count = b.StripCount(0);
    if (count == 0) continue;
    if (od.tex) glBindTexture(GL_TEXTURE_2D, od.tex);
    const float tex_transform[4] = {od.mat->mainTextureScale.x, od.mat->mainTextureScale.y,
                                    od.mat->mainTextureOffset.x, od.mat->mainTextureOffset.y};
    glBindVertexArray(b.vao);
    programs.Draw(od.tex != 0, tex_transform, od.fog_place,
                  [&] { glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr); });
  }
}

// Depth is copied only where something drawn after the still geometry tests against it.
void CameraPass::CollectStrips(const View& v, bool depth_read_later, GLuint scene_fbo) {
  glScissor(v.viewport[0], v.viewport[1], v.viewport[2], v.viewport[3]);
  bool depth_needed = depth_read_later || !transparent_.empty();
  for (size_t i = 0; i < groups_used_; ++i) depth_needed = depth_needed || !groups_[i].instances.empty();
  workers_.Collect(v.viewport, v.rows, depth_needed, scene_fbo);
}

// Keeps the still triangles handed to GL (once each, though strips share some) and each instance's.
void CameraPass::CaptureOpaque() {
  for (const OwnDraw& od : own_) {
    const StaticBatch& b = *od.batch;
    std::unordered_set<uint64_t> seen;
    const StaticBatch::Positions at(b);
    for (size_t i = 0; at.ok() && i + 2 < b.shown.size(); i += 3) {
      const uint32_t* t = &b.shown[i];
      if (!seen.insert((uint64_t{t[0]} << 32) ^ (uint64_t{t[1]} << 16) ^ t[2]).second) continue;
      res_.capture->AddWorld(at[t[0]], at[t[1]], at[t[2]], od.mat->color);
    }
  }
  for (size_t i = 0; i < groups_used_; ++i) {
    const Group& g = groups_[i];
    if (!g.instances.empty()) g.mesh->get()->Restore();  // as drawing it is about to
    for (size_t k = 0; k + kInstanceFloats <= g.instances.size(); k += kInstanceFloats) {
      Matrix4x4 model;
      std::copy_n(g.instances.data() + k, 16, model.m);
      res_.capture->AddMesh(**g.mesh, model, g.material->color, false);
    }
  }
}

// With the general program's opaque variants, each set up for the view when it is first taken.
void CameraPass::DrawInstanced(const View& v) {
  const MainProgram* in_use = nullptr;
  for (size_t i = 0; i < groups_used_; ++i) {
    const Group& g = groups_[i];
    if (g.instances.empty()) continue;
    GpuMesh* gm = res_.cache.Upload(*g.mesh, res_.frame);
    if (!gm) continue;
    const Material& mat = *g.material;
    const GLuint tex = res_.cache.Bind(mat.mainTexture, res_.frame);
    const MainProgram& p = res_.Opaque(tex != 0, Fogged(v, g.reach));
    if (in_use != &p) {
      glUseProgram(p.program);
      glUniformMatrix4fv(p.u_view_proj, 1, GL_FALSE, v.view_proj.m);
      p.fog.Set(v.fog);
      in_use = &p;
    }
    RenderResources::SetMaterial(p, mat.lit, tex, mat.mainTextureScale, mat.mainTextureOffset);
    glBindVertexArray(gm->vao);
    if (!gm->has_colors) {
      glDisableVertexAttribArray(3);
      glVertexAttrib4f(3, 1, 1, 1, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, res_.instance_vbo);
    SetInstanceAttribs(static_cast<GLintptr>(instance_offsets_[i] * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(g.instances.size() / kInstanceFloats));
    ++res_.draw_calls;
  }
}

}  // namespace platform
