/*
 * Static shorthands that forward to the runtime current on the calling thread and keep no state of
 * their own. sceneLoaded hands out that runtime's own event by reference, so handlers belong to
 * that run.
 */
#pragma once
#include "platform/core/Runtime.h"

namespace platform {

struct SceneManager {
  static bool LoadScene(const std::string& name) { return Runtime::Current().LoadScene(name); }
  static bool LoadScene(int build_index) { return Runtime::Current().LoadScene(build_index); }
  static const SceneInfo& GetActiveScene() { return Runtime::Current().activeScene(); }
  static Event<const SceneInfo&, LoadSceneMode>& sceneLoaded() { return Runtime::Current().sceneLoaded; }
};

struct Application {
  static void Quit() { Runtime::Current().Quit(); }
  static void UnloadUnusedAssets() { Runtime::Current().UnloadUnusedAssets(); }
};

}  // namespace platform
