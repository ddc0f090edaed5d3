// Groups of writes that are kept whole or not at all, and sound databases that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

using platform::KeyValueStore;
using namespace storage_test;

// Plants a trigger that aborts any insert of one key, so a chosen write fails while others
// succeed. The trigger lives in the file and so affects stores opened later. The prefs table must
// already exist, which means a KeyValueStore has to have written the file first.
void RefuseWritesOf(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + key +
                          "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(KeyValueStoreGroup, WritesOfAGroupAreSeenAtOnceAndKeptTogether) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  {
    // The inner scope closes this store, so the checks after it read what reached the disk.
    KeyValueStore kv(file);
    kv.BeginGroup();
    EXPECT_TRUE(kv.SetInt("coins", 10));
    kv.BeginGroup();  // a nested group joins the outer one
    EXPECT_TRUE(kv.SetString("train", "01"));
    EXPECT_TRUE(kv.EndGroup());
    // Reads inside an open group already see its writes, even after the nested group has ended.
    EXPECT_EQ(kv.GetInt("coins"), 10);
    EXPECT_EQ(kv.GetString("train"), "01");
    EXPECT_TRUE(kv.EndGroup());
    EXPECT_FALSE(kv.EndGroup()) << "no group is open";
  }
  KeyValueStore kv(file);
  EXPECT_EQ(kv.GetInt("coins"), 10);
  EXPECT_EQ(kv.GetString("train"), "01");
}

TEST(KeyValueStoreGroup, AWriteThatFailsKeepsNoneOfItsGroup) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  {
    KeyValueStore kv(file);
    kv.SetInt("coins", 100);
  }
  RefuseWritesOf(file, "train");
  LogCapture log;
  {
    KeyValueStore kv(file);
    kv.BeginGroup();
    // Accepted for now, but undone with the rest: coins goes from 100 to 40 and back to 100 once
    // the group fails.
    EXPECT_TRUE(kv.SetInt("coins", 40));
    kv.BeginGroup();
    EXPECT_FALSE(kv.SetString("train", "01"));
    // Closes only the inner level. The failure carries over to the outer group, which still needs
    // its own EndGroup() before single writes work again.
    EXPECT_FALSE(kv.EndGroup());
    EXPECT_FALSE(kv.SetInt("after", 1)) << "a broken group takes no more writes";
    EXPECT_FALSE(kv.EndGroup());
    EXPECT_EQ(kv.GetInt("coins"), 100);
    EXPECT_FALSE(kv.HasKey("after"));
    EXPECT_TRUE(kv.SetInt("later", 2)) << "writes after the group commit on their own again";
  }
  KeyValueStore kv(file);
  EXPECT_EQ(kv.GetInt("coins"), 100);
  EXPECT_EQ(kv.GetInt("later"), 2);
  EXPECT_FALSE(log.Errors().empty());
}

TEST(KeyValueStoreGroup, AProcessKilledInsideAGroupKeepsNoneOfIt) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  pid_t pid = fork();
  if (pid == 0) {
    // The store is opened after the fork because an SQLite connection must not be carried into a
    // child process. The exit codes 3, 4 and 5 tell which step went wrong, and _exit() keeps the
    // child from running the test program's own shutdown.
    KeyValueStore kv(file);
    if (!kv.SetInt("before", 1)) _exit(3);
    kv.BeginGroup();
    if (!kv.SetInt("coins", 5)) _exit(4);
    // SIGKILL cannot be caught, so no destructor gets to commit or roll back. Whatever the next
    // open finds is what the file itself guarantees.
    raise(SIGKILL);  // between the two writes of the event
    kv.SetString("train", "01");
    _exit(5);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  KeyValueStore kv(file);
  // Written outside the group, so it was committed on its own before the kill.
  EXPECT_EQ(kv.GetInt("before"), 1);
  EXPECT_FALSE(kv.HasKey("coins"));
  EXPECT_FALSE(kv.HasKey("train"));
}

