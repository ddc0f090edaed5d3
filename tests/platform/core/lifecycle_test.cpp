#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

class Probe : public Behaviour {
 public:
  std::string id;
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixed; }
  void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
  int updates = 0, fixed = 0;
};

class Early : public Probe {
 public:
  static constexpr int ExecutionOrder = -100;
};

// Hides its own object at creation, as pages do.
class SelfHider : public Probe {
 public:
  void Awake() override {
    Probe::Awake();
    gameObject()->SetActive(false);
  }
};

template <class T>
T* Make(const std::string& id, GameObject* go = nullptr) {
  if (!go) go = GameObject::Create(id);
  auto* p = go->AddComponent<T>();
  p->id = id;
  return p;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Runtime rt;
};

TEST_F(LifecycleTest, SceneBuildRunsEveryCreationBeforeAnyStartAndHonoursStartOrder) {
  rt.RegisterScene("Level", 2, [] {
    Make<Probe>("hud");
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Make<Probe>("page", hidden);
    Make<Early>("train");
  });
  ASSERT_TRUE(rt.LoadSceneNow("Level"));
  rt.Tick(1 / 60.f);
  std::vector<std::string> want = {"hud.Awake", "hud.OnEnable", "train.Awake", "train.OnEnable",
                                   "train.Start", "hud.Start"};
  EXPECT_EQ(g_log, want);

  // An object inactive at load gets its creation synchronously on first activation.
  g_log.clear();
  rt.Find("hud")->transform();  // still there
  GameObject* hidden = nullptr;
  for (auto* o : rt.AllObjects())
    if (o->name() == "hidden") hidden = o;
  ASSERT_NE(hidden, nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"page.Awake", "page.OnEnable"}));
  rt.Tick(1 / 60.f);
  EXPECT_EQ(g_log.back(), "page.Start");
}

TEST_F(LifecycleTest, ComponentThatHidesItselfAtCreationGetsNoEnableOrStartUntilShown) {
  SelfHider* p;
  {
    Runtime::BuildScope scope(rt);
    p = Make<SelfHider>("popup");
  }
  rt.RunFrames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"popup.Awake"}));
  p->gameObject()->SetActive(true);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"popup.Awake", "popup.OnEnable", "popup.Start"}));
}

TEST_F(LifecycleTest, TimeScaleZeroHoldsPhysicsStepsButNotFrames) {
  auto* p = Make<Probe>("p");
  rt.RunFrames(60);  // one second at 60 Hz = 50 steps of 0.02 s
  EXPECT_EQ(p->fixed, 50);
  EXPECT_EQ(p->updates, 60);
  rt.SetTimeScale(0);
  rt.RunFrames(60);
  EXPECT_EQ(p->fixed, 50);
  EXPECT_EQ(p->updates, 120);
  EXPECT_EQ(rt.deltaTime(), 0.0f);
}

TEST_F(LifecycleTest, LongFramesAreClampedAndLeftoverTimeCarried) {
  auto* p = Make<Probe>("p");
  rt.Tick(5.0f);  // clamped to a third of a second: 16 steps, the rest carried
  EXPECT_EQ(p->fixed, 16);
  rt.Tick(0.01f);
  EXPECT_EQ(p->fixed, 17);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadNullAfterwards) {
  auto* p = Make<Probe>("victim");
  Ref<Probe> ref(p);
  Ref<GameObject> obj(p->gameObject());
  rt.Tick(1 / 60.f);
  Destroy(p->gameObject());
  EXPECT_TRUE(ref);  // still there until the frame ends
  rt.Tick(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(g_log.back(), "victim.OnDestroy");
  EXPECT_EQ(rt.Find("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  Ref<GameObject> c(child);
  Destroy(parent, 0.5f);
  rt.RunSeconds(0.4f);
  EXPECT_TRUE(c);
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(c);
}

TEST_F(LifecycleTest, SceneLoadKeepsMarkedObjectsAndDestroysTheRest) {
  rt.RegisterScene("A", 0, [] {
    auto* keep = Make<Probe>("manager");
    DontDestroyOnLoad(keep->gameObject());
    auto* child = GameObject::Create("managerChild");
    child->transform()->SetParent(keep->transform());
    Make<Probe>("local");
  });
  rt.RegisterScene("B", 1, [] { Make<Probe>("other"); });
  std::vector<std::string> loaded;
  rt.sceneLoaded.Add([&](const SceneInfo& s, LoadSceneMode) { loaded.push_back(s.name); });
  rt.LoadSceneNow("A");
  rt.Tick(1 / 60.f);
  Ref<GameObject> manager(rt.Find("manager"));
  Ref<GameObject> local(rt.Find("local"));
  EXPECT_TRUE(rt.LoadScene(1));
  EXPECT_TRUE(local);  // deferred to the end of the frame
  rt.Tick(1 / 60.f);
  EXPECT_TRUE(manager);
  EXPECT_NE(rt.Find("managerChild"), nullptr);
  EXPECT_FALSE(local);
  EXPECT_NE(rt.Find("other"), nullptr);
  EXPECT_EQ(rt.activeScene().name, "B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(rt.LoadScene("Nowhere"));
}

TEST_F(LifecycleTest, InstantiateRunsCreationInsideTheCallWithFieldsInPlace) {
  struct Marker : Behaviour {
    int value = 0;
    int seen_in_awake = -1;
    void Awake() override { seen_in_awake = value; }
  };
  Prefab prefab{"Train", {1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::One(), [](GameObject& root) {
                  root.AddComponent<Marker>()->value = 7;
                  GameObject::Create("Wheel")->transform()->SetParent(root.transform(), false);
                }};
  GameObject* root = Instantiate(prefab);
  auto* m = root->GetComponent<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->seen_in_awake, 7);
  EXPECT_EQ(root->name(), "Train(Clone)");
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 1e-3);
  EXPECT_NE(root->transform()->Find("Wheel"), nullptr);
}

}  // namespace

namespace {

// A second copy of a singleton removes itself at creation and must then stay silent.
class Duplicate : public Probe {
 public:
  void Awake() override {
    Probe::Awake();
    Destroy(gameObject());
  }
};

TEST_F(LifecycleTest, ObjectDestroyedAtCreationGetsNoStartOrUpdate) {
  Duplicate* d;
  {
    Runtime::BuildScope scope(rt);
    d = Make<Duplicate>("copy");
  }
  Ref<Duplicate> ref(d);
  rt.Tick(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), std::string("copy.Start")), 0);
}

}  // namespace

