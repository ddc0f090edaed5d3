#pragma once
// The frame loop and everything that lives for one run: objects, scenes, time, delayed calls,
// sequences, resources and the systems (physics, input, audio, UI ...) that plug into the loop.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace platform {

// A subsystem driven by the loop. Registered with Runtime::AddSystem (services that derive from it are
// registered automatically). Hooks run in ascending SystemOrder.
class System {
 public:
  virtual ~System() = default;
  virtual void OnFrameBegin() {}           // before starts and physics steps
  virtual void OnFixedStep(float /*dt*/) {}  // after the FixedUpdates of each physics step
  virtual void OnPreUpdate() {}            // before Update (input edges, UI dispatch)
  virtual void OnPostUpdate() {}           // after Update, delayed calls and sequences (tweens, animators)
  virtual void OnLateFrame() {}            // after LateUpdate (audio, rendering)
  virtual void OnSceneUnloaded() {}        // the old scene's objects are gone
  virtual int SystemOrder() const { return 0; }
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
};

enum class LoadSceneMode { Single };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread's run; tests create one each.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  // One frame of `frame_seconds` of real time.
  void Tick(float frame_seconds);
  void RunFrames(int frames, float frame_seconds = 1.0f / 60.0f);
  void RunSeconds(float seconds, float frame_seconds = 1.0f / 60.0f);

  // ---- objects
  GameObject* CreateObject(const std::string& name);
  void Destroy(Object* obj, float delay = 0.0f);
  void DontDestroyOnLoad(GameObject* obj);
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  // Every live object (any scene), in creation order.
  std::vector<GameObject*> AllObjects() const;
  // How many objects there are (live, or destroyed and not yet removed at the end of their frame).
  size_t objectCount() const { return objects_.size(); }
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    for (auto& o : objects_) {
      if (!o || o->destroyRequested()) continue;
      if (!include_inactive && !o->activeInHierarchy()) continue;
      if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (!o || o->destroyRequested()) continue;
      if (!include_inactive && !o->activeInHierarchy()) continue;
      for (auto* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
  }

  // Builds `prefab` under `parent` (or at the root); creation runs synchronously inside the call.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

  // Defers creation callbacks while a scene or template is being assembled, then runs them in order.
  class BuildScope {
   public:
    explicit BuildScope(Runtime& rt);
    ~BuildScope();

   private:
    Runtime& rt_;
  };

  // ---- time
  double time() const { return in_fixed_ ? fixed_time_ : time_; }
  double unscaledTime() const { return unscaled_time_; }
  double fixedTime() const { return fixed_time_; }
  float deltaTime() const { return in_fixed_ ? fixed_delta_ : delta_time_; }
  float unscaledDeltaTime() const { return unscaled_delta_; }
  float fixedDeltaTime() const { return fixed_delta_; }
  void SetFixedDeltaTime(float dt) { fixed_delta_ = dt; }
  float timeScale() const { return time_scale_; }
  void SetTimeScale(float s) { time_scale_ = s < 0 ? 0 : s; }
  float maximumDeltaTime() const { return maximum_delta_; }
  void SetMaximumDeltaTime(float s) { maximum_delta_ = s; }
  long long frameCount() const { return frame_count_; }
  bool inFixedStep() const { return in_fixed_; }

  // ---- scenes
  using SceneBuilder = std::function<void()>;
  void RegisterScene(const std::string& name, int build_index, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Name of the scene registered at that build index, or empty.
  std::string SceneNameAt(int build_index) const;
  // Deferred to the end of the frame. Returns false (and logs) for an unknown scene.
  bool LoadScene(const std::string& name);
  bool LoadScene(int build_index);
  // Loads at once (no frame in between); for tools and tests that start in a scene.
  bool LoadSceneNow(const std::string& name);
  const SceneInfo& activeScene() const { return active_scene_; }
  Event<const SceneInfo&, LoadSceneMode> sceneLoaded;
  void Quit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }

  // ---- resources: anything registered by path and type; a missing path gives null.
  template <class T>
  void AddResource(const std::string& path, std::shared_ptr<T> value) {
    resources_[{std::type_index(typeid(T)), path}] = std::move(value);
  }
  template <class T>
  void AddResourceLoader(const std::string& prefix, std::function<std::shared_ptr<T>(const std::string& path)> fn) {
    loaders_[std::type_index(typeid(T))].push_back(
        {prefix, [fn](const std::string& p) -> std::any { return std::any(fn(p)); }});
  }
  template <class T>
  std::shared_ptr<T> LoadResource(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto it = resources_.find(key);
    if (it != resources_.end()) return std::any_cast<std::shared_ptr<T>>(it->second);
    auto lit = loaders_.find(std::type_index(typeid(T)));
    if (lit != loaders_.end()) {
      for (auto& [prefix, fn] : lit->second) {
        if (path.rfind(prefix, 0) != 0) continue;
        auto v = std::any_cast<std::shared_ptr<T>>(fn(path));
        if (v) {
          resources_[key] = v;
          return v;
        }
      }
    }
    return nullptr;
  }
  // Forgets cached resources that nothing else holds.
  void UnloadUnusedAssets();

  // ---- services and systems
  template <class T>
  T& Service() {
    // Services are looked up many times a frame; a slot per type spares the hash lookup.
    const size_t slot = ServiceSlot<T>();
    if (slot < service_slots_.size() && service_slots_[slot]) return *static_cast<T*>(service_slots_[slot]);
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it != services_.end()) {
      KeepServiceSlot(slot, it->second.get());
      return *static_cast<T*>(it->second.get());
    }
    auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(holder.get());
    services_[key] = holder;
    service_order_.push_back(key);
    KeepServiceSlot(slot, raw);
    if constexpr (std::is_base_of_v<System, T>) AddSystem(raw);
    return *raw;
  }
  template <class T>
  T* FindService() const {
    const size_t slot = ServiceSlot<T>();
    if (slot < service_slots_.size() && service_slots_[slot]) return static_cast<T*>(service_slots_[slot]);
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  void AddSystem(System* s);
  void RemoveSystem(System* s);

  // Runs `fn` on the game thread at the start of the next frame; callable from any thread.
  void Post(std::function<void()> fn);

  // ---- used by Behaviour
  void ScheduleInvoke(Behaviour* b, std::string_view method, float delay, float period, bool repeating);
  void CancelInvoke(Behaviour* b, const std::string_view* method);
  bool IsInvoking(const Behaviour* b, std::string_view method) const;
  CoroutineId StartCoroutine(Behaviour* b, Coroutine c);
  void StopCoroutine(Behaviour* b, CoroutineId id);
  void StopCoroutinesOf(Behaviour* b);
  void StopCoroutinesOfObject(GameObject* go);
  // Reached by GameObject when components appear or objects change activity.
  void OnComponentAdded(GameObject* go, Component* c);
  void QueueStart(Behaviour* b);
  void OnObjectActivated(GameObject* go);
  void OnObjectDeactivated(GameObject* go);
  // Puts a started behaviour back in the phases it runs in, once it may run again.
  void ListInPhases(Behaviour* b);
  bool building() const { return build_depth_ > 0; }

 private:
  struct PendingInvoke {
    Ref<Behaviour> target;
    const std::string* method;  // the name in the target's method table
    double due;
    float period;
    bool repeating;
    unsigned long long seq;
    long long created_frame;
    bool dead = false;
  };
  struct Running {
    Ref<Behaviour> owner;
    GameObject* object;
    Coroutine::Handle handle;
    CoroutineId id;
    bool stopped = false;
    bool running = false;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  void RunStarts();
  void RunFixedStep();
  void RunInvokes();
  void RunCoroutines();
  void EndOfFrame();
  void AwakeComponent(Component* c);
  void DestroyNow(GameObject* go);
  void MarkDestroyRequested(Object* obj);
  void DestroyComponentNow(Component* c);
  void DoLoadScene(const std::string& name);
  void FlushBuild();
  void Compact();
  void SortSystems();
  // By index, so that hooks may add systems without an allocation per call.
  template <class F>
  void ForEachSystem(F&& f) {
    for (size_t i = 0; i < systems_.size(); ++i)
      if (System* s = systems_[i]) f(s);
  }
  void DrainPosted();
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  void KeepServiceSlot(size_t slot, void* service);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // For each phase (Update, LateUpdate, FixedUpdate), in creation order, the started behaviours that
  // have that method of their own and were enabled on an active object when last called. One found
  // off drops out and comes back when it is enabled or its object activated again, so a phase walks
  // the behaviours that run rather than every behaviour there is.
  struct PhaseList {
    std::vector<Behaviour*> items;
    size_t cursor = 0;  // the entry being called while `running`
    bool running = false;
  };
  static constexpr int kPhases = 3;
  PhaseList phases_[kPhases];
  void RunPhase(Behaviour::Phase phase);
  void EraseDeadFromPhases();
  std::vector<Ref<Behaviour>> start_queue_;
  std::vector<Ref<Behaviour>> start_batch_;  // spare storage for RunStarts
  static constexpr size_t kSmallStartBatch = 32;
  std::vector<Ref<Component>> build_pending_;
  int build_depth_ = 0;
  bool needs_compact_ = false;

  std::vector<PendingInvoke> invokes_;
  std::vector<size_t> invoke_due_;
  std::vector<unsigned long long> invoke_seqs_;
  unsigned long long invoke_seq_ = 0;
  std::vector<Running> coroutines_;
  CoroutineId next_coroutine_ = 1;
  std::vector<PendingDestroy> destroys_;

  double time_ = 0, unscaled_time_ = 0, fixed_time_ = 0, accumulator_ = 0;
  float delta_time_ = 0, unscaled_delta_ = 0, fixed_delta_ = 0.02f, time_scale_ = 1.0f;
  float maximum_delta_ = 1.0f / 3.0f;
  long long frame_count_ = 0;
  bool in_fixed_ = false;
  unsigned long long creation_seq_ = 0;

  struct SceneEntry {
    std::string name;
    int build_index;
    SceneBuilder builder;
  };
  std::vector<SceneEntry> scenes_;
  SceneInfo active_scene_;
  int next_scene_handle_ = 1;
  std::optional<std::string> pending_load_;
  bool quit_requested_ = false;
  bool teardown_ = false;  // the destructor is letting go of the services

  std::map<std::pair<std::type_index, std::string>, std::any> resources_;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, std::function<std::any(const std::string&)>>>>
      loaders_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::type_index> service_order_;
  std::vector<void*> service_slots_;  // by ServiceSlot<T>(); null where not looked up yet
  std::vector<System*> systems_;
  bool systems_dirty_ = false;

  std::mutex post_mu_;
  std::vector<std::function<void()>> posted_;

  Runtime* previous_ = nullptr;
  friend class GameObject;
};

// Engine-style shorthands on the current runtime.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
void Destroy(Object* obj, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace platform