// A saved profile that this process may read but not write.
struct ReadOnly {
  const char* name;
  mode_t folder_mode;
  mode_t file_mode;
};
// One case locks the file, the other only its folder, where SQLite normally needs to create a
// journal before it can write.
const ReadOnly kReadOnly[] = {{"ReadOnlyFile", 0777, 0444}, {"ReadOnlyFolder", 0555, 0666}};
// Lets GoogleTest print the case name where it would otherwise dump the raw bytes.
void PrintTo(const ReadOnly& r, std::ostream* os) { *os << r.name; }

class ReadOnlyProfile : public ::testing::TestWithParam<ReadOnly> {};

// What the store did, seen from a process without write access (root is not refused anything, so the
// check runs as an ordinary user there).
struct Seen {
  bool persistent;
  int kept;
  bool session_write;
  int session;
  bool said_nothing_saved;
};

TEST_P(ReadOnlyProfile, IsReadAndLeftAloneAndNothingIsSaved) {
  // Under /tmp, so that an ordinary user can reach the folder.
  fs::path folder = fs::temp_directory_path() / ("traingame-ro-" + std::to_string(getpid()) + GetParam().name);
  // Clears what an earlier run with the same process id may have left behind.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "prefs.sqlite3";
  {
    KeyValueStore kv(file.string());
    ASSERT_TRUE(kv.persistent());
    kv.SetInt("kept", 7);
  }
  // Taken after the store has closed, and compared at the end to show that not one byte changed.
  const std::string before = ReadAll(file);
  chmod(file.c_str(), GetParam().file_mode);
  chmod(folder.c_str(), GetParam().folder_mode);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The group has to go first: once the user id is no longer root, setgid() would be refused.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Seen seen{};
    {
      LogCapture log;
      KeyValueStore kv(file.string());
      seen.persistent = kv.persistent();
      seen.kept = kv.GetInt("kept");
      seen.session_write = kv.SetInt("session", 2);
      seen.session = kv.GetInt("session");
      for (auto& e : log.Errors())
        if (e.find("nothing will be saved") != std::string::npos) seen.said_nothing_saved = true;
    }
    // The struct crosses the pipe as raw bytes, so it may hold only plain values, no strings or
    // pointers.
    _exit(write(fds[1], &seen, sizeof seen) == sizeof seen ? 0 : 4);
  }
  // With the parent's copy of the write end closed, read() returns at once if the child dies
  // without writing, where it would otherwise wait forever.
  close(fds[1]);
  Seen seen{};
  const bool got = read(fds[0], &seen, sizeof seen) == sizeof seen;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Restored before the assertion, so that even a failed run leaves a folder that can be removed.
  // The reopening below needs write access as well.
  chmod(folder.c_str(), 0755);
  chmod(file.c_str(), 0644);
  ASSERT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  EXPECT_FALSE(seen.persistent);
  EXPECT_EQ(seen.kept, 7) << "the player keeps the saved profile for the session";
  // Writes succeed for the session even though nothing reaches the file, so the game can go on as
  // usual.
  EXPECT_TRUE(seen.session_write);
  EXPECT_EQ(seen.session, 2);
  EXPECT_TRUE(seen.said_nothing_saved);
  EXPECT_TRUE(FilesStartingWith(folder, "prefs.sqlite3.corrupt-").empty()) << "a sound file is not moved aside";
  EXPECT_EQ(ReadAll(file), before);
  {
    KeyValueStore kv(file.string());  // writable again: a later run picks the same profile up
    EXPECT_TRUE(kv.persistent());
    EXPECT_EQ(kv.GetInt("kept"), 7);
    EXPECT_FALSE(kv.HasKey("session"));
  }
  fs::remove_all(folder);
}

// GoogleTest builds the test names from these strings, so they must be unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(KeyValueStore, ReadOnlyProfile, ::testing::ValuesIn(kReadOnly),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