namespace {

// Logs its Update and LateUpdate and runs a scripted action on a given frame.
class Scripted : public Probe {
 public:
  std::function<void()> on_update;
  long long on_frame = -1;
  void Update() override {
    g_log.push_back(id + ".Update");
    if (on_update && Runtime::Current().frameCount() == on_frame) on_update();
  }
  void LateUpdate() override { g_log.push_back(id + ".Late"); }
};

std::vector<std::string> Updates() {
  std::vector<std::string> out;
  for (auto& s : g_log)
    if (s.ends_with(".Update") || s.ends_with(".Late")) out.push_back(s);
  return out;
}

// Behaviours switched off and on again while a phase runs: one later in creation order runs in the same
// pass, one earlier waits for the next; off ones are skipped from their turn on.
TEST_F(LifecycleTest, SwitchesMadeDuringUpdateTakeEffectInCreationOrder) {
  auto* a = Make<Scripted>("a");
  auto* b = Make<Scripted>("b");
  auto* c = Make<Scripted>("c");
  rt.Tick(1 / 60.f);
  a->SetEnabled(false);
  c->gameObject()->SetActive(false);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.Late", "b.Late",
                                                  "c.Late", "b.Update", "b.Late"}));
  g_log.clear();
  // On frame 3, b switches both back on: c (after b) runs at once, a (before b) from the next pass on.
  b->on_frame = 3;
  b->on_update = [&] {
    a->SetEnabled(true);
    c->gameObject()->SetActive(true);
  };
  rt.Tick(1 / 60.f);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"b.Update", "c.Update", "a.Late", "b.Late", "c.Late"}));
  g_log.clear();
  // On frame 4, a hides c before c's turn and destroys b; neither runs from then on.
  a->on_frame = 4;
  a->on_update = [&] {
    c->gameObject()->SetActive(false);
    Destroy(b->gameObject());
  };
  rt.Tick(1 / 60.f);
  rt.Tick(1 / 60.f);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"a.Update", "a.Late", "a.Update", "a.Late"}));
}

// An object shown again while a scene is being built gets no OnEnable, yet its behaviours run.
TEST_F(LifecycleTest, ObjectShownAgainDuringABuildUpdatesAgain) {
  auto* p = Make<Probe>("p");
  rt.RunFrames(2);
  p->gameObject()->SetActive(false);
  rt.RunFrames(2);
  EXPECT_EQ(p->updates, 2);
  int fixed = p->fixed;
  {
    Runtime::BuildScope scope(rt);
    p->gameObject()->SetActive(true);
  }
  rt.RunFrames(60);
  EXPECT_EQ(p->updates, 62);
  EXPECT_EQ(p->fixed, fixed + 50);
}

}  // namespace

namespace {

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};
// A component whose Component part does not sit at its start.
struct Extra {
  virtual ~Extra() = default;
  int value = 5;
};
class Mixed : public Extra, public Behaviour {};

// Lookups by class find a component by any of its classes, and give the same answers once they have
// been asked before.
TEST_F(LifecycleTest, ComponentLookupsFindEachComponentByItsClasses) {
  for (int round = 0; round < 2; ++round) {
    GameObject* go = GameObject::Create("holder");
    auto* other = go->AddComponent<Other>();
    auto* derived = go->AddComponent<Derived>();
    auto* mixed = go->AddComponent<Mixed>();
    EXPECT_EQ(go->GetComponent<Base>(), derived);
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponent<Behaviour>(), other);
    EXPECT_EQ(go->GetComponent<Mixed>(), mixed);
    EXPECT_EQ(go->GetComponent<Mixed>()->value, 5);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Other>();
    EXPECT_EQ(plain->GetComponent<Base>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Mixed>(), nullptr);
  }
}

}  // namespace
