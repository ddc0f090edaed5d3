// The input-script reader: any text parses or names the line it stopped at; times never go back.
#include <cstdlib>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto r = platform::InputScript::Parse({reinterpret_cast<const char*>(data), size});
  if (!r.ok && r.error.empty()) std::abort();
  double last = 0;
  for (const auto& e : r.script.events()) {
    if (!(e.time >= last)) std::abort();
    last = e.time;
  }
  return 0;
}
