/*
 * Opens libcurl with dlopen, looks up the functions that transfers use and runs curl's global
 * set-up, all within the first call of Get. Later calls from any thread share that one object and
 * its outcome, so a failed load is not tried again.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

template <class Fn>
bool Resolve(void* lib, const char* name, Fn& fn, std::string* error) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
  if (!fn) *error = std::string("libcurl has no ") + name;
  return fn != nullptr;
}

}  // namespace

bool CurlLibrary::Load(std::string* error) {
  void* lib = nullptr;
  for (const char* name : {"libcurl.so.4", "libcurl.so"})
    if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!lib) {
    const char* why = dlerror();
    *error = std::string("cannot load libcurl: ") + (why ? why : "not found");
    return false;
  }
  decltype(&::curl_global_init) global_init = nullptr;
  if (!Resolve(lib, "curl_global_init", global_init, error) || !Resolve(lib, "curl_easy_init", easy_init, error) ||
      !Resolve(lib, "curl_easy_setopt", easy_setopt, error) ||
      !Resolve(lib, "curl_easy_perform", easy_perform, error) ||
      !Resolve(lib, "curl_easy_getinfo", easy_getinfo, error) ||
      !Resolve(lib, "curl_easy_cleanup", easy_cleanup, error) ||
      !Resolve(lib, "curl_easy_strerror", easy_strerror, error))
    return false;
  // Has to succeed before a handle is made; Get gives out the pointers only after that.
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    *error = "libcurl cannot be set up";
    return false;
  }
  return true;
}

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  static CurlLibrary curl;
  static std::string why;
  static bool ok = false;
  static std::once_flag once;
  // A second thread waits here until Load has ended, so `ok` and `why` can be read below without a
  // lock.
  std::call_once(once, [] { ok = curl.Load(&why); });
  if (!ok && error) *error = why;
  return ok ? &curl : nullptr;
}

}  // namespace platform
