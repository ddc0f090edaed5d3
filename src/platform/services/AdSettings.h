#pragma once
#include <string>

namespace platform {

// How the simulated ad networks behave, from the settings:
//   ads.network1.fill, ads.network2.fill   whether a network has an ad to give (default true)
//   ads.network1.result, ads.network2.result   finished | skipped | failed: how a rewarded video ends
//                                          (default finished)
//   ads.load_delay                         seconds from a load request to a loaded ad (default 1)
//   ads.show_seconds                       length of an ad on screen (default 3)
//   ads.network2.callback_thread           main | worker: the thread on which network 2 raises its
//                                          events (a real SDK reports on its own thread; default main)
enum class AdOutcome { Finished, Skipped, Failed };

struct AdSettings {
  static bool Fill(int network);
  static AdOutcome Result(int network);
  static float LoadDelay();
  static float ShowSeconds();
  static bool Network2EventsOnWorker();
};

const char* AdOutcomeName(AdOutcome o);

}  // namespace platform
