/*
 * Checks an address, shows it on the host screen, and hands a web address to a launcher if the
 * settings allow it. The launcher is either the one set through SetLauncher or the xdg-open
 * default. The text helpers work byte by byte and ignore the locale.
 */
#include "platform/services/UrlOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/HostScreen.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {

std::mutex g_mu;
UrlOpener::Launcher g_launcher;

// Double fork so the browser is never left as a zombie of ours; the address is a single argument of
// xdg-open, never seen by a shell.
bool LaunchXdgOpen(const std::string& url) {
  // execvp wants writable strings, hence the local copies. They are made before the fork, so the
  // child need not allocate memory.
  std::string prog = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv);
      // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers inherited
      // from the parent.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait, which is then repeated. The child exits right after its own
  // fork, so the wait is short.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // True means the second fork worked; whether xdg-open itself ran is not known here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Only `s` is folded, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// For the log: control characters are written as \xNN.
std::string Printable(const std::string& s) {
  std::string out;
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::string UrlEncode(std::string_view value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too. A
  // space becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
  for (unsigned char c : value) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool IsOpenableLink(const std::string& url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://") &&
      !StartsWithNoCase(url, "market://"))
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

// False does not mean that nothing happened: a store link, or a web link with the browser setting
// off, has by then been logged and shown.
bool UrlOpener::OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Warning("OpenURL: empty address ignored");
    return false;
  }
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) {
      Log::Error("OpenURL: refused an address with blanks or control characters: " + Printable(url));
      return false;
    }
  }
  Log::Info("OpenURL: " + url);
  if (auto* rt = Runtime::CurrentOrNull()) rt->Service<HostScreen>().ShowAddress(url);
  bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  if (!web || !Settings::GetBool("links.open_in_browser", false)) return false;
  // Copied under the lock and called outside it, so a launcher may itself call SetLauncher without
  // a deadlock.
  Launcher launcher;
  {
    std::lock_guard<std::mutex> lock(g_mu);
    launcher = g_launcher;
  }
  bool ok = launcher ? launcher(url) : LaunchXdgOpen(url);
  if (!ok) Log::Warning("OpenURL: the browser could not be started");
  return ok;
}

void UrlOpener::SetLauncher(Launcher launcher) {
  std::lock_guard<std::mutex> lock(g_mu);
  g_launcher = std::move(launcher);
}

}  // namespace platform
