/*
 * Drives a scene's objects frame by frame: Tick advances the clocks, then runs starts, fixed
 * steps, updates, delayed calls, coroutines and late updates in a set order. Removal has two
 * stages: objects are first flagged and taken through their callbacks, and Compact frees the
 * memory later, so raw pointers held further up the stack stay readable until then. User callbacks
 * can create, destroy or reschedule nearly anything, which is why the loops here work with
 * indexes, sequence numbers, Ref handles and swapped-out lists. Scene loads asked for during a
 * frame wait for EndOfFrame.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>

#include "platform/core/Log.h"

namespace platform {

namespace {
// One per thread, so Runtimes on different threads do not see each other.
thread_local Runtime* g_current = nullptr;
constexpr int kKeptSceneHandle = -1;
}  // namespace

// Records when a coroutine may go on; RunCoroutines does the checking. The deadline is absolute on
// the chosen clock: at time 10, a scaled wait of 0.5 ends at 10.5. The frame number keeps a wait
// from ending in the frame it began.
void BeginWait(WaitState& w, WaitState::Kind kind, double seconds, std::function<bool()> pred) {
  Runtime& rt = Runtime::Current();
  w.kind = kind;
  w.frame = rt.frameCount();
  w.pred = std::move(pred);
  switch (kind) {
    case WaitState::Kind::ScaledSeconds: w.until = rt.time() + seconds; break;
    case WaitState::Kind::RealSeconds: w.until = rt.unscaledTime() + seconds; break;
    default: w.until = 0; break;
  }
}

Runtime::Runtime() {
  // Runtimes on a thread nest like a stack: the destructor makes the previous one current again,
  // so they must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
  active_scene_ = {"", -1, next_scene_handle_++};
  // The start queue and its batch trade storage; both keep room for a few starts in play.
  start_queue_.reserve(kSmallStartBatch);
  start_batch_.reserve(kSmallStartBatch);
}

Runtime::~Runtime() {
  // Tear down every object with its callbacks, then the services (systems may reference each other).
  for (auto& o : objects_)
    if (o && !o->destroyRequested() && !o->transform()->parent()) DestroyNow(o.get());
  // Coroutine frames go after the destroy callbacks, which may still flag them as stopped, and
  // before the objects are freed.
  for (auto& c : coroutines_)
    if (c.handle) c.handle.destroy();
  coroutines_.clear();
  Compact();
  objects_.clear();
  systems_.clear();
  // A service torn down may still look up the others; those go by the map from now on.
  service_slots_.clear();
  teardown_ = true;
  // Last registered goes first, so a service is erased before those listed ahead of it.
  for (auto it = service_order_.rbegin(); it != service_order_.rend(); ++it) services_.erase(*it);
  g_current = previous_;
}

Runtime& Runtime::Current() {
  assert(g_current && "no Runtime exists on this thread");
  return *g_current;
}

// For code that may run without a Runtime on this thread, where Current would assert.
Runtime* Runtime::CurrentOrNull() { return g_current; }

// ---------------------------------------------------------------------------------------------- frame

void Runtime::Tick(float frame_seconds) {
  ++frame_count_;
  SortSystems();
  // Work posted from other threads runs before the clocks move, so it still sees the previous
  // frame's time.
  DrainPosted();
  float real = frame_seconds < 0 ? 0 : frame_seconds;
  unscaled_delta_ = real;
  unscaled_time_ += real;
  // A long frame moves the unscaled clock by its full length but the scaled one by at most
  // maximum_delta_ times the time scale.
  float clamped = std::min(real, maximum_delta_);
  float scaled = clamped * time_scale_;

  ForEachSystem([&](System* s) { s->OnFrameBegin(); });
  // Ahead of the fixed steps, so a component is started before its first FixedUpdate.
  RunStarts();

  // Leftover time carries over: with a fixed step of 0.02, an accumulated 0.05 runs two steps and
  // leaves 0.01. Short frames may run none.
  accumulator_ += scaled;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (time_scale_ > 0 && accumulator_ + 1e-9 >= fixed_delta_) {
    accumulator_ -= fixed_delta_;
    RunFixedStep();
  }
  time_ += scaled;
  delta_time_ = scaled;

  RunStarts();
  ForEachSystem([&](System* s) { s->OnPreUpdate(); });
  RunPhase(Behaviour::kUpdate);
  RunInvokes();
  RunCoroutines();
  ForEachSystem([&](System* s) { s->OnPostUpdate(); });
  RunPhase(Behaviour::kLateUpdate);
  ForEachSystem([&](System* s) { s->OnLateFrame(); });
  EndOfFrame();
}

void Runtime::RunFrames(int frames, float frame_seconds) {
  // The quit flag is tested before each frame, so a frame that asks to quit still finishes.
  for (int i = 0; i < frames && !quit_requested_; ++i) Tick(frame_seconds);
}

void Runtime::RunSeconds(float seconds, float frame_seconds) {
  // Rounds to the nearest whole frame: 1 second at 0.3 per frame is 3.33, so 3 frames run.
  int frames = static_cast<int>(seconds / frame_seconds + 0.5f);
  RunFrames(frames, frame_seconds);
}

void Runtime::RunFixedStep() {
  in_fixed_ = true;
  fixed_time_ += fixed_delta_;
  RunPhase(Behaviour::kFixedUpdate);
  ForEachSystem([&](System* s) { s->OnFixedStep(fixed_delta_); });
  in_fixed_ = false;
  // Objects spawned in this step get their Start before the next step of the same frame.
  RunStarts();
}

// Calls one phase on the listed behaviours in creation order. Entries that no longer qualify are
// dropped here rather than when they are disabled, and clearing their listed bit lets ListInPhases
// add them again. The cursor lives in the list, not in a local, because ListInPhases and
// EraseDeadFromPhases must move it while a pass is under way.
void Runtime::RunPhase(Behaviour::Phase phase) {
  // The lists are kept in the order of the phase bits.
  PhaseList& list = phases_[std::countr_zero(static_cast<unsigned>(phase))];
  const unsigned bit = phase;
  list.running = true;
  // Calls may list behaviours again (before the cursor they wait for the next pass) or destroy some.
  for (list.cursor = 0; list.cursor < list.items.size();) {
    Behaviour* b = list.items[list.cursor];
    if (!(b->phase_mask_ & bit) || !b->isActiveAndEnabled() || b->destroyRequested()) {
      b->phases_listed_ &= ~bit;
      list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(list.cursor));
      // The erase has moved the next entry under the cursor, so it must not advance.
      continue;
    }
    switch (phase) {
      case Behaviour::kUpdate: b->Update(); break;
      case Behaviour::kLateUpdate: b->LateUpdate(); break;
      case Behaviour::kFixedUpdate: b->FixedUpdate(); break;
    }
    ++list.cursor;
  }
  list.running = false;
}

// Adds a started behaviour to the list of each phase in its mask, at most once per list, keeping
// the lists sorted by creation number.
void Runtime::ListInPhases(Behaviour* b) {
  if (!b->started_ || b->destroyRequested()) return;
  for (int phase = 0; phase < kPhases; ++phase) {
    const unsigned bit = 1u << phase;
    if (!(b->phase_mask_ & bit) || (b->phases_listed_ & bit)) continue;
    PhaseList& list = phases_[phase];
    auto at = std::upper_bound(list.items.begin(), list.items.end(), b, [](const Behaviour* x, const Behaviour* y) {
      return x->creationSeq() < y->creationSeq();
    });
    size_t pos = static_cast<size_t>(at - list.items.begin());
    list.items.insert(at, b);
    // Keeps the cursor on the behaviour now running. With numbers 3, 5, 9 and the cursor on 5,
    // adding 4 shifts 5 to index 2 and the cursor follows, so 4 waits for the next pass; adding 7
    // lands behind the cursor's entry and still runs in this one.
    if (list.running && pos <= list.cursor) ++list.cursor;
    b->phases_listed_ |= bit;
  }
}

// Packs the living entries to the front in order. The cursor drops by one for each dead entry
// before it: in A B C D with the cursor on C, losing A leaves it on C at index 1.
void Runtime::EraseDeadFromPhases() {
  for (PhaseList& list : phases_) {
    size_t kept = 0, cursor = list.cursor;
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (*list.items[i]->aliveToken()) {
        list.items[kept++] = list.items[i];
      } else if (i < list.cursor) {
        --cursor;
      }
    }
    list.items.resize(kept);
    list.cursor = cursor;
  }
}

void Runtime::RunStarts() {
  // Starts queued while starting (objects spawned in Start) run in the same pass.
  while (!start_queue_.empty()) {
    // The queue and the batch trade storage, so starting a few components in play allocates nothing.
    std::vector<Ref<Behaviour>> batch;
    batch.swap(start_batch_);
    batch.swap(start_queue_);
    auto earlier = [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      // A behaviour that has died counts as order 0; it is only sorted here and skipped below.
      int oa = a ? a->execution_order_ : 0, ob = b ? b->execution_order_ : 0;
      return oa < ob;
    };
    // An insertion sort: upper_bound puts each entry after its equals, so orders 5, 0, 0 become 0,
    // 0, 5 with the two zeros still in queue order.
    if (batch.size() <= kSmallStartBatch) {
      // The same stable order as stable_sort, without its temporary buffer.
      for (auto it = batch.begin(); it != batch.end(); ++it)
        std::rotate(std::upper_bound(batch.begin(), it, *it, earlier), it, it + 1);
    } else {
      std::stable_sort(batch.begin(), batch.end(), earlier);
    }
    for (auto& r : batch) {
      // Looked up per entry, since an earlier Start in this batch may have destroyed this one.
      Behaviour* b = r.get();
      if (!b) continue;
      // Cleared before the checks below, or a behaviour skipped for being disabled could never be
      // queued again.
      b->start_queued_ = false;
      if (b->started_ || b->destroyRequested()) continue;
      if (!b->isActiveAndEnabled()) continue;  // queued again when it is enabled
      // Must precede ListInPhases, which ignores behaviours that are not started.
      b->started_ = true;
      ListInPhases(b);
      b->Start();
    }
    batch.clear();
    // Hands the storage back for the next batch. A Start that runs frames itself may have left a
    // buffer here already; the larger one is kept.
    if (batch.capacity() > start_batch_.capacity()) start_batch_.swap(batch);
  }
}

void Runtime::QueueStart(Behaviour* b) {
  // With these two flags a behaviour sits in the queue once at most and Start runs only once in
  // its life, however often it is enabled.
  if (b->started_ || b->start_queued_) return;
  b->start_queued_ = true;
  start_queue_.push_back(b);
}

// ------------------------------------------------------------------------------------------ objects

GameObject* Runtime::CreateObject(const std::string& name) {
  auto go = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* raw = go.get();
  raw->runtime_ = this;
  // Ties the object to the active scene; DoLoadScene destroys roots unless their handle is the
  // kept one.
  raw->scene_handle_ = active_scene_.handle;
  raw->transform_->creation_seq_ = ++creation_seq_;
  // objects_ owns the object. The returned pointer is borrowed and ends when Compact frees it.
  objects_.push_back(std::move(go));
  return raw;
}

void Runtime::OnComponentAdded(GameObject* go, Component* c) {
  c->creation_seq_ = ++creation_seq_;
  // During a build the callbacks wait for FlushBuild, so Awake finds the whole hierarchy in place.
  // Outside a build they run at once, or in OnObjectActivated if the object is inactive now.
  if (build_depth_ > 0) {
    build_pending_.push_back(c);
    return;
  }
  if (go->activeInHierarchy()) AwakeComponent(c);
}

void Runtime::AwakeComponent(Component* c) {
  if (c->attached_ || c->destroyRequested()) return;
  // Set before any callback, so a component reached again from inside one is not awoken twice.
  c->attached_ = true;
  GameObject* go = c->gameObject();
  c->OnAttach();
  c->OnActiveChanged(true);
  Behaviour* b = c->asBehaviour();
  if (!b) return;
  Ref<Behaviour> keep(b);
  b->awoken_ = true;
  // Runs even when the behaviour is disabled; only OnEnable and Start depend on enabled_.
  b->Awake();
  // Awake may have destroyed the component or switched its object off. The handle is tested first
  // because it tells whether b still exists.
  if (!keep || !go->activeInHierarchy()) return;
  // live_ pairs OnEnable with OnDisable: each runs only when the flag changes, so neither repeats
  // without the other between.
  if (b->enabled_ && !b->live_) {
    b->live_ = true;
    b->OnEnable();
    if (keep) QueueStart(b);
  }
}

void Runtime::OnObjectActivated(GameObject* go) {
  // By index, because a callback may add components and reallocate the vector.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    // A callback of an earlier component may have deactivated the object again; the rest then wait
    // for the next activation.
    if (!go->activeInHierarchy()) return;
    if (c->destroyRequested()) continue;
    if (!c->attached_) {
      AwakeComponent(c);
      continue;
    }
    c->OnActiveChanged(true);
    if (Behaviour* b = c->asBehaviour(); b && b->enabled_ && !b->live_) {
      b->live_ = true;
      b->OnEnable();
      QueueStart(b);
    }
  }
}

// Mirrors OnObjectActivated, with OnDisable going only to live behaviours. The object's coroutines
// are stopped for good; activating it again does not resume them.
void Runtime::OnObjectDeactivated(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->attached_) continue;
    if (Behaviour* b = c->asBehaviour(); b && b->live_) {
      b->live_ = false;
      b->OnDisable();
    }
    c->OnActiveChanged(false);
  }
  StopCoroutinesOfObject(go);
}

Runtime::BuildScope::BuildScope(Runtime& rt) : rt_(rt) { ++rt_.build_depth_; }

// Only the outermost scope flushes. A scene builder raises the depth to 1 and an Instantiate
// inside it to 2; falling back to 1 does nothing, and 0 runs the callbacks. So an Instantiate
// within a build returns before its object has awoken.
Runtime::BuildScope::~BuildScope() {
  if (--rt_.build_depth_ == 0) rt_.FlushBuild();
}

void Runtime::FlushBuild() {
  // Creation callbacks in creation order, for what is active once the whole build is in place.
  std::vector<Ref<Component>> pending;
  // Swapped out first, since an Awake may open a build of its own and fill the list again.
  pending.swap(build_pending_);
  for (auto& r : pending) {
    Component* c = r.get();
    // Components on inactive objects are dropped from the list here; OnObjectActivated awakens
    // them later.
    if (!c || c->attached_ || !c->gameObject()->activeInHierarchy()) continue;
    AwakeComponent(c);
  }
}

GameObject* Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
  return Instantiate(prefab, prefab.position, prefab.rotation, parent);
}

// Builds the clone inside a scope, so its callbacks see the final parent and pose. Scale is set
// before the builder runs and may be changed by it; position and rotation come last and override
// what it set on the root.
GameObject* Runtime::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
  GameObject* root;
  {
    BuildScope scope(*this);
    root = CreateObject(prefab.name + "(Clone)");
    root->transform()->SetLocalScale(prefab.scale);
    if (prefab.build) prefab.build(*root);
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
  }
  return root;
}

void Runtime::Destroy(Object* obj, float delay) {
  if (!obj) return;
  // Due on the scaled clock: at time 3 with a delay of 2, the object goes at the end of the first
  // frame that reaches 5, and not while time is stopped. Without a delay it is flagged now, but
  // its callbacks still wait for EndOfFrame.
  destroys_.push_back({Ref<Object>(obj), time_ + delay});
  if (delay <= 0) MarkDestroyRequested(obj);
}

void Runtime::MarkDestroyRequested(Object* obj) {
  // From now on the object and everything on or under it is skipped by starts, updates and lookups.
  GameObject::StructureChanged();
  obj->destroy_requested_ = true;
  Object::BumpNamingEpoch();
  // A component is flagged alone, while an object takes its components and, by recursion, its
  // whole subtree with it.
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    for (auto& c : go->components_) c->destroy_requested_ = true;
    for (Transform* k : go->transform()->children()) MarkDestroyRequested(k->gameObject());
  }
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Climbs to the root because scene loading tests only roots; marking a child alone would not
  // keep it.
  Transform* t = obj->transform();
  while (t->parent()) t = t->parent();
  t->gameObject()->scene_handle_ = kKeptSceneHandle;
}

// A linear search in creation order over active objects, so with duplicate names the oldest match
// wins.
GameObject* Runtime::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o && !o->destroyRequested() && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o && !o->destroyRequested() && o->activeInHierarchy() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Runtime::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->destroyRequested() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

// Unlike the searches above, this includes inactive objects.
std::vector<GameObject*> Runtime::AllObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->destroyRequested()) out.push_back(o.get());
  return out;
}

// Takes down a subtree, children before their parent, running the destroy callbacks on the way. It
// ends by marking the object dead, which empties the Ref handles to it; the memory stays until
// Compact.
void Runtime::DestroyNow(GameObject* go) {
  if (!*go->aliveToken()) return;
  GameObject::StructureChanged();
  go->destroy_requested_ = true;
  Object::BumpNamingEpoch();
  // A copy, because each child removes itself from the parent's list as it goes.
  auto kids = go->transform()->children();
  for (Transform* k : kids) DestroyNow(k->gameObject());
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    // The transform is left for last, as it is still needed below to unlink from the parent.
    if (c == go->transform()) continue;
    DestroyComponentNow(c);
  }
  StopCoroutinesOfObject(go);
  if (Transform* p = go->transform()->parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), go->transform()), sib.end());
    go->transform()->parent_ = nullptr;
    go->transform()->Invalidate();
  }
  go->transform()->MarkDead();
  go->MarkDead();
  needs_compact_ = true;
}

void Runtime::DestroyComponentNow(Component* c) {
  if (!*c->aliveToken()) return;
  GameObject::StructureChanged();
  c->destroy_requested_ = true;
  if (c->attached_) {
    // OnDisable comes before OnDestroy, and a behaviour that never awoke gets neither. Coroutines
    // are stopped between the two.
    if (Behaviour* b = c->asBehaviour()) {
      if (b->live_) {
        b->live_ = false;
        b->OnDisable();
      }
      StopCoroutinesOf(b);
      if (b->awoken_) b->OnDestroy();
    }
    c->OnActiveChanged(false);
    c->OnDetach();
  }
  c->MarkDead();
  needs_compact_ = true;
}

void Runtime::Compact() {
  if (!needs_compact_) return;
  needs_compact_ = false;
  // Must run before anything is freed: the phase lists hold raw pointers, and testing them reads
  // the components.
  EraseDeadFromPhases();
  for (auto& o : objects_) {
    // Dead objects are skipped because the erase below frees them along with their components.
    if (!o || !*o->aliveToken()) continue;
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !*c->aliveToken(); });
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o || !*o->aliveToken(); });
}

void Runtime::EndOfFrame() {
  if (!destroys_.empty()) {
    std::vector<PendingDestroy> later;
    std::vector<PendingDestroy> now;
    for (auto& d : destroys_) (d.due <= time_ ? now : later).push_back(d);
    // The remaining requests go back before any callback runs, so a Destroy made from one joins
    // them and is handled at the end of a later frame.
    destroys_.swap(later);
    for (auto& d : now) {
      Object* o = d.target.get();
      // Already gone, for instance with its parent earlier in this loop or when requested twice.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        // A transform cannot be destroyed on its own, only with its object.
        if (c != c->transform()) DestroyComponentNow(c);
      }
    }
  }
  if (pending_load_) {
    // Copied and cleared first, so a LoadScene called while this one loads is kept for the next
    // frame.
    std::string name = *pending_load_;
    pending_load_.reset();
    DoLoadScene(name);
  }
  Compact();
}

// ------------------------------------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, int build_index, SceneBuilder builder) {
  for (auto& s : scenes_)
    if (s.name == name) {
      // Registering a known name replaces the entry in place instead of adding a duplicate.
      s = {name, build_index, std::move(builder)};
      return;
    }
  scenes_.push_back({name, build_index, std::move(builder)});
}

bool Runtime::HasScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s.name == name) return true;
  return false;
}

std::string Runtime::SceneNameAt(int build_index) const {
  for (auto& s : scenes_)
    if (s.build_index == build_index) return s.name;
  return {};
}

bool Runtime::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return false;
  }
  // Only noted here; EndOfFrame does the load. Of several requests in one frame the last wins.
  pending_load_ = name;
  return true;
}

bool Runtime::LoadScene(int build_index) {
  for (auto& s : scenes_)
    if (s.build_index == build_index) return LoadScene(s.name);
  Log::Error("Scene with build index " + std::to_string(build_index) + " couldn't be loaded");
  return false;
}

// Loads on the spot, destroying the old objects before it returns, where LoadScene waits for the
// end of the frame.
bool Runtime::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return false;
  }
  DoLoadScene(name);
  Compact();
  return true;
}

void Runtime::DoLoadScene(const std::string& name) {
  const SceneEntry* entry = nullptr;
  for (auto& s : scenes_)
    if (s.name == name) entry = &s;
  if (!entry) return;
  // Everything not kept goes, with its delayed calls and sequences.
  for (auto& o : objects_) {
    // Children go with their roots, so only roots need the scene test.
    if (!o || !*o->aliveToken() || o->transform()->parent()) continue;
    if (o->scene_handle_ != kKeptSceneHandle) DestroyNow(o.get());
  }
  Compact();
  ForEachSystem([&](System* s) { s->OnSceneUnloaded(); });
  // Set before building, so new objects carry the new scene's handle.
  active_scene_ = {entry->name, entry->build_index, next_scene_handle_++};
  // Copied, because a builder that registers scenes may reallocate or replace the entry it is
  // running from.
  SceneBuilder builder = entry->builder;
  {
    BuildScope scope(*this);
    if (builder) builder();
  }
  Log::Info("scene loaded: " + name);
  // Raised once the build is flushed, so listeners find active objects awoken; their Start calls
  // are still queued.
  sceneLoaded.Raise(active_scene_, LoadSceneMode::Single);
}

void Runtime::UnloadUnusedAssets() {
  for (auto it = resources_.begin(); it != resources_.end();) {
    // A cached resource still held elsewhere stays; the rest is rebuilt by its loader on demand.
    bool has_loader = loaders_.count(it->first.first) != 0;
    bool unused = false;
    if (has_loader) {
      // use_count is only reachable through the typed pointer; std::any hides it, so drop loader-made
      // entries and let the loader recreate them.
      unused = true;
    }
    it = unused ? resources_.erase(it) : std::next(it);
  }
}

// ------------------------------------------------------------------------------------------ systems

size_t Runtime::NextServiceSlot() {
  // Shared by all Runtimes and threads, so a slot number means the same in each of them.
  static std::atomic<size_t> next{0};
  return next++;
}

void Runtime::KeepServiceSlot(size_t slot, void* service) {
  // During teardown nothing may be cached, or a slot could outlive its service.
  if (teardown_) return;
  if (slot >= service_slots_.size()) service_slots_.resize(slot + 1, nullptr);
  service_slots_[slot] = service;
}

void Runtime::AddSystem(System* s) {
  if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) return;
  systems_.push_back(s);
  // Sorting waits for the next Tick, so adding a system from a hook does not reorder the list in
  // use.
  systems_dirty_ = true;
}

void Runtime::RemoveSystem(System* s) {
  // Nulled rather than erased: a hook may be iterating.
  std::replace(systems_.begin(), systems_.end(), s, static_cast<System*>(nullptr));
  systems_dirty_ = true;
}

void Runtime::SortSystems() {
  if (!systems_dirty_) return;
  systems_dirty_ = false;
  std::erase(systems_, nullptr);
  // Stable, so systems of equal order keep the order they were added in.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](System* a, System* b) { return a->SystemOrder() < b->SystemOrder(); });
}

void Runtime::Post(std::function<void()> fn) {
  // The lock lets other threads hand work to the thread that ticks this Runtime.
  std::lock_guard<std::mutex> lock(post_mu_);
  posted_.push_back(std::move(fn));
}

void Runtime::DrainPosted() {
  std::vector<std::function<void()>> fns;
  {
    std::lock_guard<std::mutex> lock(post_mu_);
    // Taken out under the lock but called without it, so a function may itself call Post; what it
    // posts runs next Tick.
    fns.swap(posted_);
  }
  for (auto& f : fns) f();
}

// ------------------------------------------------------------------------------------ delayed calls

void Runtime::ScheduleInvoke(Behaviour* b, std::string_view method, float delay, float period, bool repeating) {
  const std::string* name = b->methods() ? b->methods()->Name(method) : nullptr;
  // Unknown names are reported when scheduled, not when due.
  if (!name) {
    Log::Error("Trying to Invoke method: " + b->gameObject()->name() + "." + std::string(method) +
               " couldn't be called.");
    return;
  }
  // A negative delay counts as zero. The sequence number identifies the entry for RunInvokes and
  // breaks ties between equal due times.
  invokes_.push_back({Ref<Behaviour>(b), name, time_ + std::max(0.0f, delay), period, repeating,
                      ++invoke_seq_, frame_count_, false});
}

// A null method cancels all of the behaviour's calls. Entries are only marked, as RunInvokes may
// be walking them; it erases them at its end.
void Runtime::CancelInvoke(Behaviour* b, const std::string_view* method) {
  for (auto& inv : invokes_)
    if (inv.target.get() == b && (!method || *inv.method == *method)) inv.dead = true;
}

bool Runtime::IsInvoking(const Behaviour* b, std::string_view method) const {
  for (auto& inv : invokes_)
    if (!inv.dead && inv.target.get() == b && *inv.method == method) return true;
  return false;
}

void Runtime::RunInvokes() {
  if (invokes_.empty()) return;
  // Due calls in order of due time, then scheduling order. Calls made while this runs wait a frame.
  // The lists are kept between frames (a call that runs a frame meanwhile makes its own).
  std::vector<size_t> due;
  std::vector<unsigned long long> seqs;
  due.swap(invoke_due_);
  seqs.swap(invoke_seqs_);
  due.clear();
  seqs.clear();
  for (size_t i = 0; i < invokes_.size(); ++i) {
    auto& inv = invokes_[i];
    if (!inv.dead && inv.due <= time_ + 1e-9) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
    return invokes_[a].seq < invokes_[b].seq;
  });
  // Numbers instead of indexes, because a called method may add entries, or run a frame that
  // erases some.
  for (size_t i : due) seqs.push_back(invokes_[i].seq);
  for (unsigned long long seq : seqs) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.seq == seq; });
    // An earlier call in this pass may have cancelled this one.
    if (it == invokes_.end() || it->dead) continue;
    Behaviour* b = it->target.get();
    if (!b) {
      it->dead = true;
      continue;
    }
    const std::string& method = *it->method;
    if (it->repeating) {
      // Steps from the old due time, not from now, so lateness does not add up: due at 1.0 with
      // period 0.5 and run at 1.02, it is next due at 1.5. An entry runs at most once per pass, so
      // missed periods are caught up in later frames.
      it->due += it->period > 0 ? it->period : 0.0;
      if (it->period <= 0) it->due = time_ + 1e-6;  // every frame
    } else {
      it->dead = true;
    }
    // Comes last because the call may grow invokes_ and invalidate the iterator. The name is not
    // part of the entry, so that reference stays good.
    b->CallMethod(method);
  }
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.dead || !p.target; });
  due.swap(invoke_due_);
  seqs.swap(invoke_seqs_);
}

// ---------------------------------------------------------------------------------------- sequences

CoroutineId Runtime::StartCoroutine(Behaviour* b, Coroutine c) {
  // Takes over the coroutine frame; from here on the Runtime has to destroy it.
  Coroutine::Handle h = c.Release();
  if (!h) return 0;
  CoroutineId id = next_coroutine_++;
  // Listed before it first runs, so code inside it can already stop it, and marked as running so
  // that RunCoroutines leaves its frame alone meanwhile.
  coroutines_.push_back({Ref<Behaviour>(b), b->gameObject(), h, id, false, true});
  // Runs synchronously up to its first wait.
  h.resume();
  // Searched again by id, since the code just run may have started others and moved the entries.
  auto it = std::find_if(coroutines_.begin(), coroutines_.end(), [&](const Running& r) { return r.id == id; });
  if (it != coroutines_.end()) {
    it->running = false;
    if (h.done() || it->stopped) {
      h.destroy();
      coroutines_.erase(it);
    }
  }
  return id;
}

void Runtime::StopCoroutine(Behaviour* b, CoroutineId id) {
  // Only a flag: a coroutine may stop itself, and its frame cannot be destroyed while it executes.
  // The id must belong to this owner, otherwise nothing happens.
  for (auto& r : coroutines_)
    if (r.id == id && r.owner.get() == b) r.stopped = true;
}

void Runtime::StopCoroutinesOf(Behaviour* b) {
  for (auto& r : coroutines_)
    if (r.owner.get() == b) r.stopped = true;
}

void Runtime::StopCoroutinesOfObject(GameObject* go) {
  for (auto& r : coroutines_)
    if (r.object == go) r.stopped = true;
}

void Runtime::RunCoroutines() {
  // Fixed up front: coroutines started during this pass have already run to their first wait and
  // get their turn next frame.
  size_t n = coroutines_.size();
  for (size_t i = 0; i < n; ++i) {
    Running& r = coroutines_[i];
    // A coroutine ends with its owner, even if nobody stopped it.
    if (r.stopped || !r.owner) {
      r.stopped = true;
      continue;
    }
    WaitState& w = r.handle.promise().wait;
    bool ready = false;
    // A wait begun in this frame is not ready yet, so a coroutine passes at most one wait per
    // pass.
    if (w.frame < frame_count_) {
      switch (w.kind) {
        case WaitState::Kind::None:
        case WaitState::Kind::Frame: ready = true; break;
        case WaitState::Kind::ScaledSeconds: ready = time_ + 1e-9 >= w.until; break;
        case WaitState::Kind::RealSeconds: ready = unscaled_time_ + 1e-9 >= w.until; break;
        // The condition is polled once per frame; an empty one counts as met.
        case WaitState::Kind::Until: ready = !w.pred || w.pred(); break;
      }
    }
    if (!ready) continue;
    CoroutineId id = r.id;
    // Copied out because resuming may reallocate the vector and leave r and w dangling.
    Coroutine::Handle h = r.handle;
    r.running = true;
    h.resume();
    // The vector may have grown while it ran.
    Running& after = coroutines_[i];
    (void)id;
    after.running = false;
    if (h.done()) after.stopped = true;
  }
  // Frames are destroyed in a second pass, as erasing entries above would shift the indexes. An
  // emptied handle marks the entry for the erase.
  for (auto& r : coroutines_)
    if (r.stopped && !r.running && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(coroutines_, [](const Running& r) { return !r.handle; });
}

// ------------------------------------------------------------------------------------- shorthands

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  // The free functions act on the calling thread's current Runtime, so one must exist there.
  return Runtime::Current().Instantiate(prefab, position, rotation, parent);
}
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Runtime::Current().Instantiate(prefab, parent);
}
void Destroy(Object* obj, float delay) { Runtime::Current().Destroy(obj, delay); }
void DontDestroyOnLoad(GameObject* obj) { Runtime::Current().DontDestroyOnLoad(obj); }

}  // namespace platform
