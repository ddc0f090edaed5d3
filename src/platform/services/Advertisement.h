#pragma once
#include <functional>
#include <string>

#include "platform/core/Runtime.h"

namespace platform {

// The first video-ad network: the engine's own ad module, simulated (see AdSettings for its behaviour).
// It has one ad for all placements: loaded after the load delay once initialised, and loaded again the
// same delay after each show begins. Results reach the game on the game thread at the start of a frame.
class Advertisement {
 public:
  enum class ShowResult { Failed, Skipped, Finished };
  struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
  };

  static void Initialize(const std::string& game_id, bool test_mode);
  // Whether the default placement is ready; the placement asked for plays no part.
  static bool IsReady();
  static bool IsReady(const std::string& placement_id);
  // An empty placement id shows the default placement. A show that cannot start (nothing ready, another
  // ad of this network still up) reports Failed.
  static void Show(const std::string& placement_id = "", ShowOptions options = {});

  static bool isShowing();
  static bool isSupported();
  static bool isInitialized();

  // The run's state of the network.
  class Module {
   public:
    bool initialized = false;
    bool test_mode = false;
    std::string game_id;
    double ready_at = 0;  // unscaled time from which an ad is loaded
    bool showing = false;
  };
};

const char* ShowResultName(Advertisement::ShowResult r);

}  // namespace platform
