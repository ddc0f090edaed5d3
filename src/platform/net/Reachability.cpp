/*
 * Turns the text setting net.reachability into an enum value, and enum values into their names.
 * The setting is read anew on each call, so a change shows at the next one.
 */
#include "platform/net/Reachability.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {

NetworkReachability Network::internetReachability() {
  std::string v = Settings::Get("net.reachability", "none");
  std::string lower;
  // Case and blanks are dropped, so " Carrier " reads as "carrier".
  for (char c : v)
    if (!std::isspace(static_cast<unsigned char>(c)))
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An empty setting counts as none without a warning; unknown words get one below.
  if (lower == "none" || lower.empty()) return NetworkReachability::NotReachable;
  if (lower == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (lower == "local") return NetworkReachability::ReachableViaLocalAreaNetwork;
  Log::Warning("setting net.reachability=\"" + v + "\" is not none, carrier or local; taken as none");
  return NetworkReachability::NotReachable;
}

const char* Network::Name(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "NotReachable";
}

}  // namespace platform
