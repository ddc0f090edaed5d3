// The command-line parser over arguments split at NUL bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string cur;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(cur);
      cur.clear();
    } else {
      cur += static_cast<char>(data[i]);
    }
  }
  // The last argument has no NUL after it, so "a\0b" gives two arguments and an empty input gives
  // one empty argument.
  args.push_back(cur);
  app::Options opt;
  std::string error;
  // A refusal has to carry a message.
  if (!app::ParseCommandLine(args, opt, error) && error.empty()) std::abort();
  return 0;
}
