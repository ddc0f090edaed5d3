/*
 * Holds the table of settings that --set accepts, and answers questions about it. The table is the
 * single source for the help listing, for the check of a key and for the spelling suggestion, so a
 * new row reaches all three at once. CheckRunOptions first asks IsKnownSetting and turns to
 * NearestSetting when the answer is no. Nothing here stores or reads the value a setting has
 * during a run.
 */
#include "app/SettingsCatalogue.h"

#include <algorithm>

namespace app {

const std::vector<SettingInfo>& KnownSettings() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. Row order is the order of the help listing. A key missing here draws a warning when
  // passed to --set, and "data.dir" must stay because --data is stored under that key. The
  // push.sender_id default repeats kDefaultSender in NotificationController, so both change
  // together.
  static const std::vector<SettingInfo> k = {
      {"net.reachability", "none", "network as the device reports it: none, carrier or local"},
      {"net.connect_timeout_seconds", "10", "time limit to connect to a server"},
      {"net.timeout_seconds", "30", "time limit of a whole download"},
      {"net.max_text_bytes", "1048576", "largest document accepted"},
      {"net.max_image_bytes", "8388608", "largest picture accepted"},
      {"remote.common_url", "", "address of the common configuration document (http or https)"},
      {"remote.menu_url", "", "address of the menu configuration document (http or https)"},
      {"data.dir", "", "folder of the world and level files (what --data sets); empty: the installed data/"},
      {"level.number", "2", "level played when the levels' scene is started with --scene (2 to 90)"},
      {"app.package_name", "com.dorvanex.indiantrain", "this app's package name (store page, menu document entry)"},
      {"store.web_host", "https://play.google.com", "web host of the app store's pages"},
      {"links.open_in_browser", "false", "open store and web addresses in the desktop's browser"},
      {"ads.network1.fill", "true", "the first video network has an ad to show"},
      {"ads.network1.result", "finished", "how a first-network video ends: finished, skipped or failed"},
      {"ads.network1.game_id", "3517490", "game id given to the first network"},
      {"ads.network2.fill", "true", "the second network has ads (rewarded video and interstitials)"},
      {"ads.network2.result", "finished", "how a second-network video ends: finished, skipped or failed"},
      {"ads.network2.rewarded_unit", "kelmo-rewarded", "rewarded-video unit; empty switches its videos off"},
      {"ads.network2.interstitial_unit", "kelmo-interstitial", "interstitial unit of the second network"},
      {"ads.network2.callback_thread", "main", "thread of the second network's events: main or worker"},
      {"ads.load_delay", "1", "seconds an ad takes to load"},
      {"ads.show_seconds", "3", "length of a shown ad in seconds"},
      {"push.user_id", "local-device", "this device's push user id"},
      {"push.registered", "true", "the device has a push token"},
      {"push.post_fails", "false", "the push service refuses every reminder"},
      {"push.deliver", "", "deliver the next posted reminder: received or opened (empty: never)"},
      {"push.deliver_seconds", "5", "seconds after posting at which push.deliver delivers it"},
      {"push.sender_id", "100000000001", "sender number used with a default push app id"},
      {"push.app_id.driving", "standin-push-driving", "default push app id of driving games"},
      {"push.app_id.simulation", "standin-push-simulation", "default push app id of simulation games"},
      {"push.app_id.racing", "standin-push-racing", "default push app id of racing games"},
      {"push.app_id.casual", "standin-push-casual", "default push app id of casual games"},
      {"push.app_id.match3", "standin-push-match3", "default push app id of match-3 games"},
      {"push.app_id.general", "standin-push-general", "default push app id of action, tapping and other games"},
      {"gameservices.signed_in", "false", "the local player is signed in to the game services"},
      {"social.facebook_link", "", "address opened by the social panel's Facebook button"},
      {"social.youtube_link", "", "address opened by the social panel's YouTube button"},
      {"social.twitter_link", "", "address opened by the social panel's Twitter button"},
      {"social.instagram_link", "", "address opened by the social panel's Instagram button"},
  };
  return k;
}

// Compares the exact text, so a difference in case alone makes a key unknown.
bool IsKnownSetting(const std::string& key) {
  const auto& k = KnownSettings();
  return std::any_of(k.begin(), k.end(), [&](const SettingInfo& s) { return s.key == key; });
}

namespace {
// Levenshtein distance: the fewest single-character insertions, deletions and replacements that
// turn `a` into `b`. One row of the usual table is enough; after pass i, row[j] is the distance
// between the first i characters of `a` and the first j of `b`. Two swapped letters cost 2.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, since the next column needs it as its
      // diagonal. For "ab" against "b", the second pass starts with diag 1, the letters match, and
      // the result stays 1.
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}
}  // namespace

// The closest row is found first and then accepted only within a limit of a third of the typed
// key's length, but at least 2. "data.dri" is 2 away from "data.dir" and its limit is max(2, 8 /
// 3) = 2, so "data.dir" is suggested.
std::string NearestSetting(const std::string& key) {
  std::string best;
  size_t best_d = 0;
  for (const auto& s : KnownSettings()) {
    size_t d = EditDistance(key, s.key);
    // An empty `best` marks the first row, which relies on the table having no empty key. The
    // strict comparison lets the earlier row win a tie.
    if (best.empty() || d < best_d) {
      best = s.key;
      best_d = d;
    }
  }
  // Beyond a third of the key's length it is another word, not a typo.
  return best_d <= std::max<size_t>(2, key.size() / 3) ? best : "";
}

std::string SettingsHelp() {
  std::string out = "settings for --set KEY=VALUE (default in brackets):\n";
  for (const auto& s : KnownSettings()) {
    std::string head = "  " + s.key;
    // Pads short names so that the defaults line up: "data.dir" with its indent takes 10
    // characters and gets 24 spaces. The test matters because resize would cut a longer name.
    if (head.size() < 34) head.resize(34, ' ');
    out += head + " [" + s.default_value + "] " + s.meaning + "\n";
  }
  return out;
}

}  // namespace app
