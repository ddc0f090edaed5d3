#pragma once
#include <string>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// How the device reaches the network. A desktop cannot tell carrier data from a local network, and a
// probe would make runs depend on the machine, so the answer is the setting "net.reachability": "none"
// (the default), "carrier" or "local". Offline by default keeps every run off the network unless the
// player asks for it, which matters because the remote addresses are empty until they are set too.
class Network {
 public:
  static NetworkReachability internetReachability();
  static const char* Name(NetworkReachability r);
};

}  // namespace platform
