#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

using platform::KeyValueStore;
using namespace storage_test;

// What write number `n` of a round stores; reproducible so the checker can rebuild it.
std::string IntKey(int round, std::int32_t n) {
  return "r" + std::to_string(round) + "/int/" + std::to_string(n);
}
std::string StrKey(int round, std::int32_t n) {
  return "r" + std::to_string(round) + "/str/" + std::to_string(n);
}
std::string FloatKey(int round, std::int32_t n) {
  return "r" + std::to_string(round) + "/float/" + std::to_string(n);
}
std::string StrValue(std::int32_t n) {
  // Lengths up to a few pages, so some values spill onto overflow pages.
  return std::string(static_cast<std::size_t>(n * 37 % 9000), static_cast<char>('a' + n % 26)) + "#" +
         std::to_string(n);
}

// Child: streams writes forever and reports the number of each one that has returned.
[[noreturn]] void WriteUntilKilled(const std::string& file, int round, int report_fd) {
  KeyValueStore kv(file);
  if (!kv.persistent()) _exit(3);
  for (std::int32_t n = 0;; ++n) {
    bool ok = false;
    switch (n % 4) {
      case 0:
        ok = kv.SetInt(IntKey(round, n), n * 7919);
        break;
      case 1:
        ok = kv.SetString(StrKey(round, n), StrValue(n));
        break;
      case 2:
        ok = kv.SetFloat(FloatKey(round, n), static_cast<float>(n) * 0.25f);
        break;
      case 3:
        ok = kv.SetInt("counter", n);
        break;  // one key overwritten again and again
    }
    if (!ok) _exit(4);
    if (write(report_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
}

bool ReadReport(int fd, std::int32_t& n) {
  std::size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&n);
  while (got < sizeof n) {
    ssize_t r = read(fd, bytes + got, sizeof n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<std::size_t>(r);
  }
  return true;
}

// Kills a writer after `kill_after` reported writes; returns every number it reported.
std::vector<std::int32_t> RunAndKill(const std::string& file, int round, int kill_after) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    WriteUntilKilled(file, round, fds[1]);
  }
  close(fds[1]);
  std::vector<std::int32_t> reported;
  std::int32_t n;
  while (static_cast<int>(reported.size()) < kill_after && ReadReport(fds[0], n)) reported.push_back(n);
  kill(pid, SIGKILL);
  // Reports already in the pipe were writes that had returned, too.
  while (ReadReport(fds[0], n)) reported.push_back(n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "writer stopped by itself, status " << status;
  return reported;
}

TEST(KeyValueStoreKill, EveryReturnedWriteSurvivesSigkill) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  LogCapture log;
  // Several rounds on one file, killed at different depths; the later ones run past log checkpoints.
  const int kill_points[] = {1, 37, 600, 2500, 6000};
  for (int round = 0; round < static_cast<int>(std::size(kill_points)); ++round) {
    std::vector<std::int32_t> reported = RunAndKill(file, round, kill_points[round]);
    ASSERT_GE(static_cast<int>(reported.size()), kill_points[round]);
    for (std::size_t i = 0; i < reported.size(); ++i) ASSERT_EQ(reported[i], static_cast<std::int32_t>(i));

    KeyValueStore kv(file);
    ASSERT_TRUE(kv.persistent());
    std::int32_t last_counter = -1;
    for (std::int32_t n : reported) {
      switch (n % 4) {
        case 0:
          ASSERT_EQ(kv.GetInt(IntKey(round, n), -1), n * 7919) << "round " << round << " write " << n;
          break;
        case 1:
          ASSERT_EQ(kv.GetString(StrKey(round, n)), StrValue(n)) << "round " << round << " write " << n;
          break;
        case 2:
          ASSERT_EQ(kv.GetFloat(FloatKey(round, n), -1.0f), static_cast<float>(n) * 0.25f)
              << "round " << round << " write " << n;
          break;
        case 3:
          last_counter = n;
          break;
      }
    }
    // The write after the last report may have landed as well, but nothing older than that report.
    if (last_counter >= 0) {
      EXPECT_GE(kv.GetInt("counter", -1), last_counter) << "round " << round;
    }
    // Earlier rounds are untouched by later kills.
    for (int earlier = 0; earlier < round; ++earlier) EXPECT_EQ(kv.GetInt(IntKey(earlier, 0), -1), 0);
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

}  // namespace
