#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore;

// The process-wide key-value store the game reads and writes.
//
// Until Open or OpenInMemory is called, the first use opens the default data folder: $TRAIN_DATA_DIR,
// else $XDG_DATA_HOME/traingame, else ~/.local/share/traingame. Every set is committed before it returns.
class PlayerPrefs {
 public:
  // Opens "prefs.sqlite3" in `data_dir`, creating the folder. Returns false when the values can only be
  // kept in memory (the reason is on the log).
  // A data folder of kInMemory (":memory:", also as $TRAIN_DATA_DIR) keeps the values in memory only:
  // what test runs use so that they never touch a player's saved data.
  static bool Open(const std::string& data_dir);
  static constexpr const char* kInMemory = ":memory:";
  static void OpenInMemory();
  // Closes the current store; the next use opens the default data folder again.
  static void Close();
  static std::string DefaultDataDir();
  static const char* const kFileName;

  static bool HasKey(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Makes every write of its lifetime one commit on the current store, so that what the player sees as
  // one event (a purchase, a level's result and its reward) is kept whole or not at all. Nests.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    // The store the group was begun on; a store opened meanwhile is not ended by it.
    unsigned generation_;
  };
};

}  // namespace platform
