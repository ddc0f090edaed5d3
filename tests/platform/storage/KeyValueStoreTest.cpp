/*
 * Drives a key-value store backed by an SQLite file through its public calls, comparing what one
 * session wrote with what the same session and a later one read. Several tests first prepare the
 * file behind the store's back, with raw SQL, overwritten bytes or a held lock, then check the
 * values returned, the errors logged and the files left in the folder. Block scopes matter here:
 * they destroy one store before the next opens the same file, so later reads come from disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

using platform::KeyValueStore;
using namespace storage_test;
using namespace std::string_literals;

// Runs SQL on a database file through a separate connection, the way an outside tool would.
void ExecRaw(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only, so a caller that must stop has to check
  // HasFatalFailure itself.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // The message is copied before it is freed, and the result is asserted only after closing, since
  // a failed ASSERT returns at once and would leave the connection open.
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

const std::vector<std::int32_t> kInts = {
    0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// Includes values that a plain comparison or a trip through text could blur: -0 equals 0, NaN
// equals nothing, and denorm_min lies below the smallest normal float.
const std::vector<float> kFloats = {0.0f,
                                    -0.0f,
                                    1.5f,
                                    -3.25e-7f,
                                    0.1f,
                                    FLT_MAX,
                                    -FLT_MAX,
                                    FLT_MIN,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
// The s suffix keeps the bytes after an embedded null; as a plain literal that entry would end at
// "nul".
const std::vector<std::string> kStrings = {"",
                                           "true",
                                           "false",
                                           "Z\xc3\xbcrich \xe2\x9c\x93",
                                           "nul\0inside"s,
                                           "'); DROP TABLE prefs; --",
                                           std::string(100000, 'x')};
// Keys that would break a store building its SQL from text.
const std::vector<std::string> kKeys = {"plain", "", "it's", "a\"b", "nul\0key"s, "\xe2\x9c\x93", "k; --"};

// Wraps k around the seven base keys and appends kind and index, so keys stay distinct when a base
// repeats: Key("f", 9, 9) takes kKeys[2] and gives "it's/f9". The empty base still yields a
// non-empty key such as "/i1".
std::string Key(const char* kind, std::size_t i, std::size_t k) {
  return kKeys[k % kKeys.size()] + "/" + kind + std::to_string(i);
}

void WriteAllValues(KeyValueStore& kv) {
  for (std::size_t i = 0; i < kInts.size(); ++i) ASSERT_TRUE(kv.SetInt(Key("i", i, i), kInts[i]));
  for (std::size_t i = 0; i < kFloats.size(); ++i) ASSERT_TRUE(kv.SetFloat(Key("f", i, i), kFloats[i]));
  for (std::size_t i = 0; i < kStrings.size(); ++i) ASSERT_TRUE(kv.SetString(Key("s", i, i), kStrings[i]));
}

// The fallbacks 7, 7.0f and "?" occur in none of the lists, so a lost key cannot pass for a stored
// value.
void ExpectAllValues(const KeyValueStore& kv) {
  for (std::size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(kv.GetInt(Key("i", i, i), 7), kInts[i]) << i;
  for (std::size_t i = 0; i < kFloats.size(); ++i) {
    float got = kv.GetFloat(Key("f", i, i), 7.0f);
    // NaN never compares equal, and its payload bits are not checked; being NaN is enough.
    if (std::isnan(kFloats[i]))
      EXPECT_TRUE(std::isnan(got)) << i;
    else  // Bitwise, so -0 and denormals count.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(kFloats[i])) << i;
  }
  for (std::size_t i = 0; i < kStrings.size(); ++i)
    EXPECT_EQ(kv.GetString(Key("s", i, i), "?"), kStrings[i]) << i;
}

TEST(KeyValueStore, EveryTypeRoundTripsInSessionAndAfterReopen) {
  // Declared before the stores and so destroyed after them: they close their files before the
  // folder is removed.
  TempDir dir;
  LogCapture log;
  const std::string file = dir.File("prefs.sqlite3");
  {
    KeyValueStore kv(file);
    ASSERT_TRUE(kv.persistent());
    EXPECT_EQ(kv.path(), file);
    WriteAllValues(kv);
    ExpectAllValues(kv);
  }
  KeyValueStore again(file);
  ExpectAllValues(again);
  EXPECT_TRUE(log.Errors().empty());
}

TEST(KeyValueStore, InMemoryStoreKeepsValuesButNoFile) {
  TempDir dir;
  auto kv = KeyValueStore::InMemory();
  EXPECT_FALSE(kv->persistent());
  EXPECT_EQ(kv->path(), "");
  WriteAllValues(*kv);
  ExpectAllValues(*kv);
  // Checked while the store is still open, so a side file that lives only as long as the session
  // would be noticed too.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(KeyValueStore, MissingAndWrongTypeKeysReadAsDefaults) {
  auto kv = KeyValueStore::InMemory();
  EXPECT_FALSE(kv->HasKey("missing"));
  EXPECT_EQ(kv->GetInt("missing"), 0);
  EXPECT_EQ(kv->GetInt("missing", -5), -5);
  EXPECT_EQ(kv->GetFloat("missing"), 0.0f);
  EXPECT_EQ(kv->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(kv->GetString("missing"), "");
  EXPECT_EQ(kv->GetString("missing", "dflt"), "dflt");

  // All three keys hold a 3, so a store that converted between types would return 3 or "3" below
  // instead of the defaults.
  kv->SetInt("int", 3);
  kv->SetFloat("float", 3.0f);
  kv->SetString("string", "3");
  for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(kv->HasKey(key)) << key;
  EXPECT_EQ(kv->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(kv->GetString("int", "d"), "d");
  EXPECT_EQ(kv->GetInt("float", -1), -1);
  EXPECT_EQ(kv->GetString("float", "d"), "d");
  EXPECT_EQ(kv->GetInt("string", -1), -1);
  EXPECT_EQ(kv->GetFloat("string", -1.0f), -1.0f);

  // A set of another type replaces the value and its type.
  kv->SetString("int", "now text");
  EXPECT_EQ(kv->GetInt("int", -1), -1);
  EXPECT_EQ(kv->GetString("int"), "now text");
}

TEST(KeyValueStore, DeletesAreCommittedToo) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  {
    KeyValueStore kv(file);
    kv.SetInt("a", 1);
    kv.SetString("b", "two");
    kv.SetFloat("c", 3.0f);
    ASSERT_TRUE(kv.DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(kv.DeleteKey("never there"));
    EXPECT_FALSE(kv.HasKey("a"));
    EXPECT_EQ(kv.GetInt("a", 9), 9);
  }
  {
    KeyValueStore kv(file);
    EXPECT_FALSE(kv.HasKey("a"));
    // Shows that removing one key left its neighbour alone.
    EXPECT_EQ(kv.GetString("b"), "two");
    ASSERT_TRUE(kv.DeleteAll());
    EXPECT_FALSE(kv.HasKey("b"));
  }
  KeyValueStore kv(file);
  EXPECT_FALSE(kv.HasKey("b"));
  EXPECT_FALSE(kv.HasKey("c"));
  // An emptied store must still accept writes.
  kv.SetInt("after", 1);
  EXPECT_EQ(kv.GetInt("after"), 1);
}

TEST(KeyValueStore, ValuesEditedFromOutsideThatDoNotFitReadAsDefaults) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  { KeyValueStore kv(file); }
  // The table exists because a store was just opened and closed on this file. Each row gives key,
  // type tag and value; the tags 1, 2 and 3 go with int, float and string, and 9 with none of
  // them.
  ExecRaw(file,
          "INSERT INTO prefs VALUES('big', 1, 4294967296), ('low', 1, -2147483649),"
          " ('int as text', 1, '12'), ('huge float', 2, 1e300), ('float as text', 2, '1.5'),"
          " ('string as int', 3, 5), ('unknown type', 9, 1)");
  KeyValueStore kv(file);
  // Cutting 4294967296 to 32 bits would give 0, and -2147483649 would become 2147483647, so
  // getting -1 for both shows that the range is checked.
  EXPECT_EQ(kv.GetInt("big", -1), -1);
  EXPECT_EQ(kv.GetInt("low", -1), -1);
  EXPECT_EQ(kv.GetInt("int as text", -1), -1);
  // 1e300 is far above FLT_MAX, about 3.4e38, and must not turn into infinity.
  EXPECT_EQ(kv.GetFloat("huge float", -1.0f), -1.0f);
  EXPECT_EQ(kv.GetFloat("float as text", -1.0f), -1.0f);
  EXPECT_EQ(kv.GetString("string as int", "d"), "d");
  EXPECT_EQ(kv.GetInt("unknown type", -1), -1);
  // HasKey answers for the row itself, whatever its type tag.
  EXPECT_TRUE(kv.HasKey("unknown type"));
}

// Ways the file in the data folder can be unusable.
struct Damage {
  // Becomes part of the generated test name, so it must be unique and made of letters and digits.
  const char* name;
  // Called with a path in a fresh folder where nothing exists yet; a plain pointer suffices
  // because the lambdas capture nothing.
  void (*make)(const fs::path& file);
};

// Writes about 50,000 bytes of values, enough for many pages. The store is destroyed on return,
// and closing the last connection moves the log's content into the main file.
void FillWithKeys(const fs::path& file) {
  KeyValueStore kv(file.string());
  for (int i = 0; i < 500; ++i) kv.SetString("old" + std::to_string(i), std::string(100, 'o'));
}

// The cases fail at different depths. The truncated header has the right 16 magic bytes, the
// explicit length keeping the final null, but stops at 18 bytes where SQLite needs 100. The
// foreign table is a valid database with the wrong columns, and the directory is not empty, so it
// cannot be opened as a file.
const Damage kDamages[] = {
    {"NotADatabase", [](const fs::path& f) { WriteAll(f, "this is not a database, just some text\n"); }},
    {"TruncatedHeader", [](const fs::path& f) { WriteAll(f, std::string("SQLite format 3\0", 16) + "xx"); }},
    {"DamagedPage",
     [](const fs::path& f) {
       FillWithKeys(f);
       std::string bytes = ReadAll(f);
       // Makes sure the overwritten range, offsets 4096 to 8191, exists with more data after it.
       // The first page stays intact, so the header still looks right.
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Scribble over the second page, which holds part of the table.
       for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\xff';
       WriteAll(f, bytes);
     }},
    {"ForeignTable",
     [](const fs::path& f) { ExecRaw(f.string(), "CREATE TABLE prefs(something_else TEXT)"); }},
    {"Directory", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedDatabase : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabase, IsMovedAsideAndAFreshOneStarts) {
  TempDir dir;
  const fs::path file = dir.File("prefs.sqlite3");
  GetParam().make(file);
  // Stops here if an ASSERT inside make failed, as that only left the function it was in.
  ASSERT_FALSE(HasFatalFailure());
  const bool was_regular = fs::is_regular_file(file);
  const std::string before = was_regular ? ReadAll(file) : "";

  // Starts after the damage is done, because one of the makers opens a store itself and its
  // messages must not be counted.
  LogCapture log;
  {
    KeyValueStore kv(file.string());
    EXPECT_TRUE(kv.persistent());
    EXPECT_FALSE(kv.HasKey("old0"));
    EXPECT_TRUE(kv.SetInt("new", 5));
  }
  auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("moved it aside to"), std::string::npos) << errors[0];

  auto aside = FilesStartingWith(dir.path(), "prefs.sqlite3.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
  if (was_regular) {
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole binary files.
    EXPECT_TRUE(ReadAll(aside[0]) == before) << "the file moved aside differs from the one found";
  }

  // The fresh database is sound and keeps what was written to it.
  KeyValueStore kv(file.string());
  EXPECT_EQ(kv.GetInt("new"), 5);
  // Capture has run since before the first open, so a count still at one means the reopen reported
  // nothing.
  EXPECT_EQ(log.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, DamagedDatabase, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStore, DamagedDatabaseTakesItsWriteAheadLogAside) {
  TempDir dir;
  const fs::path live = dir.File("live.sqlite3");
  const fs::path file = dir.File("prefs.sqlite3");
  {
    // Copy the files while a store has them open, so the log still holds its commits.
    KeyValueStore kv(live.string());
    for (int i = 0; i < 20; ++i) kv.SetInt("old" + std::to_string(i), i);
    fs::copy_file(live, file);
    fs::copy_file(live.string() + "-wal", file.string() + "-wal");
  }
  // SQLite removes the log on a clean close, so the copy had to be taken earlier; an empty one
  // would prove nothing here.
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
  // Large enough to be read as a header; the log does not hold the first page, so this is what is read.
  WriteAll(file, std::string(4096, 'g'));
  const std::string wal = ReadAll(file.string() + "-wal");

  LogCapture log;
  {
    KeyValueStore kv(file.string());
    EXPECT_TRUE(kv.persistent());
    EXPECT_FALSE(kv.HasKey("old0"));
    kv.SetInt("new", 1);
  }
  auto aside = FilesStartingWith(dir.path(), "prefs.sqlite3.corrupt-");
  ASSERT_EQ(aside.size(), 2u);  // the database and its log, under one name
  // Directory order is unspecified. After sorting, the database comes first because its name is a
  // prefix of the log's.
  std::sort(aside.begin(), aside.end());
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
  EXPECT_TRUE(ReadAll(aside[1]) == wal) << "the log moved aside differs from the one found";

  KeyValueStore kv(file.string());
  EXPECT_EQ(kv.GetInt("new"), 1);
  // An old log left beside the new database could be replayed into it and bring these keys back.
  EXPECT_FALSE(kv.HasKey("old0"));
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(KeyValueStore, SecondDamagedDatabaseGetsItsOwnName) {
  TempDir dir;
  const fs::path file = dir.File("prefs.sqlite3");
  LogCapture log;
  for (int round = 0; round < 2; ++round) {
    // In the second round this overwrites the healthy database that the first round's store
    // created and closed.
    WriteAll(file, "garbage " + std::to_string(round));
    KeyValueStore kv(file.string());
    EXPECT_TRUE(kv.persistent());
  }
  auto aside = FilesStartingWith(dir.path(), "prefs.sqlite3.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadAll(aside[0]), ReadAll(aside[1])};
  // Which name belongs to which round is not assumed, so the contents are compared in sorted
  // order; both must have survived.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1"}));
}

TEST(KeyValueStore, LockedDatabaseIsLeftInPlace) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  {
    KeyValueStore kv(file);
    kv.SetInt("kept", 1);
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // In write-ahead mode an exclusive transaction still lets others read, so the journal mode is
  // switched first. That switch needs the file to itself, which is why the earlier store is closed
  // by now.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  {
    KeyValueStore kv(file);
    EXPECT_FALSE(kv.persistent());
    kv.SetInt("session", 2);
    EXPECT_EQ(kv.GetInt("session"), 2);
  }
  // Releases the lock so that the last store can open the file again.
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("locked"), std::string::npos) << log.Errors()[0];
  // A lock is no sign of damage: moving the file would take good data away from its holder.
  EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").empty());
  KeyValueStore kv(file);
  EXPECT_EQ(kv.GetInt("kept"), 1);
}

TEST(KeyValueStore, UnusablePathKeepsValuesInMemory) {
  TempDir dir;
  WriteAll(dir.path() / "not-a-folder", "x");
  LogCapture log;
  // The first path needs a folder where a regular file stands; the second is empty. Each must log
  // one error yet leave a store that works for the session.
  for (const std::string& path : {dir.File("not-a-folder") + "/prefs.sqlite3", std::string()}) {
    KeyValueStore kv(path);
    EXPECT_FALSE(kv.persistent()) << path;
    EXPECT_TRUE(kv.SetString("k", "v"));
    EXPECT_EQ(kv.GetString("k"), "v");
  }
  auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  for (auto& e : errors) EXPECT_NE(e.find("in memory"), std::string::npos) << e;
}

}  // namespace
