#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"

namespace {
// Level tests never touch the player's real data folder.
class MemoryPrefs : public ::testing::Environment {
 public:
  void SetUp() override { platform::PlayerPrefs::OpenInMemory(); }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new MemoryPrefs);
}  // namespace
